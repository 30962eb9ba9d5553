#include "ui_fixture.h"

#include "cart_journal.h"
#include "vantro15store.h"

#include <QFile>
#include <QSize>

namespace {

// Reads a fixture file (JSON array of hub arguments) and hands it to one handler.
void push(Vantro15Store &store, void (Vantro15Store::*handler)(const tabivo::json::DomArray &), const QString &fixture)
{
    QFile file(QStringLiteral(UI_FIXTURE_DIR "/") + fixture);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(fixture));
    const QByteArray text = file.readAll();
    simdjson::dom::parser parser;
    simdjson::dom::element root = parser.parse(text.constData(), size_t(text.size()));
    (store.*handler)(root.get_array());
}

using Handler = void (Vantro15Store::*)(const tabivo::json::DomArray &);

Handler handlerOf(const QString &method)
{
    static const QHash<QString, Handler> handlers{
        {QStringLiteral("getMenuGroup"), &Vantro15Store::listen_getMenuGroup},
        {QStringLiteral("getMenuItems"), &Vantro15Store::listen_getMenuItems},
        {QStringLiteral("getModifier"), &Vantro15Store::listen_getModifier},
        {QStringLiteral("getRequiredModifier"), &Vantro15Store::listen_getRequiredModifier},
        {QStringLiteral("getBestSeller"), &Vantro15Store::listen_getBestSeller},
        {QStringLiteral("getBestMenuGroup"), &Vantro15Store::listen_getBestMenuGroup},
        {QStringLiteral("getTables"), &Vantro15Store::listen_getTables},
        {QStringLiteral("updateTable"), &Vantro15Store::listen_updateTable},
        {QStringLiteral("currentOrder"), &Vantro15Store::listen_getCurrentOrder},
        {QStringLiteral("ReceiveMessage"), &Vantro15Store::listen_sendMessage},
        {QStringLiteral("lastOrder"), &Vantro15Store::listen_lastOrder},
        {QStringLiteral("getStoreSetting"), &Vantro15Store::listen_getStoreSetting},
    };
    return handlers.value(method, nullptr);
}

bool pushText(Vantro15Store &store, const QString &method, const QByteArray &text)
{
    const Handler handler = handlerOf(method);
    if (!handler)
        return false;
    simdjson::dom::parser parser;
    simdjson::dom::element root = parser.parse(text.constData(), size_t(text.size()));
    (store.*handler)(root.get_array());
    return true;
}

} // namespace

bool UiFixture::pushFixture(const QString &method, const QString &fixture)
{
    QFile file(QStringLiteral(UI_FIXTURE_DIR "/") + fixture);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(fixture));
    return pushText(m_store, method, file.readAll());
}

bool UiFixture::pushJson(const QString &method, const QString &arguments)
{
    return pushText(m_store, method, arguments.toUtf8());
}

UiFixture::UiFixture(Vantro15Store &store, tabivo::RecordingNotificationService &notifications,
                     tabivo::RecordingHaptics &haptics, QObject *parent)
    : QObject(parent), m_store(store), m_notifications(notifications), m_haptics(haptics)
{
}

void UiFixture::loadRestaurant()
{
    push(m_store, &Vantro15Store::listen_getEmployee, QStringLiteral("employees.json"));
    push(m_store, &Vantro15Store::listen_getTableGroup, QStringLiteral("table_groups.json"));
    push(m_store, &Vantro15Store::listen_getTables, QStringLiteral("tables.json"));
    push(m_store, &Vantro15Store::listen_getStoreSetting, QStringLiteral("store_setting.json"));
}

void UiFixture::loadMenu()
{
    push(m_store, &Vantro15Store::listen_getMenuGroup, QStringLiteral("menu/menu_groups.json"));
    push(m_store, &Vantro15Store::listen_getMenuItems, QStringLiteral("menu/menu_items.json"));
    push(m_store, &Vantro15Store::listen_getModifier, QStringLiteral("menu/modifiers.json"));
    push(m_store, &Vantro15Store::listen_getRequiredModifier, QStringLiteral("menu/required_modifiers.json"));
}

void UiFixture::setStoredOptions(const QVariantMap &options)
{
    for (auto it = options.begin(); it != options.end(); ++it) {
        QVariant value = it.value();
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
            value = QVariant(qint64(value.toLongLong()));
        m_store.preferences().write(it.key(), value);
    }
    m_store.preferences().sync();
    // The address too: a request sent before the start page restores it would go to an empty host.
    m_store.getServerIp();
    m_store.getOptions();
    m_store.getAppType();
}

QVariant UiFixture::storedInt(const QString &key) const
{
    const auto value = m_store.preferences().readInt(key);
    return value ? QVariant(*value) : QVariant();
}

QVariant UiFixture::storedText(const QString &key) const
{
    const auto value = m_store.preferences().readText(key);
    return value ? QVariant(*value) : QVariant();
}

void UiFixture::reset()
{
    m_store.signOut();
    m_store.setKeepLogIn(false);
    m_notifications.shown.clear();
    m_haptics.clicks = 0;
    m_haptics.sounds = 0;
    m_store.cartJournal().clear();
}

bool UiFixture::putKeptCartInDoubt(qint64 tableId)
{
    tabivo::CartJournal &journal = m_store.cartJournal();
    const tabivo::JournalCart *kept = journal.find(tabivo::CartPlace{tableId, std::nullopt});
    if (!kept)
        return false;
    tabivo::JournalCart cart = *kept;
    cart.inDoubt = cart.lines;
    journal.put(cart);
    return true;
}

int UiFixture::notificationCount() const
{
    return m_notifications.shown.size();
}

QVariantMap UiFixture::lastNotification() const
{
    if (m_notifications.shown.isEmpty())
        return {};
    const tabivo::Notification &last = m_notifications.shown.last();
    return {{QStringLiteral("id"), last.id},
            {QStringLiteral("title"), last.title},
            {QStringLiteral("body"), last.body},
            {QStringLiteral("payload"), last.payload}};
}

int UiFixture::hapticCount() const
{
    return m_haptics.clicks;
}

QString UiFixture::screenshotDir() const
{
    return qEnvironmentVariable("TABIVO_SCREENSHOT_DIR");
}

QSize UiFixture::screenSize() const
{
    const QStringList parts = qEnvironmentVariable("TABIVO_SCREEN_SIZE", QStringLiteral("1280x800")).split(u'x');
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize(1280, 800);
}
