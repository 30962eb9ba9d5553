// The cart journal: every table's unsent lines, kept across leaving the table, a restart or a
// crash, and given back when the person enters that table again.
#include "cart_journal.h"
#include "console.h"
#include "store_action.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using tabivo::CartPlace;
using tabivo::JournalCart;
using tabivo::printLine;

namespace {

constexpr qint64 kTakeAwayTable = -100;

// -1 (no table) and the moments without a table keep nothing.
bool keepsACart(const CartPlace &place)
{
    return place.tableId >= 0 || place.tableId == kTakeAwayTable;
}

} // namespace

QString Vantro15Store::cartJournalPathFor(const QString &preferencesPath)
{
    if (preferencesPath.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/cart-journal.json");
    // A store given its own options file (tests, several devices on one machine) keeps its
    // journal beside it.
    const QFileInfo options(preferencesPath);
    return options.dir().filePath(options.completeBaseName() + QStringLiteral("-cart-journal.json"));
}

tabivo::CartJournal &Vantro15Store::cartJournal()
{
    if (!m_cartJournal)
        m_cartJournal = std::make_unique<tabivo::CartJournal>(m_cartJournalPath);
    return *m_cartJournal;
}

CartPlace Vantro15Store::currentPlace() const
{
    CartPlace place{m_selectTableId.value_or(-1), std::nullopt};
    if (place.tableId == kTakeAwayTable && m_currentOrderMaster)
        place.takeAwaySlot = m_currentOrderMaster->mTAID;
    return place;
}

void Vantro15Store::journalCart()
{
    const CartPlace place = currentPlace();
    if (keepsACart(place)) {
        JournalCart cart{place, 0, m_newOrderEntries, {}, {}};
        if (m_currentOrderMaster)
            cart.orderId = m_currentOrderMaster->mOrderID.value_or(0);
        if (m_sendCheck && m_sendCheck->place == place) {
            cart.inDoubt = m_sendCheck->lines;
            cart.knownBefore = m_sendCheck->knownBefore;
        }
        cartJournal().put(cart);
    }
    // Lines in doubt at a table the person has left: their doubt is kept with that table's cart.
    if (m_sendCheck && m_sendCheck->place != place) {
        const JournalCart *kept = cartJournal().find(m_sendCheck->place);
        JournalCart cart = kept ? *kept : JournalCart{m_sendCheck->place, m_sendCheck->orderId, {}, {}, {}};
        cart.inDoubt = m_sendCheck->lines;
        cart.knownBefore = m_sendCheck->knownBefore;
        cartJournal().put(cart);
    }
}

void Vantro15Store::forgetDoubtAt(const CartPlace &place)
{
    if (place == currentPlace() || !keepsACart(place))
        return journalCart();
    if (const JournalCart *kept = cartJournal().find(place)) {
        JournalCart cart = *kept;
        cart.inDoubt.clear();
        cart.knownBefore.clear();
        cartJournal().put(cart);
    }
}

void Vantro15Store::restoreCart(const CartPlace &place)
{
    if (const JournalCart *kept = cartJournal().find(place))
        restoreKeptCart(*kept);
}

void Vantro15Store::restoreCartOfOrder(qint64 orderId)
{
    if (orderId <= 0)
        return;
    for (const JournalCart &kept : cartJournal().carts())
        if (kept.orderId == orderId)
            return restoreKeptCart(kept);
}

void Vantro15Store::restoreKeptCart(const JournalCart &kept)
{
    StoreAction action(*this);
    m_newOrderEntries = kept.lines;
    cartChanged();
    printLine(QStringLiteral("cart journal: %1 unsent line(s) back in the cart").arg(kept.lines.size()));
    if (!kept.lines.isEmpty())
        emit cartRestored(
            kept.lines.size() == 1
                ? QStringLiteral("1 unsent line kept from before — not sent yet")
                : QStringLiteral("%1 unsent lines kept from before — not sent yet").arg(kept.lines.size()));
    // Lines whose send may have reached the POS server are checked before they can be sent.
    if (!kept.inDoubt.isEmpty() && !m_sendCheck) {
        m_sendCheck = tabivo::sending::SendCheck{kept.place, kept.orderId, kept.inDoubt, kept.knownBefore, 0, false};
        setSendCheckState(tabivo::sending::CheckState::unknown);
        checkSentOrder(); // not waited for
    }
}

void Vantro15Store::discardCart()
{
    StoreAction action(*this);
    m_newOrderEntries = {};
    cartChanged();
    if (m_sendCheck && m_sendCheck->place == currentPlace()) {
        ++m_checkRound;
        m_sendCheck.reset();
        setSendCheckState(tabivo::sending::CheckState::none);
    }
}
