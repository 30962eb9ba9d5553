#include "picture_library.h"

#include "console.h"

#include <QBuffer>
#include <QImageReader>

namespace tabivo::menu {

namespace {

// The scaled size that covers `box` with the picture's own proportions.
QSize coverSize(const QSize &natural, const QSize &box)
{
    if (!box.isValid() || box.isEmpty() || !natural.isValid() || natural.isEmpty())
        return natural;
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
    return QStringLiteral("%1/%2/%3x%4").arg(itemId).arg(revision).arg(size.width()).arg(size.height());
}

bool PictureLibrary::update(const QList<MenuItem> &items)
{
    QMutexLocker locker(&m_lock);
    QHash<qint64, std::pair<QByteArray, int>> next;
    bool changed = false;
    for (const MenuItem &item : items) {
        if (!item.mMenuItemID)
            continue;
        const qint64 id = *item.mMenuItemID;
        const auto held = m_sources.constFind(id);
        // Bytes shared with the previous menu are the same picture without comparing them.
        const bool same = held != m_sources.cend()
            && (held->first.constData() == item.mLargeMenuImage.constData() || held->first == item.mLargeMenuImage);
        if (same) {
            next.insert(id, *held);
            continue;
        }
        if (held != m_sources.cend())
            dropItem(id);
        next.insert(id, {item.mLargeMenuImage, m_nextRevision++});
        changed = true;
    }
    for (auto it = m_sources.cbegin(); it != m_sources.cend(); ++it) {
        if (!next.contains(it.key())) {
            dropItem(it.key());
            changed = true;
        }
    }
    m_sources = std::move(next);
    return changed;
}

void PictureLibrary::dropItem(qint64 itemId)
{
    const QString prefix = QString::number(itemId) + u'/';
    m_cache.removeIf([&prefix](const auto &entry) { return entry.key().startsWith(prefix); });
}

std::optional<std::pair<QByteArray, int>> PictureLibrary::source(qint64 itemId) const
{
    QMutexLocker locker(&m_lock);
    const auto held = m_sources.constFind(itemId);
    if (held == m_sources.cend())
        return std::nullopt;
    return *held;
}

int PictureLibrary::revision(qint64 itemId) const
{
    QMutexLocker locker(&m_lock);
    return m_sources.value(itemId).second;
}

std::optional<QImage> PictureLibrary::cached(const PictureKey &key) const
{
    QMutexLocker locker(&m_lock);
    const auto found = m_cache.find(key.text());
    if (found == m_cache.end())
        return std::nullopt;
    found->lastUse = ++m_useClock;
    return found->image;
}

void PictureLibrary::insert(const PictureKey &key, const QImage &image)
{
    QMutexLocker locker(&m_lock);
    // A revision that has been replaced meanwhile is not worth keeping.
    const auto held = m_sources.constFind(key.itemId);
    if (held == m_sources.cend() || held->second != key.revision)
        return;
    const QString text = key.text();
    m_cache.insert(text, {image, ++m_useClock});
    trim(text);
}

void PictureLibrary::trim(const QString &kept)
{
    qsizetype alone = m_cache.value(kept).image.sizeInBytes();
    for (auto it = m_cache.cbegin(); it != m_cache.cend(); ++it) {
        if (it.key() != kept && it->image.isDetached())
            alone += it->image.sizeInBytes();
    }
    while (alone > m_limit) {
        auto oldest = m_cache.end();
        for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
            if (it.key() != kept && it->image.isDetached()
                && (oldest == m_cache.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        }
        if (oldest == m_cache.end())
            return;
        alone -= oldest->image.sizeInBytes();
        m_cache.erase(oldest);
    }
}

void PictureLibrary::setCacheLimit(qsizetype bytes)
{
    QMutexLocker locker(&m_lock);
    m_limit = bytes;
}

qsizetype PictureLibrary::cachedBytes() const
{
    QMutexLocker locker(&m_lock);
    qsizetype bytes = 0;
    for (const Held &held : std::as_const(m_cache))
        bytes += held.image.sizeInBytes();
    return bytes;
}

qsizetype PictureLibrary::cacheOnlyBytes() const
{
    QMutexLocker locker(&m_lock);
    qsizetype bytes = 0;
    for (const Held &held : std::as_const(m_cache))
        bytes += held.image.isDetached() ? held.image.sizeInBytes() : 0;
    return bytes;
}

int PictureLibrary::cachedCount() const
{
    QMutexLocker locker(&m_lock);
    return int(m_cache.size());
}

QImage PictureLibrary::decode(const QByteArray &bytes, const QSize &size)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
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
    QImage image = held ? decode(held->first, size) : QImage();
    if (image.isNull()) {
        if (held && !held->first.isEmpty())
            printLine(QStringLiteral("menu picture of item %1 cannot be decoded; showing the placeholder").arg(itemId));
        image = placeholder(size);
    }
    insert(key, image);
    return image;
}

} // namespace tabivo::menu
