// One table and its live state: opened or not, since when, held by a device, calls and bill
// requests, customer count (reserved1) and alcohol ban marker (reserved2).
// Read-only record of the POS server; keys that are only kind-checked are listed as CHECKED.
#pragma once

#include "record_macros.h"

// clang-format off
#define TABIVO_TABLE_MASTER_FIELDS(KEPT, CHECKED) \
    KEPT(Int, tableMasterId, mTableMasterID)    \
    KEPT(Int, tableGroupId, mTableGroupID)      \
    KEPT(Text, name, mName)                     \
    KEPT(Int, position, mPosition)              \
    CHECKED(Text, description)                  \
    CHECKED(Int, fontColor)                     \
    CHECKED(Int, buttonColor)                   \
    CHECKED(Int, buttonWidth)                   \
    CHECKED(Int, buttonHeight)                  \
    CHECKED(Int, totalSeats)                    \
    CHECKED(Bool, isNotAvailable)               \
    KEPT(Int, status, mStatus)                  \
    KEPT(Date, statusTime, mStatusTime)         \
    CHECKED(Bool, lock)                         \
    KEPT(Int, exclusiveLock, mExclusiveLock)    \
    KEPT(Bool, requestBill, mRequestBill)       \
    KEPT(Bool, callStaff, mCallStaff)           \
    CHECKED(Bool, inactive)                     \
    CHECKED(Text, editTime)                     \
    CHECKED(Int, storeId)                       \
    KEPT(Text, reserved1, mReserved1)           \
    KEPT(Text, reserved2, mReserved2)

// clang-format on

namespace tabivo {

struct TableMaster
{
    TABIVO_TABLE_MASTER_FIELDS(TABIVO_MEMBER, TABIVO_NO_MEMBER)

    TABIVO_RECORD_FUNCTIONS(TableMaster)
};

} // namespace tabivo
