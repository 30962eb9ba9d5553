// A wait on the hub link's time source: the restart delays of the store run on the same clock as
// the connection's keep-alive and time-out, so tests can move all of them forward together.
#pragma once

#include <timer_source.h>

#include <QCoroTask>

#include <chrono>
#include <memory>

namespace tabivo {

// Completes after `delay` on `timers`; never completes if the source is destroyed first.
QCoro::Task<void> waitOn(std::shared_ptr<signalr::TimerSource> timers, std::chrono::milliseconds delay);

} // namespace tabivo
