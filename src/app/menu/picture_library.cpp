/*
 * Turns an item id and a size into a decoded picture. `load` fetches the item's bytes and
 * revision, looks for a finished picture under that key, and otherwise decodes, or falls back to
 * the placeholder, and hands the result to `insert`. The lock is taken separately for each of
 * these steps and not held while decoding, so `update` can replace the picture in between;
 * `insert` therefore checks the revision again before listing anything.
 */
#include "picture_library.h"

#include "console.h"
#include "picture_shelf.h"

#include <QBuffer>
#include <QImageReader>

namespace tabivo::menu {

namespace {

// The scaled size that covers `box` with the picture's own proportions.
QSize coverSize(const QSize &natural, const QSize &box)
{
    if (!box.isValid() || box.isEmpty() || !natural.isValid() || natural.isEmpty())
        return natural;
    // One side fits and the other may stick out: 400x300 for a 100x100 box becomes 133x100.
    return natural.scaled(box, Qt::KeepAspectRatioByExpanding);
}

// The formats a view's texture takes as they are: any other is converted there, on the UI thread,
// into a second copy beside the cache's.
QImage textureReady(QImage image)
{
    if (image.isNull() || image.format() == QImage::Format_RGB32
        || image.format() == QImage::Format_ARGB32_Premultiplied)
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

} // namespace

QString PictureKey::text() const
{
    // Item 7 at revision 3 and 100x80 gives "7/3/100x80". `dropItem` relies on the item id and
    // slash coming first.
    return QStringLiteral("%1/%2/%3x%4").arg(itemId).arg(revision).arg(size.width()).arg(size.height());
}

PictureLibrary::PictureLibrary() : m_shelf(std::make_shared<PictureShelf>())
{
    // A shelf starts with limit 0, which would keep no picture that is not shown.
    m_shelf->limit = defaultCacheBytes;
}

PictureLibrary::~PictureLibrary()
{
    // Pictures still shown somewhere are freed when their last image goes.
    QMutexLocker locker(&m_shelf->lock);
    // A copy of the list, because `unlist` removes entries from the hash.
    const QList<PictureBuffer *> listed = m_shelf->pictures.values();
    for (PictureBuffer *buffer : listed)
        m_shelf->unlist(buffer);
}

bool PictureLibrary::update(const QList<MenuItem> &items)
{
    QMutexLocker locker(&m_shelf->lock);
    auto &sources = m_shelf->sources;
    QHash<qint64, std::pair<QByteArray, int>> next;
    bool changed = false;
    for (const MenuItem &item : items) {
        if (!item.mMenuItemID)
            continue;
        const qint64 id = *item.mMenuItemID;
        const auto held = sources.constFind(id);
        // Bytes shared with the previous menu are the same picture without comparing them.
        const bool same = held != sources.cend()
            && (held->first.constData() == item.mLargeMenuImage.constData() || held->first == item.mLargeMenuImage);
        // An unchanged item keeps its revision, so its decoded pictures are still found.
        if (same) {
            next.insert(id, *held);
            continue;
        }
        if (held != sources.cend())
            dropItem(id);
        // One counter serves all items: 101 and 102 may start with 1 and 2, and a change to 102
        // gives it 3. Numbers are not reused, so an item that leaves and returns cannot match an
        // old key.
        next.insert(id, {item.mLargeMenuImage, m_shelf->nextRevision++});
        changed = true;
    }
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        // Whatever the new menu does not name has left; `dropItem` touches only the decoded
        // pictures, so walking `sources` here stays valid.
        if (!next.contains(it.key())) {
            dropItem(it.key());
            changed = true;
        }
    }
    sources = std::move(next);
    return changed;
}

void PictureLibrary::dropItem(qint64 itemId)
{
    // The slash keeps item 10 from matching the keys of item 101.
    const QString prefix = QString::number(itemId) + u'/';
    QList<PictureBuffer *> dropped;
    for (PictureBuffer *buffer : std::as_const(m_shelf->pictures)) {
        // Collected first, since `unlist` would change the hash being walked.
        if (buffer->key.startsWith(prefix))
            dropped << buffer;
    }
    for (PictureBuffer *buffer : std::as_const(dropped))
        m_shelf->unlist(buffer);
}

std::optional<std::pair<QByteArray, int>> PictureLibrary::source(qint64 itemId) const
{
    QMutexLocker locker(&m_shelf->lock);
    const auto held = m_shelf->sources.constFind(itemId);
    if (held == m_shelf->sources.cend())
        return std::nullopt;
    // The returned byte array shares its data and keeps it alive after the lock is released, even
    // if `update` replaces the entry.
    return *held;
}

int PictureLibrary::revision(qint64 itemId) const
{
    QMutexLocker locker(&m_shelf->lock);
    // An unknown item gives 0, which no listed item has, as revisions start at 1.
    return m_shelf->sources.value(itemId).second;
}

std::optional<QImage> PictureLibrary::cached(const PictureKey &key) const
{
    QMutexLocker locker(&m_shelf->lock);
    PictureBuffer *buffer = m_shelf->pictures.value(key.text());
    if (!buffer)
        return std::nullopt;
    return m_shelf->hand(buffer);
}

QImage PictureLibrary::insert(const PictureKey &key, const QImage &image)
{
    if (image.isNull())
        return image;
    // Copied before the lock is taken, so other threads do not wait for it.
    PictureBuffer *buffer = PictureBuffer::copyOf(image);
    buffer->shelf = m_shelf;
    buffer->key = key.text();
    QMutexLocker locker(&m_shelf->lock);
    // Must come before listing: `hand` takes a listed buffer without images off `keptBytes`, where
    // this new one was never added.
    QImage shown = m_shelf->hand(buffer);
    // A revision that has been replaced meanwhile is not worth keeping, nor a second decoding of
    // a picture that another thread listed first.
    const auto held = m_shelf->sources.constFind(key.itemId);
    // A buffer that stays unlisted still serves the caller and is freed with its last image. That
    // is also the way of an unknown item's placeholder, which has no source entry.
    if (held != m_shelf->sources.cend() && held->second == key.revision && !m_shelf->pictures.contains(buffer->key)) {
        buffer->listed = true;
        m_shelf->pictures.insert(buffer->key, buffer);
    }
    return shown;
}

void PictureLibrary::setCacheLimit(qsizetype bytes)
{
    QMutexLocker locker(&m_shelf->lock);
    m_shelf->limit = bytes;
    // A lower limit takes effect at once.
    m_shelf->trim();
}

qsizetype PictureLibrary::cachedBytes() const
{
    QMutexLocker locker(&m_shelf->lock);
    qsizetype bytes = 0;
    for (const PictureBuffer *buffer : std::as_const(m_shelf->pictures))
        bytes += buffer->bytes;
    return bytes;
}

qsizetype PictureLibrary::cacheOnlyBytes() const
{
    QMutexLocker locker(&m_shelf->lock);
    return m_shelf->keptBytes;
}

int PictureLibrary::cachedCount() const
{
    QMutexLocker locker(&m_shelf->lock);
    return int(m_shelf->pictures.size());
}

QImage PictureLibrary::decode(const QByteArray &bytes, const QSize &size)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked for before reading, so that the scaling can be part of the decoding.
    reader.setScaledSize(coverSize(reader.size(), size));
    return textureReady(reader.read());
}

QImage PictureLibrary::placeholder(const QSize &size)
{
    QImageReader reader(QStringLiteral(":/assets/images/noImage.png"));
    reader.setScaledSize(coverSize(reader.size(), size));
    return textureReady(reader.read());
}

QImage PictureLibrary::load(qint64 itemId, const QSize &size)
{
    const auto held = source(itemId);
    const PictureKey key{itemId, held ? held->second : 0, size};
    if (const auto image = cached(key))
        return *image;
    // Two threads can miss the same key and both decode it; `insert` lists only the first.
    QImage image = held ? decode(held->first, size) : QImage();
    if (image.isNull()) {
        // An item without picture bytes gets the placeholder silently; only bytes that fail to
        // decode are reported.
        if (held && !held->first.isEmpty())
            printLine(QStringLiteral("menu picture of item %1 cannot be decoded; showing the placeholder").arg(itemId));
        image = placeholder(size);
    }
    // The placeholder goes under the item's own key, so a broken picture is not decoded again
    // while it stays listed.
    return insert(key, image);
}

} // namespace tabivo::menu
