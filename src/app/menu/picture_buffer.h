// The pixels of one decoded menu picture in a buffer of its own, counted from allocation to release
// process-wide, whoever holds the picture: the provider's cache, the engine's pixmaps, textures,
// responses not yet deleted. Holders that share the pixels (as views do with pictures in their
// texture's format) add nothing to the count.
#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace tabivo::menu {

struct PictureShelf;

struct PictureBuffer
{
    // The shelf the buffer was made for (kept alive by it), its key there, and whether the shelf
    // lists it; the shelf's lock guards every field below but the pixels' description.
    std::shared_ptr<PictureShelf> shelf;
    QString key;
    bool listed = false;
    // Images that share the pixels (each one a QImage of its own); none: only the shelf keeps it.
    int images = 0;
    quint64 lastUse = 0;
    qsizetype bytes = 0;
    QSize size;
    qsizetype bytesPerLine = 0;
    QImage::Format format = QImage::Format_Invalid;

    // A buffer holding a copy of `image`'s pixels.
    static PictureBuffer *copyOf(const QImage &image);
    static void free(PictureBuffer *buffer);
    uchar *pixels();

    // A new image over the pixels; `onImageGone(buffer)` runs once that image and its copies are
    // gone.
    QImage image(void (*onImageGone)(void *));

    // The decoded pictures alive now, in bytes and in number.
    static qint64 bytesAlive();
    static int picturesAlive();
};

} // namespace tabivo::menu
