// The shared helpers that every screen calls outside its own layout: button feedback, local
// notifications, the staff bell, and applying a confirmed server address (which restarts the
// view tree, so it must outlive the dialog that asked for it). Exposed to QML as `Util`.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Vantro15Store;

namespace tabivo {

class BellSound;
class Haptics;
class NotificationService;

class ScreenServices : public QObject
{
    Q_OBJECT
public:
    ScreenServices(Vantro15Store &store, NotificationService &notifications, Haptics &haptics, BellSound &bell,
                   QObject *parent = nullptr);
    ~ScreenServices() override;

    // Services over the desktop's own platform pieces (D-Bus notifications or console lines, no
    // haptics, the packaged bell), owning them.
    static ScreenServices *createDesktop(Vantro15Store &store, QObject *parent);

    // Feedback of a button press, unless the store's `disableHaptic` is set.
    Q_INVOKABLE void hapticResponse();
    // The vibration and click that confirm an order send's outcome, whatever `disableHaptic` says.
    Q_INVOKABLE void alertFeedback();
    // A local notification with id 0 (it replaces the one still shown) and payload "item x".
    Q_INVOKABLE void showNotification(const QString &title, const QString &body);
    Q_INVOKABLE void soundLoad();
    Q_INVOKABLE void playCallStaffSound();
    // The table map's alert for a calling table: a vibration (the platform's haptic), whatever
    // `disableHaptic` says, since it is no button feedback.
    Q_INVOKABLE void vibrate();
    // The settings screen's edit button confirming the address field: the store takes the
    // address, reconnects through `refreshServerIp`, and the outcome becomes a notification.
    Q_INVOKABLE void confirmServerAddress(const QString &fieldText);
    // The settings screen opening: the address in use is shown in the form it is written in, the
    // local-network form only for that form's own address (subnet, last part, port 8090).
    Q_INVOKABLE void showAddressInUse();

signals:
    // The address change has been applied (true) or a step of it failed (false).
    void serverAddressApplied(bool ok);

private:
    void applyServerAddress();

    Vantro15Store &m_store;
    NotificationService &m_notifications;
    Haptics &m_haptics;
    BellSound &m_bell;
    std::unique_ptr<Haptics> m_ownedHaptics;
};

} // namespace tabivo
