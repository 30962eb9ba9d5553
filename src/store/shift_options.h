// The options of the shift's watch-outs: when a kitchen ticket counts as getting late and as late,
// how long an untouched kiosk with a full cart waits before it asks whether the guest is still
// ordering and how long it then counts down, and after how long an opened table with no new line
// needs attention. Kept apart from the store's own fields so that screens that read them do not
// rebuild with it; one per store, made on first use and owned by it.
#pragma once

#include <QObject>

namespace tabivo {

class Preferences;

struct ShiftLimits
{
    int kitchenLateMinutes = 10;
    int kitchenOverdueMinutes = 20;
    int kioskIdleSeconds = 90;
    int kioskCountdownSeconds = 30;
    int tableQuietMinutes = 45;

    bool operator==(const ShiftLimits &) const = default;
};

class ShiftOptions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int kitchenLateMinutes READ kitchenLateMinutes NOTIFY changed)
    Q_PROPERTY(int kitchenOverdueMinutes READ kitchenOverdueMinutes NOTIFY changed)
    Q_PROPERTY(int kioskIdleSeconds READ kioskIdleSeconds NOTIFY changed)
    Q_PROPERTY(int kioskCountdownSeconds READ kioskCountdownSeconds NOTIFY changed)
    Q_PROPERTY(int tableQuietMinutes READ tableQuietMinutes NOTIFY changed)
    // A staff call is flagged once this device has seen it wait this long.
    Q_PROPERTY(int staffCallWaitSeconds READ staffCallWaitSeconds CONSTANT)
public:
    // The options kept in `store`'s preferences (the store must be a Vantro15Store).
    static ShiftOptions &of(QObject &store);
    explicit ShiftOptions(Preferences &preferences, QObject *parent = nullptr);

    // Read again from the preferences; a stored value that is not a whole number in its range is
    // reported on one line and its default is used.
    void load();
    const ShiftLimits &limits() const { return m_limits; }

    int kitchenLateMinutes() const { return m_limits.kitchenLateMinutes; }
    int kitchenOverdueMinutes() const { return m_limits.kitchenOverdueMinutes; }
    int kioskIdleSeconds() const { return m_limits.kioskIdleSeconds; }
    int kioskCountdownSeconds() const { return m_limits.kioskCountdownSeconds; }
    int tableQuietMinutes() const { return m_limits.tableQuietMinutes; }
    static int staffCallWaitSeconds() { return 120; }

    // Each setter keeps and stores a value in range and answers true; a value out of range (or
    // bands that would not be in order) changes nothing and answers false.
    Q_INVOKABLE bool setKitchenBands(int lateMinutes, int overdueMinutes);
    Q_INVOKABLE bool setKioskIdle(int idleSeconds, int countdownSeconds);
    Q_INVOKABLE bool setTableQuietMinutes(int minutes);

    // The ranges the settings screen offers and the stored values must lie in.
    static constexpr int kMaxMinutes = 24 * 60;
    static constexpr int kMinIdleSeconds = 15;
    static constexpr int kMaxIdleSeconds = 60 * 60;
    static constexpr int kMinCountdownSeconds = 5;
    static constexpr int kMaxCountdownSeconds = 5 * 60;

signals:
    void changed();

private:
    void store(const ShiftLimits &limits);

    Preferences &m_preferences;
    ShiftLimits m_limits;
};

} // namespace tabivo
