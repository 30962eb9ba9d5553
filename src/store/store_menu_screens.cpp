// What the menu screens change in the store besides the cart: the group shown and the cart panel.
#include "console.h"
#include "store_action.h"

void Vantro15Store::selectMenuGroup(const QVariant &groupId)
{
    // Stays empty for an invalid or null id, which clears the selection.
    std::optional<qint64> group;
    if (groupId.isValid() && !groupId.isNull()) {
        bool isNumber = false;
        group = groupId.toLongLong(&isNumber);
        // Text such as "12" converts to 12; text that is no number returns before the action
        // starts, so the group shown stays selected.
        if (!isNumber) {
            tabivo::printLine(QStringLiteral("****** selectMenuGroup ERROR %1 is no group id").arg(groupId.toString()));
            return;
        }
    }
    StoreAction action(*this);
    assign(m_selectMenuGroupId, group, &Vantro15Store::selectMenuGroupIdChanged);
}

void Vantro15Store::setShowCart(bool value)
{
    StoreAction action(*this);
    assign(m_isShowCart, value, &Vantro15Store::isShowCartChanged);
}

void Vantro15Store::setLanguageType(int type)
{
    // Checked before the cast, since converting an int to the enum does not reject a number that
    // names no column.
    if (type < int(tabivo::LanguageType::defaultName) || type > int(tabivo::LanguageType::name3)) {
        tabivo::printLine(QStringLiteral("****** setLanguageType ERROR %1 is no name column").arg(type));
        return;
    }
    StoreAction action(*this);
    assign(m_languageType, tabivo::LanguageType(type), &Vantro15Store::languageTypeChanged);
}
