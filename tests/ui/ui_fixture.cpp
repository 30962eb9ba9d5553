/*
 * Lets the QML tests fill the store and read back what the app did with it. Hub messages, whether
 * from a fixture file or from JSON text, all go to the store through testsupport::pushOrStop(),
 * while options are written to the preferences and then restored from there. The store and the two
 * recorders are references to objects that outlive a single test, so their contents carry over
 * until reset() clears its share of them.
 */
#include "ui_fixture.h"

#include "cart_journal.h"
#include "fixture_file.h"
#include "hub_push.h"
#include "vantro15store.h"

#include <QSize>

namespace {

// Sends a file of the shared fixtures (a JSON array of the message's arguments) as `method`.
void pushFile(Vantro15Store &store, std::string_view method, const QString &fixture)
{
    testsupport::pushOrStop(store, method, testsupport::readFixture(fixture));
}

} // namespace

bool UiFixture::pushFixture(const QString &method, const QString &fixture)
{
    // The std::string made here lives until the call returns, which covers the string_view that
    // pushFile() takes.
    pushFile(m_store, method.toStdString(), fixture);
    return true;
}

bool UiFixture::pushJson(const QString &method, const QString &arguments)
{
    testsupport::pushOrStop(m_store, method.toStdString(), arguments.toUtf8());
    return true;
}

UiFixture::UiFixture(Vantro15Store &store, tabivo::RecordingNotificationService &notifications,
                     tabivo::RecordingHaptics &haptics, QObject *parent)
    : QObject(parent), m_store(store), m_notifications(notifications), m_haptics(haptics)
{
}

void UiFixture::loadRestaurant()
{
    pushFile(m_store, "employeeList", QStringLiteral("employees.json"));
    pushFile(m_store, "tableGroupList", QStringLiteral("table_groups.json"));
    pushFile(m_store, "getTables", QStringLiteral("tables.json"));
    pushFile(m_store, "storeSetting", QStringLiteral("store_setting.json"));
}

void UiFixture::loadMenu()
{
    pushFile(m_store, "groupItemList", QStringLiteral("menu/menu_groups.json"));
    pushFile(m_store, "menuItemList", QStringLiteral("menu/menu_items.json"));
    pushFile(m_store, "menuModifierList", QStringLiteral("menu/modifiers.json"));
    pushFile(m_store, "requiredModifierList", QStringLiteral("menu/required_modifiers.json"));
}

void UiFixture::setStoredOptions(const QVariantMap &options)
{
    for (auto it = options.begin(); it != options.end(); ++it) {
        QVariant value = it.value();
        // A JavaScript number arrives as int or double, so 7 may come as 7.0. Both are written as
        // a 64-bit integer; bools and texts pass through unchanged.
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
            value = QVariant(qint64(value.toLongLong()));
        m_store.preferences().write(it.key(), value);
    }
    m_store.preferences().sync();
    // The address too: a request sent before the start page restores it would go to an empty host.
    m_store.getServerIp();
    // These getters are called for their effect, which is to restore the options just written;
    // that is why they come after the writes and the sync.
    m_store.getOptions();
    m_store.getAppType();
}

// A stored 0 comes back as 0 and a missing key as an invalid QVariant, so a test can tell the two
// apart.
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

// The recorders are emptied as well, so that notificationCount() and hapticCount() start again
// from zero for the next test.
void UiFixture::reset()
{
    m_store.signOut();
    m_store.setKeepLogIn(false);
    m_notifications.shown.clear();
    m_haptics.clicks = 0;
    m_haptics.sounds = 0;
    m_store.cartJournal().clear();
}

// Finds only a cart kept for the table itself, with the second part of its place empty. Returns
// false and changes nothing when there is none.
bool UiFixture::putKeptCartInDoubt(qint64 tableId)
{
    tabivo::CartJournal &journal = m_store.cartJournal();
    const tabivo::JournalCart *kept = journal.find(tabivo::CartPlace{tableId, std::nullopt});
    if (!kept)
        return false;
    // find() gives read-only access, so the change is made on a copy and takes effect when put()
    // hands it back. The lines stay in the cart and are marked as in doubt as well.
    tabivo::JournalCart cart = *kept;
    cart.inDoubt = cart.lines;
    journal.put(cart);
    return true;
}

int UiFixture::notificationCount() const
{
    return m_notifications.shown.size();
}

// With no notification the map is empty, and each field then reads as undefined in QML.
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

// "390x844" gives 390 by 844. A value that does not split into two parts at the "x", such as
// "390", falls back to 1280 by 800.
QSize UiFixture::screenSize() const
{
    const QStringList parts = qEnvironmentVariable("TABIVO_SCREEN_SIZE", QStringLiteral("1280x800")).split(u'x');
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize(1280, 800);
}
