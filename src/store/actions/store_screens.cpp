// Actions of the first screens: signing in with a PIN, the status line's table name, the kiosk's
// fixed table and the server address field of the settings.
#include "console.h"
#include "store_action.h"

using tabivo::App_type;

namespace {

bool isActive(const tabivo::Employee &employee)
{
    // An unset inactive flag counts as active; it must be set and true to bar an employee from
    // signing in.
    return !(employee.mInactive.has_value() && *employee.mInactive);
}

// An absent code never matches, not even an empty entry.
bool codeMatches(const tabivo::Employee &employee, const QString &code)
{
    // Qt treats a null QString as equal to an empty one, so without the null test an employee with
    // no code would match an empty PIN.
    return !employee.mAccessCode.isNull() && employee.mAccessCode == code;
}

} // namespace

void Vantro15Store::signOut()
{
    StoreAction action(*this);
    assign(m_isVerifiedUser, false, &Vantro15Store::isVerifiedUserChanged);
    assign(m_userName, QString(), &Vantro15Store::userNameChanged);
}

bool Vantro15Store::verifyPin(const QString &code)
{
    StoreAction action(*this);
    const tabivo::Employee *match = nullptr;
    // The loop does not stop at the first hit: if two active employees share a code, the later one
    // in the list signs in.
    for (const tabivo::Employee &employee : employeeList())
        if (isActive(employee) && codeMatches(employee, code))
            match = &employee;
    // Nothing has been assigned yet, so a wrong PIN leaves the current sign-in as it was.
    if (!match)
        return false;
    assign(m_isVerifiedUser, true, &Vantro15Store::isVerifiedUserChanged);
    assign(m_staff, *match, &Vantro15Store::staffChanged);
    assign(m_userName, match->mFirstName + QLatin1Char(' ') + match->mLastName, &Vantro15Store::userNameChanged);
    return true;
}

void Vantro15Store::refreshTableName()
{
    StoreAction action(*this);
    // The name stays empty, and so clears the old one, outside kiosk mode, with a negative table
    // ID, or when the ID is not in the table list.
    QString name;
    if (m_appType == App_type::kiosk && m_kioskTable >= 0) {
        for (const tabivo::TableMaster &table : tableMasters()) {
            if (table.mTableMasterID == m_kioskTable) {
                name = table.mName;
                break;
            }
        }
    }
    assign(m_tableName, name, &Vantro15Store::tableNameChanged);
}

void Vantro15Store::chooseKioskTable(qint64 tableId)
{
    StoreAction action(*this);
    // Must come before refreshTableName, which looks the name up by m_kioskTable.
    assign(m_kioskTable, tableId, &Vantro15Store::kioskTableChanged);
    setTable();
    refreshTableName();
}

void Vantro15Store::resetFixedTable()
{
    StoreAction action(*this);
    // -1 means no fixed table: refreshTableName looks up IDs from 0 upwards.
    assign(m_kioskTable, qint64(-1), &Vantro15Store::kioskTableChanged);
    assign(m_tableName, QString(), &Vantro15Store::tableNameChanged);
    m_preferences.write(QStringLiteral("kioskTable"), qint64(-1));
}

void Vantro15Store::setPublicServer(bool value)
{
    StoreAction action(*this);
    assign(m_publicServer, value, &Vantro15Store::publicServerChanged);
}

void Vantro15Store::typeServerAddress(const QString &text)
{
    StoreAction action(*this);
    if (m_publicServer) {
        assign(m_serverIp, text, &Vantro15Store::serverIpChanged);
        return;
    }
    // The local-network form edits the last part only; anything but a whole number is ignored.
    bool ok = false;
    // Empty text or "4a" fails to parse and leaves both address fields unchanged; "42" sets the
    // last part to 42 and puts ".42" after the subnet.
    const qint64 lastPart = text.toLongLong(&ok);
    if (!ok)
        return;
    assign(m_serverIpEnd, std::optional<qint64>(lastPart), &Vantro15Store::serverIpEndChanged);
    assign(m_serverIp, subnetIp() + QLatin1Char('.') + text, &Vantro15Store::serverIpChanged);
}

void Vantro15Store::takeServerAddress(const QString &fieldText)
{
    StoreAction action(*this);
    const QString typed = fieldText.trimmed();
    // On the local network " 42 " becomes the subnet followed by ".42:8090"; a public address is
    // taken whole, trimmed but with no port added.
    assign(m_serverIp, m_publicServer ? typed : subnetIp() + QLatin1Char('.') + typed + QStringLiteral(":8090"),
           &Vantro15Store::serverIpChanged);
}

void Vantro15Store::selectKioskTable()
{
    StoreAction action(*this);
    // With no fixed table this stores -1 rather than an empty optional, so readers such as
    // announceLastOrder test the sign as well as the presence.
    assign(m_selectTableId, std::optional<qint64>(m_kioskTable), &Vantro15Store::selectTableIdChanged);
}

void Vantro15Store::selectTableGroup(qint64 groupId)
{
    StoreAction action(*this);
    assign(m_selectTableGroupId, std::optional<qint64>(groupId), &Vantro15Store::selectTableGroupIdChanged);
}

void Vantro15Store::toggleAssignedTable(qint64 tableId)
{
    StoreAction action(*this);
    tabivo::printLine(QStringLiteral("save tableId"));
    QStringList assigned = m_assignedTable;
    const QString id = QString::number(tableId);
    // removeAll returns how many entries it removed, so 0 means the table was not assigned:
    // toggling 5 turns "3, 5" into "3", and toggling it again appends it.
    if (!assigned.removeAll(id))
        assigned.append(id);
    assign(m_assignedTable, assigned, &Vantro15Store::assignedTableChanged);
    setAssignedTableList();
}

void Vantro15Store::requestCurrentOrders()
{
    getCurrentOrders(false);
}
