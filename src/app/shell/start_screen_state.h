// What the start page shows and where its power button leads, worked out from the store so the
// page only lays out. Exposed to QML as `StartScreen`.
#pragma once

#include <QObject>
#include <QString>

class QQuickItem;

class Vantro15Store;

namespace tabivo {

class StartScreenState : public QObject
{
    Q_OBJECT
    // The account button: staff devices and kiosks, except a kiosk fixed to a table above 0.
    Q_PROPERTY(bool showAccountButton READ showAccountButton NOTIFY changed)
    // "App_type.kiosk   table:T7 " and so on.
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY changed)
public:
    enum PowerAction { OpenFixedTable, OpenKitchenView, EnterTablePage, AskForAppType };
    Q_ENUM(PowerAction)

    explicit StartScreenState(Vantro15Store &store, QObject *parent = nullptr);

    bool showAccountButton() const;
    QString statusLine() const;

    // Where a tap on the power button leads for the current application type.
    Q_INVOKABLE PowerAction powerAction() const;

    // Reads the options now and starts the connection once `page`'s window has drawn its next
    // frame (at once when the page is in no window). Answers coming in while the first screen
    // is built would otherwise hold that screen back; the data set still follows within a frame
    // or two.
    Q_INVOKABLE void startAfterNextFrame(QQuickItem *page);

signals:
    void changed();

private:
    Vantro15Store &m_store;
};

} // namespace tabivo
