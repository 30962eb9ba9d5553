/*
 * Moves buffers between shown, kept and freed so that `keptBytes` equals the bytes of listed
 * buffers without images. `hand` takes a buffer out of that sum, `imageGone` puts it back and
 * trims.
 */
#include "picture_shelf.h"

namespace tabivo::menu {

QImage PictureShelf::hand(PictureBuffer *buffer)
{
    buffer->lastUse = ++useClock;
    if (buffer->images == 0 && buffer->listed)
        keptBytes -= buffer->bytes;
    return buffer->image(&PictureShelf::imageGone);
}

void PictureShelf::unlist(PictureBuffer *buffer)
{
    pictures.remove(buffer->key);
    buffer->listed = false;
    // `imageGone` frees it later, finding it unlisted.
    if (buffer->images > 0)
        return;
    keptBytes -= buffer->bytes;
    PictureBuffer::free(buffer);
}

void PictureShelf::trim()
{
    // With a limit of 65536, kept pictures of 40000 and 30000 bytes lose the older one. A single
    // picture above the limit goes too.
    while (keptBytes > limit) {
        PictureBuffer *oldest = nullptr;
        for (PictureBuffer *buffer : std::as_const(pictures)) {
            if (buffer->images == 0 && (!oldest || buffer->lastUse < oldest->lastUse))
                oldest = buffer;
        }
        if (!oldest)
            return;
        unlist(oldest);
    }
}

void PictureShelf::imageGone(void *info)
{
    auto *buffer = static_cast<PictureBuffer *>(info);
    // Held here: freeing the buffer lets go of its reference to the shelf.
    const std::shared_ptr<PictureShelf> shelf = buffer->shelf;
    // Declared after `shelf`, so it unlocks before that reference can destroy the mutex.
    QMutexLocker locker(&shelf->lock);
    if (--buffer->images > 0)
        return;
    if (!buffer->listed) {
        PictureBuffer::free(buffer);
        return;
    }
    shelf->keptBytes += buffer->bytes;
    shelf->trim();
}

} // namespace tabivo::menu
