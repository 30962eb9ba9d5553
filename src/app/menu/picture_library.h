// The menu's pictures for the image provider: the encoded bytes of each item (with a revision that
// changes when an item's picture does) and the decoded pictures by item, revision and size. A
// picture that some view still shows is found again at no cost (the views share its pixels);
// when the last view lets a picture go, it stays only while the pictures no view holds fit a byte
// limit, the least recently used dropped first. The limit holds at every moment, so decoded
// pictures stay at what is on screen and in the views' look-ahead.
// Shared between the UI thread, which feeds it from the store, the decoding threads and whichever
// thread lets a picture go; every member takes the shelf's lock.
#pragma once

#include "menu_item.h"

#include <QImage>
#include <QSize>

#include <memory>
#include <optional>

namespace tabivo::menu {

struct PictureKey
{
    qint64 itemId = 0;
    int revision = 0;
    QSize size;
    QString text() const;
};

struct PictureShelf;

class PictureLibrary
{
public:
    PictureLibrary();
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary &) = delete;
    PictureLibrary &operator=(const PictureLibrary &) = delete;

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
    // Keeps the picture (unless the item's revision moved on) and returns it, counted among the
    // decoded pictures.
    QImage insert(const PictureKey &key, const QImage &image);
    // The limit for the pictures that only the cache holds.
    void setCacheLimit(qsizetype bytes);
    // Every decoded picture the cache lists, and those that only the cache holds.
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
    void dropItem(qint64 itemId);

    std::shared_ptr<PictureShelf> m_shelf;
};

} // namespace tabivo::menu
