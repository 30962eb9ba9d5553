// Lets the work a test left queued run to its end: deferred deletions and the zero-time calls
// through which a cancelled wait resumes its coroutine. A store that goes while its connection is
// still starting cancels the start, but the start's coroutines wake only from the event loop; a
// test that ends without one would leave their frames suspended for good.
#pragma once

#include <QCoreApplication>
#include <QEvent>

namespace testsupport {

inline void drainEventLoop()
{
    // A resumed coroutine may queue more (a deletion, the next frame's wake-up): a few rounds.
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace testsupport
