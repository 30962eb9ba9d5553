// The order and cart screens' part in the store: the group taps, the message notice, deleting a
// line with its undo, and the delivery checkout
// (the company named by the current order's table tag, the tag edit of the company dialog, and
// the checkout call followed by a refresh of the orders).
#include "delivery_tags.h"
#include "store_action.h"

#include <QPointer>

#include <algorithm>

void Vantro15Store::selectMenuGroup(qint64 groupId)
{
    StoreAction action(*this);
    assign(m_selectMenuGroupId, std::optional<qint64>(groupId), &Vantro15Store::selectMenuGroupIdChanged);
    assign(m_isBestSellerMenu, false, &Vantro15Store::isBestSellerMenuChanged);
    assign(m_selectBestGroupId, std::optional<qint64>(-1), &Vantro15Store::selectBestGroupIdChanged);
}

void Vantro15Store::selectBestSellerGroup(qint64 groupId)
{
    StoreAction action(*this);
    assign(m_selectBestGroupId, std::optional<qint64>(groupId), &Vantro15Store::selectBestGroupIdChanged);
    assign(m_selectMenuGroupId, std::optional<qint64>(-1), &Vantro15Store::selectMenuGroupIdChanged);
    assign(m_isBestSellerMenu, true, &Vantro15Store::isBestSellerMenuChanged);
}

void Vantro15Store::closeMessage()
{
    StoreAction action(*this);
    assign(m_newMessage, false, &Vantro15Store::newMessageChanged);
}

void Vantro15Store::setShowCart(bool show)
{
    StoreAction action(*this);
    assign(m_isShowCart, show, &Vantro15Store::isShowCartChanged);
}

void Vantro15Store::setUseCustomerCount(bool on)
{
    StoreAction action(*this);
    assign(useCustomerCount, on, &Vantro15Store::useCustomerCountChanged);
}

void Vantro15Store::chooseLanguage(int type)
{
    if (type < 0 || type > 3)
        return;
    StoreAction action(*this);
    assign(m_languageType, tabivo::LanguageType(type), &Vantro15Store::languageTypeChanged);
}

void Vantro15Store::startTakeAwayOrder(int slot)
{
    StoreAction action(*this);
    assign(m_selectTableId, std::optional<qint64>(-100), &Vantro15Store::selectTableIdChanged);
    clearTable();
    m_currentOrderMaster->mTAID = slot;
    // A new take-away order is status 1; an existing slot is taken up again at status 0.
    m_currentOrderMaster->mTAStatus = slot < 0 ? 1 : 0;
    notify(&Vantro15Store::currentOrderMasterChanged);
    restoreCart(currentPlace());
}

std::optional<tabivo::OrderEntry> Vantro15Store::takeCartLine(int position)
{
    if (position < 0 || position >= m_newOrderEntries.size())
        return std::nullopt;
    StoreAction action(*this);
    tabivo::OrderEntry line = m_newOrderEntries.takeAt(position);
    cartChanged();
    return line;
}

void Vantro15Store::putBackCartLine(const tabivo::OrderEntry &line, int position)
{
    StoreAction action(*this);
    m_newOrderEntries.insert(std::clamp<qsizetype>(position, 0, m_newOrderEntries.size()), line);
    cartChanged();
}

QString Vantro15Store::deliveryCompany() const
{
    if (!m_currentOrderMaster)
        return {};
    return tabivo::delivery::companyInTag(m_currentOrderMaster->mTableTag);
}

void Vantro15Store::setDeliveryTag(const QString &company)
{
    if (!m_currentOrderMaster)
        return;
    StoreAction action(*this);
    m_currentOrderMaster->mTableTag = tabivo::delivery::tagWithCompany(m_currentOrderMaster->mTableTag, company);
    notify(&Vantro15Store::currentOrderMasterChanged);
}

QCoro::Task<bool> Vantro15Store::deliverySending(QString company)
{
    QPointer<Vantro15Store> self(this);
    // An order the POS server has not numbered yet goes out as order 0; the server decides.
    const qint64 orderId = m_currentOrderMaster ? m_currentOrderMaster->mOrderID.value_or(0) : 0;
    auto checkout = deliveryCheckout(orderId, m_selectTableId.value_or(0), company);
    const bool handedOver = co_await std::move(checkout);
    if (self)
        getCurrentOrders(false); // not awaited
    co_return handedOver;
}

QCoro::QmlTask Vantro15Store::qml_deliverySending(const QString &company)
{
    return deliverySending(company);
}
