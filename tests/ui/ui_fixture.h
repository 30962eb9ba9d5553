// What the UI tests need beside the screens: the one store of the test process fed with a small
// restaurant, its stored options, and what the platform services were asked to do. Exposed to
// QML as `Fixture` (import Tabivo.Test).
#pragma once

#include "haptics.h"
#include "recording_notification_service.h"

#include <QObject>
#include <QSize>
#include <QVariant>

class Vantro15Store;

class UiFixture : public QObject
{
    Q_OBJECT
public:
    UiFixture(Vantro15Store &store, tabivo::RecordingNotificationService &notifications,
              tabivo::RecordingHaptics &haptics, QObject *parent = nullptr);

    // Sends the fixture restaurant (employees, table groups, tables, store setting with its printer names) through the store's
    // handlers, as the hub would.
    Q_INVOKABLE void loadRestaurant();
    // Sends one fixture file (a JSON array of hub arguments, path below tests/fixtures) as the
    // server-to-client message `method`, named as on the wire ("menuItemList", "currentOrder",
    // "updateTable", ...), through the store's own handler table. A name the store does not
    // answer, or a file that is not a JSON array, stops the test program with a line saying so;
    // true otherwise.
    Q_INVOKABLE bool pushFixture(const QString &method, const QString &fixture);
    // The same with the arguments given as JSON text.
    Q_INVOKABLE bool pushJson(const QString &method, const QString &arguments);
    // Sends the fixture menu (groups, items with pictures, modifiers, required levels) the same way.
    Q_INVOKABLE void loadMenu();
    // Writes options as a previous run would have left them (a null value removes nothing; an
    // int, bool or string is written with its type), then restores them into the store.
    Q_INVOKABLE void setStoredOptions(const QVariantMap &options);
    // A stored option, or undefined when the key is missing.
    Q_INVOKABLE QVariant storedInt(const QString &key) const;
    Q_INVOKABLE QVariant storedText(const QString &key) const;
    // Signs out, clears "Stay Logged In", the last notification and every kept cart.
    Q_INVOKABLE void reset();
    // The cart kept for table `tableId` becomes the lines of a send whose outcome is unknown, as
    // when the app stopped while it waited for the POS server's answer.
    Q_INVOKABLE bool putKeptCartInDoubt(qint64 tableId);

    Q_INVOKABLE int notificationCount() const;
    Q_INVOKABLE QVariantMap lastNotification() const;
    Q_INVOKABLE int hapticCount() const;

    // For the screenshot run: where the pictures go and the window size ("390x844").
    Q_INVOKABLE QString screenshotDir() const;
    Q_INVOKABLE QSize screenSize() const;

private:
    Vantro15Store &m_store;
    tabivo::RecordingNotificationService &m_notifications;
    tabivo::RecordingHaptics &m_haptics;
};
