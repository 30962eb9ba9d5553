// The menu's pictures for the image provider: the encoded bytes of each item (with a revision that
// changes when an item's picture does) and the decoded pictures by item, revision and size. A
// picture that a view still shows shares its pixels with the cache and costs nothing more; the
// others (pictures no view holds any longer) are kept up to a byte limit, the least recently used
// dropped first, so decoded pictures stay near what is on screen and in the views' look-ahead.
// Shared between the UI thread, which feeds it from the store, and the decoding threads; every
// member takes the lock.
#pragma once

#include "menu_item.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSize>

#include <optional>

namespace tabivo::menu {

struct PictureKey
{
    qint64 itemId = 0;
    int revision = 0;
    QSize size;
    QString text() const;
};

class PictureLibrary
{
public:
    // About one grid tile of pictures that no view holds: the grids keep their own look-ahead.
    static constexpr qsizetype defaultCacheBytes = 64 * 1024;

    // Takes the menu's pictures; items whose picture changed or left get a new revision and lose
    // their decoded pictures. True when any picture changed.
    bool update(const QList<MenuItem> &items);
    // The picture bytes and revision of an item (empty bytes: no picture); nothing for an
    // unknown item.
    std::optional<std::pair<QByteArray, int>> source(qint64 itemId) const;
    int revision(qint64 itemId) const;

    std::optional<QImage> cached(const PictureKey &key) const;
    void insert(const PictureKey &key, const QImage &image);
    // The limit for the pictures that only the cache holds.
    void setCacheLimit(qsizetype bytes);
    // Every decoded picture the cache holds, and those that only the cache holds.
    qsizetype cachedBytes() const;
    qsizetype cacheOnlyBytes() const;
    int cachedCount() const;

    // Decodes the bytes scaled to cover `size` (full size when it is not valid), or a null image.
    static QImage decode(const QByteArray &bytes, const QSize &size);
    // The placeholder picture at `size`.
    static QImage placeholder(const QSize &size);
    // The cached picture of the key, decoding (and caching) it when needed.
    QImage load(qint64 itemId, const QSize &size);

private:
    struct Held
    {
        QImage image;
        quint64 lastUse = 0;
    };
    void dropItem(qint64 itemId);
    // Drops the least recently used pictures that nobody else holds until they fit the limit;
    // `kept` stays (the caller is about to hand it out).
    void trim(const QString &kept);

    mutable QMutex m_lock;
    QHash<qint64, std::pair<QByteArray, int>> m_sources;
    int m_nextRevision = 1;
    mutable QHash<QString, Held> m_cache;
    mutable quint64 m_useClock = 0;
    qsizetype m_limit = defaultCacheBytes;
};

} // namespace tabivo::menu
