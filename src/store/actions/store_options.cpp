// Persisted options: restoring them at start and the setters of the settings screen.
#include "console.h"
#include "store_action.h"

using tabivo::App_type;
using tabivo::LanguageType;

namespace {
// Tied by position to targets and signals_ in getOptions: entry i names the key for field i and
// signal i. A new option needs a place in all three at the same index, since the loop there is
// bounded by this array alone.
const QString kTruthOptions[] = {
    QStringLiteral("hide_total_price"), QStringLiteral("use_takeaway"),      QStringLiteral("show_AllmenuGroup"),
    QStringLiteral("show_ImageStaff"),  QStringLiteral("showWarning"),       QStringLiteral("doNotPopUp"),
    QStringLiteral("useDelivery"),      QStringLiteral("ignoreTableLayout"),
};

constexpr qsizetype kPrinterCount = 12;

// A stored printer list of another length would leave printers that no switch can turn on: it is
// read as twelve, missing printers off and extra entries dropped, with one error line.
QStringList twelvePrinters(QStringList stored)
{
    if (stored.size() == kPrinterCount)
        return stored;
    tabivo::printLine(QStringLiteral("****** getOptions ERROR printList has %1 entries, read as %2")
                          .arg(stored.size())
                          .arg(kPrinterCount));
    // With 15 stored entries the first 12 remain; with 9, all 9 remain and the loop adds three
    // that are off.
    stored = stored.mid(0, kPrinterCount);
    while (stored.size() < kPrinterCount)
        stored.append(QStringLiteral("false"));
    return stored;
}
} // namespace

// Restores the options in a fixed order, each missing value getting its default. The order matters
// when reading fails, as every step after the failing one is skipped.
void Vantro15Store::getOptions()
{
    StoreAction action(*this);
    // A value stored with the wrong type ends the reading at that step; the fields read before
    // it keep their new values.
    try {
        bool *const targets[] = {&m_hideTotalPrice, &m_useTakeAway,      &m_showAllmenuGroup,
                                 &m_showImageStaff, &m_showWarning,      &m_doNotPopUpMenuDetails,
                                 &m_useDelivery,    &m_ignoreTalbeLayout};
        const Signal signals_[] = {
            &Vantro15Store::hideTotalPriceChanged,   &Vantro15Store::useTakeAwayChanged,
            &Vantro15Store::showAllmenuGroupChanged, &Vantro15Store::showImageStaffChanged,
            &Vantro15Store::showWarningChanged,      &Vantro15Store::doNotPopUpMenuDetailsChanged,
            &Vantro15Store::useDeliveryChanged,      &Vantro15Store::ignoreTalbeLayoutChanged};
        for (size_t i = 0; i < std::size(kTruthOptions); ++i)
            assign(*targets[i], m_preferences.readBool(kTruthOptions[i]).value_or(false), signals_[i]);

        // Stored as a truth value but held as a language type, so only name1 and defaultName can
        // come out of the preferences.
        const bool otherLanguage = m_preferences.readBool(QStringLiteral("use_otherLanguage")).value_or(false);
        assign(m_languageType, otherLanguage ? LanguageType::name1 : LanguageType::defaultName,
               &Vantro15Store::languageTypeChanged);
        assign(m_disableHaptic, m_preferences.readBool(QStringLiteral("disableHaptic")).value_or(false),
               &Vantro15Store::disableHapticChanged);
        // The one truth value here that defaults to true: a device with nothing stored is assigned
        // all tables.
        assign(m_assignAllTable, m_preferences.readBool(QStringLiteral("assignAllTable")).value_or(true),
               &Vantro15Store::assignAllTableChanged);
        getAssignedTableList();
        // Without a stored list m_printList keeps the value it already has.
        if (const auto printers = m_preferences.readTextList(QStringLiteral("printList")))
            assign(m_printList, twelvePrinters(*printers), &Vantro15Store::printListChanged);
    } catch (const std::exception &error) {
        tabivo::printLine(QStringLiteral("****** getOptions ERROR ") + QString::fromUtf8(error.what()));
    }
}

// Restores the app type and, for a kiosk, its table. A missing number and one that matches no app
// type both end as staffOrder.
void Vantro15Store::getAppType()
{
    StoreAction action(*this);
    try {
        const auto stored = m_preferences.readInt(QStringLiteral("appType"));
        const App_type type =
            stored ? tabivo::appTypeFromNumber(*stored).value_or(App_type::staffOrder) : App_type::staffOrder;
        assign(m_appType, type, &Vantro15Store::appTypeChanged);
        // The table is read only for a kiosk; any other type gets no table, even if one is stored.
        const auto table = type == App_type::kiosk ? m_preferences.readInt(QStringLiteral("kioskTable")) : std::nullopt;
        // The two fields express "no table" differently. A kiosk with 5 stored gets 5 in both;
        // with nothing stored, m_kioskTable becomes -1 and m_selectTableId becomes empty.
        assign(m_kioskTable, table.value_or(-1), &Vantro15Store::kioskTableChanged);
        assign(m_selectTableId, table ? std::optional<qint64>(*table) : std::nullopt,
               &Vantro15Store::selectTableIdChanged);
    } catch (const std::exception &error) {
        tabivo::printLine(QStringLiteral("****** getAppType ERROR ") + QString::fromUtf8(error.what()));
    }
}

// Persists the type that changeAppType or getAppType left in m_appType, so it has to run after the
// change to be kept.
void Vantro15Store::setAppType()
{
    StoreAction action(*this);
    // A staff device has no fixed table; kiosks and kitchen viewers keep the stored one.
    if (m_appType == App_type::staffOrder)
        m_preferences.write(QStringLiteral("kioskTable"), qint64(-1));
    m_preferences.write(QStringLiteral("appType"), qint64(int(m_appType)));
}

// Changes the type in memory only. An unknown number falls back to staffOrder, as it does when the
// type is read at start.
void Vantro15Store::changeAppType(int type)
{
    StoreAction action(*this);
    assign(m_appType, tabivo::appTypeFromNumber(type).value_or(App_type::staffOrder), &Vantro15Store::appTypeChanged);
}

// Builds a setter from three names: the field gives both m_field and fieldChanged, and the key is
// where the value is stored. The key must equal the one in kTruthOptions, otherwise getOptions
// would not find the value at the next start.
#define TABIVO_PERSISTED_SETTER(function, field, key)             \
    void Vantro15Store::function(bool value)                      \
    {                                                             \
        StoreAction action(*this);                                \
        assign(m_##field, value, &Vantro15Store::field##Changed); \
        m_preferences.write(QStringLiteral(key), value);          \
    }

// Function, field and key do not always share a name: setDoNotPopUp sets m_doNotPopUpMenuDetails
// and stores it as "doNotPopUp".
TABIVO_PERSISTED_SETTER(setHideTotalPrice, hideTotalPrice, "hide_total_price")
TABIVO_PERSISTED_SETTER(setShowAllmenuGroup, showAllmenuGroup, "show_AllmenuGroup")
TABIVO_PERSISTED_SETTER(setShowImageStaff, showImageStaff, "show_ImageStaff")
TABIVO_PERSISTED_SETTER(setShowWarning, showWarning, "showWarning")
TABIVO_PERSISTED_SETTER(setDoNotPopUp, doNotPopUpMenuDetails, "doNotPopUp")
TABIVO_PERSISTED_SETTER(setUseDelivery, useDelivery, "useDelivery")
#undef TABIVO_PERSISTED_SETTER

void Vantro15Store::setUseTakeAway(bool value)
{
    StoreAction action(*this);
    assign(m_useTakeAway, value, &Vantro15Store::useTakeAwayChanged);
    m_preferences.write(QStringLiteral("use_takeaway"), value);
    // The extra step that keeps this setter out of the macro; it runs last, when the field already
    // holds the new value.
    bindTakeAway();
}

void Vantro15Store::setUseOtherLanguage(bool value)
{
    StoreAction action(*this);
    // Uses the same mapping as getOptions, so the stored truth value restores the same language
    // type.
    assign(m_languageType, value ? LanguageType::name1 : LanguageType::defaultName,
           &Vantro15Store::languageTypeChanged);
    m_preferences.write(QStringLiteral("use_otherLanguage"), value);
}

// Sets the field for the running program only; nothing is written to the preferences here.
void Vantro15Store::setKeepLogIn(bool value)
{
    StoreAction action(*this);
    assign(m_keepLogIn, value, &Vantro15Store::keepLogInChanged);
}

// Like setKeepLogIn, changes only the field in memory.
void Vantro15Store::switchListGird(bool value)
{
    StoreAction action(*this);
    assign(m_isShowGrid, value, &Vantro15Store::isShowGridChanged);
}

// Renews the store's clock value, so whatever is bound to it is worked out again on each call.
void Vantro15Store::tick()
{
    StoreAction action(*this);
    assign(m_now, QDateTime::currentDateTime(), &Vantro15Store::nowChanged);
}
