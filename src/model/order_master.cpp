/*
 * Reads order headers from JSON, writes them back as maps and supplies a starting header for a new
 * order. fromJson() and on() share one reading table, but only fromJson() applies read defaults
 * afterwards. blank() uses neither and sets members directly, so a field it leaves out is still
 * empty and becomes null in toMap().
 */
#include "order_master.h"

namespace tabivo {

// These two lines depend on their order: on() from the second calls readingTable(), which the
// first defines in an unnamed namespace.
TABIVO_DEFINE_RECORD(OrderMaster, TABIVO_ORDER_MASTER_FIELDS)
TABIVO_DEFINE_MAP_FORM(OrderMaster, TABIVO_ORDER_MASTER_FIELDS)

OrderMaster OrderMaster::blank()
{
    OrderMaster header;
    header.mOrderID = 0;
    header.mOpenEmployeeID = 1;
    header.mStoreID = 1;
    header.mPosid = 99;
    header.mOrderStatus = 0;
    // This and the next three start at -1 rather than empty, so the map form carries a number for
    // them instead of null.
    header.mOrderNumber = -1;
    header.mTableID = -1;
    header.mTAID = -1;
    header.mTAStatus = -1;
    header.mCustomerCount = 0;
    header.mIsSettleOrder = false;
    header.mIsPrinted = false;
    header.mIsVoid = false;
    // A new amount or rate has to join this list, or toMap() of a blank header gives null for it.
    for (fields::Real *amount : {&header.mDiscountAmount,
                                 &header.mDiscountTaxRate1,
                                 &header.mDiscountTaxRate2,
                                 &header.mDiscountTaxRate3,
                                 &header.mDiscountTaxRate4,
                                 &header.mDiscountAmountApplied,
                                 &header.mDiscountTax1AmountApplied,
                                 &header.mDiscountTax2AmountApplied,
                                 &header.mDiscountTax3AmountApplied,
                                 &header.mDiscountTax4AmountApplied,
                                 &header.mSurchargeAmount,
                                 &header.mSurchargeTaxRate1,
                                 &header.mSurchargeTaxRate2,
                                 &header.mSurchargeTaxRate3,
                                 &header.mSurchargeTaxRate4,
                                 &header.mSurchargeAmountApplied,
                                 &header.mSurchargeTax1AmountApplied,
                                 &header.mSurchargeTax2AmountApplied,
                                 &header.mSurchargeTax3AmountApplied,
                                 &header.mSurchargeTax4AmountApplied,
                                 &header.mTotalEntryAmount,
                                 &header.mTotalEntryTax1Amount,
                                 &header.mTotalEntryTax2Amount,
                                 &header.mTotalEntryTax3Amount,
                                 &header.mTotalEntryTax4Amount})
        *amount = 0.0;
    return header;
}

} // namespace tabivo
