// The picture library's state behind its one lock: the items' picture bytes and revisions, and the
// decoded pictures by key. A listed picture is either shown (some image shares its pixels) or
// kept (no image does, and it counts against the limit). The shelf outlives the library while
// any of its pictures is still shown somewhere.
#pragma once

#include "picture_buffer.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>

namespace tabivo::menu {

struct PictureShelf
{
    QMutex lock;
    QHash<qint64, std::pair<QByteArray, int>> sources;
    int nextRevision = 1;
    QHash<QString, PictureBuffer *> pictures;
    qsizetype keptBytes = 0;
    qsizetype limit = 0;
    quint64 useClock = 0;

    // Each of these expects the lock taken.
    // A new image over the buffer's pixels; a kept picture is shown again.
    QImage hand(PictureBuffer *buffer);
    // Takes the picture off the list: freed now when nothing shows it, else when the last image
    // goes.
    void unlist(PictureBuffer *buffer);
    // Drops the least recently used kept pictures until they fit the limit.
    void trim();

    // The buffer's image release: the last image gone makes a listed picture kept, an unlisted one
    // freed.
    static void imageGone(void *buffer);
};

} // namespace tabivo::menu
