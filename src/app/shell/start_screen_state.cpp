#include "start_screen_state.h"

#include "app_type.h"
#include "vantro15store.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace tabivo {

StartScreenState::StartScreenState(Vantro15Store &store, QObject *parent) : QObject(parent), m_store(store)
{
    // The status line names the kiosk's fixed table as it is now: look it up again whenever the
    // type, the table or the list of tables changes.
    const auto lookUp = [this] { m_store.refreshTableName(); };
    connect(&m_store, &Vantro15Store::appTypeChanged, this, lookUp);
    connect(&m_store, &Vantro15Store::kioskTableChanged, this, lookUp);
    connect(&m_store, &Vantro15Store::tableMastersChanged, this, lookUp);
    for (auto signal :
         {&Vantro15Store::appTypeChanged, &Vantro15Store::kioskTableChanged, &Vantro15Store::tableNameChanged})
        connect(&m_store, signal, this, &StartScreenState::changed);
}

bool StartScreenState::showAccountButton() const
{
    switch (m_store.appType()) {
    case App_type::staffOrder: return true;
    case App_type::kiosk: return m_store.kioskTable() <= 0;
    case App_type::kitchenView: break;
    }
    return false;
}

QString StartScreenState::statusLine() const
{
    return appTypeText(m_store.appType()) + QStringLiteral("   table:") + m_store.tableName() + QLatin1Char(' ');
}

StartScreenState::PowerAction StartScreenState::powerAction() const
{
    switch (m_store.appType()) {
    case App_type::kiosk: return m_store.kioskTable() >= 0 ? OpenFixedTable : EnterTablePage;
    case App_type::kitchenView: return OpenKitchenView;
    case App_type::staffOrder: return EnterTablePage;
    }
    return AskForAppType;
}

void StartScreenState::startAfterNextFrame(QQuickItem *page)
{
    // The options now, so the first frame already shows the device's type and table.
    m_store.getIp();
    m_store.getServerIp();
    m_store.getOptions();
    m_store.getAppType();
    QQuickWindow *window = page ? page->window() : nullptr;
    if (!window) {
        m_store.initDataSet(); // not waited for
        return;
    }
    // frameSwapped may come from the render thread: the start is queued to this thread.
    connect(
        window, &QQuickWindow::frameSwapped, this, [this] { m_store.initDataSet(); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

} // namespace tabivo
