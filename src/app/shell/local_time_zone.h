// Reading the local time zone once. Without TZ, glibc checks /etc/localtime (a stat) on every
// local-time conversion; on an idle kitchen view that was a quarter of the processor time (every
// elapsed-time text converts dates each second). With TZ naming that same file, the zone is read
// once per process: a change of the system's zone is seen after a restart.
#pragma once

namespace tabivo {

// Sets TZ to ":/etc/localtime" unless TZ is already set. Call before the first date conversion.
void readLocalTimeZoneOnce();

} // namespace tabivo
