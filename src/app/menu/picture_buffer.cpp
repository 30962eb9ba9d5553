/*
 * Places a header and its pixels in one aligned block and lends the pixels to images that call
 * back when they go. The process-wide totals are atomic because buffers are made, and totals read,
 * without the shelf's lock.
 */
#include "picture_buffer.h"

#include <atomic>
#include <cstring>
#include <new>

namespace tabivo::menu {

namespace {

std::atomic<qint64> liveBytes{0};
std::atomic<int> liveCount{0};

// The pixels follow the header in one allocation.
constexpr size_t headerSize = (sizeof(PictureBuffer) + 15) & ~size_t(15);

} // namespace

PictureBuffer *PictureBuffer::copyOf(const QImage &image)
{
    const qsizetype bytes = image.sizeInBytes();
    // The header is rounded up to a multiple of 16 so the pixels start aligned too: 100 bytes
    // would become 112.
    void *block = ::operator new(headerSize + size_t(bytes), std::align_val_t(16));
    auto *buffer = new (block) PictureBuffer;
    buffer->bytes = bytes;
    buffer->size = image.size();
    buffer->bytesPerLine = image.bytesPerLine();
    buffer->format = image.format();
    // Copies row padding as well, which is why `bytesPerLine` is kept.
    std::memcpy(buffer->pixels(), image.constBits(), size_t(bytes));
    liveBytes += bytes;
    ++liveCount;
    return buffer;
}

void PictureBuffer::free(PictureBuffer *buffer)
{
    liveBytes -= buffer->bytes;
    --liveCount;
    // Placement new needs the destructor called by hand; it also lets go of the shelf.
    buffer->~PictureBuffer();
    ::operator delete(buffer, std::align_val_t(16));
}

uchar *PictureBuffer::pixels()
{
    return reinterpret_cast<uchar *>(this) + headerSize;
}

QImage PictureBuffer::image(void (*onImageGone)(void *))
{
    ++images;
    return QImage(pixels(), size.width(), size.height(), bytesPerLine, format, onImageGone, this);
}

qint64 PictureBuffer::bytesAlive()
{
    return liveBytes;
}

int PictureBuffer::picturesAlive()
{
    return liveCount;
}

} // namespace tabivo::menu
