// Reference data loading: the requests of the full data set and the store setting.
#include "console.h"
#include "record_lists.h"
#include "store_action.h"
#include "store_setting_text.h"

#include <QPointer>

using tabivo::printLine;

namespace {

// A text member; missing or null reads as the empty text unless it is required.
QString textOf(const tabivo::json::DomObject &object, const char *key, bool required)
{
    tabivo::json::Element value;
    if (object.at_key(key).get(value) || value.is_null()) {
        if (required)
            throw tabivo::RecordError(std::string("storeSetting: \"") + key + "\" is missing");
        return QString();
    }
    if (!value.is_string())
        throw tabivo::RecordError(std::string("storeSetting: \"") + key + "\" is " + tabivo::json::kindName(value)
                                  + ", not text");
    return QString::fromUtf8(std::string(value.get_string().value_unsafe()));
}

void checkTruthValue(const tabivo::json::DomObject &object, const char *key)
{
    tabivo::json::Element value;
    if (object.at_key(key).get(value) || value.is_null() || value.is_bool())
        return;
    throw tabivo::RecordError(std::string("storeSetting: \"") + key + "\" is " + tabivo::json::kindName(value)
                              + ", not a truth value");
}

} // namespace

// Each request task is named before it is awaited: GCC 12 destroys the temporaries of a
// co_await expression twice.
QCoro::Task<void> Vantro15Store::getEmployee()
{
    {
        auto request = invokeRequest(QStringLiteral("getEmployee"), {});
        co_await std::move(request);
    }
}

QCoro::Task<void> Vantro15Store::getTableGroups()
{
    {
        auto request = invokeRequest(QStringLiteral("getTableGroup"), {});
        co_await std::move(request);
    }
}

QCoro::Task<void> Vantro15Store::getTables(bool flag)
{
    // Built outside the co_await: GCC 12 rejects a braced list there.
    tabivo::json::Array args;
    args.emplace_back(flag);
    {
        auto request = invokeRequest(QStringLiteral("getTables"), std::move(args));
        co_await std::move(request);
    }
}

QCoro::QmlTask Vantro15Store::qml_getTables(bool flag)
{
    return getTables(flag);
}

QCoro::Task<void> Vantro15Store::getStoreSetting()
{
    {
        auto request = invokeRequest(QStringLiteral("getStoreSetting"), {});
        co_await std::move(request);
    }
}

QCoro::Task<void> Vantro15Store::getMenus()
{
    // The menu is loaded once per process; later changes come as "menuItemUpdate" pushes.
    if (!m_menuItems.isEmpty())
        co_return;
    QPointer<Vantro15Store> self(this);
    {
        auto request = invokeRequest(QStringLiteral("getMenuGroup"), {});
        co_await std::move(request);
    }
    if (self) {
        auto request = invokeRequest(QStringLiteral("getMenuItems"), {});
        co_await std::move(request);
    }
}

QCoro::Task<void> Vantro15Store::getMenuGroup()
{
    {
        auto request = invokeRequest(QStringLiteral("getMenuGroup"), {});
        co_await std::move(request);
    }
}

QCoro::Task<void> Vantro15Store::getModifiers()
{
    QPointer<Vantro15Store> self(this);
    {
        auto request = invokeRequest(QStringLiteral("getModifier"), {});
        co_await std::move(request);
    }
    if (self) {
        auto request = invokeRequest(QStringLiteral("getRequiredModifier"), {});
        co_await std::move(request);
    }
}

QCoro::Task<void> Vantro15Store::getBestSeller()
{
    {
        auto request = invokeRequest(QStringLiteral("getBestSeller"), {});
        co_await std::move(request);
    }
}

QCoro::Task<void> Vantro15Store::getBestMenuGroup()
{
    {
        auto request = invokeRequest(QStringLiteral("getBestMenuGroup"), {});
        co_await std::move(request);
    }
}

QCoro::Task<void> Vantro15Store::callFullDataSet()
{
    using Step = QCoro::Task<void> (*)(Vantro15Store &);
    static const Step steps[] = {
        [](Vantro15Store &s) { return s.getEmployee(); },
        [](Vantro15Store &s) { return s.getTableGroups(); },
        [](Vantro15Store &s) { return s.getTables(false); },
        [](Vantro15Store &s) { return s.getStoreSetting(); },
        [](Vantro15Store &s) { return s.getMenus(); },
        [](Vantro15Store &s) { return s.getModifiers(); },
        [](Vantro15Store &s) { return s.getBestSeller(); },
        [](Vantro15Store &s) { return s.getBestMenuGroup(); },
        [](Vantro15Store &s) { return s.getCurrentOrders(false); },
    };
    printLine(QStringLiteral("start get full dataSet"));
    QPointer<Vantro15Store> self(this);
    try {
        // Each wait ends once the request is sent, so the answers come back in this order.
        for (const Step step : steps) {
            co_await step(*this);
            if (!self)
                co_return;
        }
    } catch (const std::exception &) {
        co_return; // the remaining requests come with the next full data set
    }
    // A send under way keeps its guard: only that send lowers it.
    printLine(QStringLiteral("end get full dataSet"));
}

void Vantro15Store::listen_getStoreSetting(const tabivo::json::DomArray &args)
{
    // The whole setting is read before anything changes, so a bad one leaves the store as it was.
    const tabivo::json::DomArray list = tabivo::records::listArgument(args);
    if (list.size() == 0 || !list.at(0).is_object())
        throw tabivo::RecordError("storeSetting: the first element is not a store-setting object");
    const tabivo::json::DomObject setting = list.at(0).get_object().value_unsafe();
    const QString storeName = textOf(setting, "storeName", false);
    const tabivo::StoreSettingParts parts = tabivo::splitStoreSetting(textOf(setting, "reserved1", true));
    checkTruthValue(setting, "kitchenUseOtherName");

    StoreAction action(*this);
    assign(m_storeName, storeName, &Vantro15Store::storeNameChanged);
    printLine(QStringLiteral("listen_getStoreSetting") + m_storeName);
    assign(m_languageName, parts.languageNames, &Vantro15Store::languageNameChanged);
    setUseCustomerCount(parts.useCustomerCount);
    if (parts.printNames)
        assign(m_printNames, *parts.printNames, &Vantro15Store::printNamesChanged);
    assign(m_prefixModifier, parts.prefixModifier, &Vantro15Store::prefixModifierChanged);
}
