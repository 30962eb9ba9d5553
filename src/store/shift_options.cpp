/*
 * Keeps five time limits that are read from the preferences, checked, and held together in
 * m_limits. On load, readLimit settles each value on its own and bandsInOrder then judges the two
 * kitchen values as a pair. A setter checks its arguments, copies m_limits, changes its own fields
 * in the copy and hands that to store(), which writes the keys that differ before it replaces
 * m_limits. Both paths emit changed() once, after the new limits are in place, and stay silent
 * when nothing differs.
 */
#include "shift_options.h"

#include "console.h"
#include "preferences.h"
#include "vantro15store.h"

namespace tabivo {

namespace {

const QString kKitchenLate = QStringLiteral("kitchen_late_minutes");
const QString kKitchenOverdue = QStringLiteral("kitchen_overdue_minutes");
const QString kKioskIdle = QStringLiteral("kiosk_idle_seconds");
const QString kKioskCountdown = QStringLiteral("kiosk_countdown_seconds");
const QString kTableQuiet = QStringLiteral("table_quiet_minutes");

bool inRange(qint64 value, qint64 low, qint64 high)
{
    return value >= low && value <= high;
}

// The stored whole number under `key` when it lies in [low, high]; otherwise `fallback`, with an
// error line for a value that is there but unusable.
int readLimit(const Preferences &preferences, const QString &key, int low, int high, int fallback)
{
    try {
        const auto stored = preferences.readInt(key);
        // An absent key is the normal case of an option nobody has set, so it yields the fallback
        // without an error line.
        if (!stored)
            return fallback;
        // Checked as a 64-bit number before the narrowing to int: a stored 4294967306 would
        // otherwise wrap to 10 and pass for a valid limit.
        if (inRange(*stored, low, high))
            return int(*stored);
        printLine(QStringLiteral("****** options ERROR %1 is %2, outside %3..%4; using %5")
                      .arg(key)
                      .arg(*stored)
                      .arg(low)
                      .arg(high)
                      .arg(fallback));
    } catch (const std::exception &error) {
        // Caught here, so that one unreadable value costs its own option and the remaining ones
        // still load.
        printLine(QStringLiteral("****** options ERROR %1: %2; using %3")
                      .arg(key, QString::fromUtf8(error.what()))
                      .arg(fallback));
    }
    return fallback;
}

// The comparison is strict: 20 and 20 is refused, and late can be at most 1439, one below
// kMaxMinutes.
bool bandsInOrder(int late, int overdue)
{
    return inRange(late, 1, ShiftOptions::kMaxMinutes) && inRange(overdue, 1, ShiftOptions::kMaxMinutes)
        && late < overdue;
}

} // namespace

ShiftOptions &ShiftOptions::of(QObject &store)
{
    // The store's child list serves as the registry: the instance made below gets the store as
    // parent, so the next call finds it here.
    if (auto *options = store.findChild<ShiftOptions *>(QString(), Qt::FindDirectChildrenOnly))
        return *options;
    auto &owner = static_cast<Vantro15Store &>(store);
    // The preferences are a member of the store and are destroyed before QObject deletes its
    // children, so a ShiftOptions destructor must not use them.
    return *new ShiftOptions(owner.preferences(), &owner);
}

ShiftOptions::ShiftOptions(Preferences &preferences, QObject *parent) : QObject(parent), m_preferences(preferences)
{
    load();
}

void ShiftOptions::load()
{
    const ShiftLimits defaults;
    ShiftLimits read;
    read.kitchenLateMinutes = readLimit(m_preferences, kKitchenLate, 1, kMaxMinutes, defaults.kitchenLateMinutes);
    read.kitchenOverdueMinutes =
        readLimit(m_preferences, kKitchenOverdue, 1, kMaxMinutes, defaults.kitchenOverdueMinutes);
    // Two values valid alone can still clash: a stored late of 25 with no stored overdue gives 25
    // and 20. Both go back to their defaults, since replacing one could leave the pair out of
    // order.
    if (!bandsInOrder(read.kitchenLateMinutes, read.kitchenOverdueMinutes)) {
        printLine(
            QStringLiteral("****** options ERROR kitchen bands %1 and %2 minutes are not in order; using %3 and %4")
                .arg(read.kitchenLateMinutes)
                .arg(read.kitchenOverdueMinutes)
                .arg(defaults.kitchenLateMinutes)
                .arg(defaults.kitchenOverdueMinutes));
        read.kitchenLateMinutes = defaults.kitchenLateMinutes;
        read.kitchenOverdueMinutes = defaults.kitchenOverdueMinutes;
    }
    read.kioskIdleSeconds =
        readLimit(m_preferences, kKioskIdle, kMinIdleSeconds, kMaxIdleSeconds, defaults.kioskIdleSeconds);
    read.kioskCountdownSeconds = readLimit(m_preferences, kKioskCountdown, kMinCountdownSeconds, kMaxCountdownSeconds,
                                           defaults.kioskCountdownSeconds);
    read.tableQuietMinutes = readLimit(m_preferences, kTableQuiet, 1, kMaxMinutes, defaults.tableQuietMinutes);
    if (read == m_limits)
        return;
    // Assigned before the signal, because slots read the limits back through the getters.
    m_limits = read;
    emit changed();
}

// Takes both bands in one call, as moving from 10/20 to 30/40 one value at a time would pass
// through 30/20, which is refused.
bool ShiftOptions::setKitchenBands(int lateMinutes, int overdueMinutes)
{
    if (!bandsInOrder(lateMinutes, overdueMinutes))
        return false;
    ShiftLimits next = m_limits;
    next.kitchenLateMinutes = lateMinutes;
    next.kitchenOverdueMinutes = overdueMinutes;
    store(next);
    return true;
}

bool ShiftOptions::setKioskIdle(int idleSeconds, int countdownSeconds)
{
    if (!inRange(idleSeconds, kMinIdleSeconds, kMaxIdleSeconds)
        || !inRange(countdownSeconds, kMinCountdownSeconds, kMaxCountdownSeconds))
        return false;
    ShiftLimits next = m_limits;
    next.kioskIdleSeconds = idleSeconds;
    next.kioskCountdownSeconds = countdownSeconds;
    store(next);
    return true;
}

bool ShiftOptions::setTableQuietMinutes(int minutes)
{
    if (!inRange(minutes, 1, kMaxMinutes))
        return false;
    ShiftLimits next = m_limits;
    next.tableQuietMinutes = minutes;
    store(next);
    return true;
}

void ShiftOptions::store(const ShiftLimits &limits)
{
    if (limits == m_limits)
        return;
    const auto write = [this](const QString &key, int was, int now) {
        if (was != now)
            m_preferences.write(key, qint64(now));
    };
    // These compare with the old m_limits, so they must run before it is replaced: going from
    // 10/20 to 10/25 writes just the overdue key. Should a write throw, m_limits keeps its old
    // values and changed() is not emitted.
    write(kKitchenLate, m_limits.kitchenLateMinutes, limits.kitchenLateMinutes);
    write(kKitchenOverdue, m_limits.kitchenOverdueMinutes, limits.kitchenOverdueMinutes);
    write(kKioskIdle, m_limits.kioskIdleSeconds, limits.kioskIdleSeconds);
    write(kKioskCountdown, m_limits.kioskCountdownSeconds, limits.kioskCountdownSeconds);
    write(kTableQuiet, m_limits.tableQuietMinutes, limits.tableQuietMinutes);
    m_limits = limits;
    emit changed();
}

} // namespace tabivo
