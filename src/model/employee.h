// A staff member who may sign in with the access code (PIN).
// Read-only record of the POS server; keys that are only kind-checked are listed as CHECKED.
#pragma once

#include "record_macros.h"

// clang-format off
#define TABIVO_EMPLOYEE_FIELDS(KEPT, CHECKED) \
    KEPT(Int, employeeId, mEmployeeID)     \
    KEPT(Text, firstName, mFirstName)      \
    KEPT(Text, lastName, mLastName)        \
    KEPT(Text, accessCode, mAccessCode)    \
    CHECKED(Bool, isAdministrator)         \
    CHECKED(Text, address)                 \
    CHECKED(Text, phone)                   \
    CHECKED(Text, mobile)                  \
    CHECKED(Text, description)             \
    CHECKED(Text, fromTime)                \
    CHECKED(Text, toTime)                  \
    KEPT(Bool, inactive, mInactive)        \
    CHECKED(Text, editTime)                \
    CHECKED(Int, storeId)                  \
    CHECKED(Text, reserved1)               \
    CHECKED(Text, barcode)                 \
    CHECKED(Text, otherCode1)              \
    CHECKED(Text, otherCode2)              \
    CHECKED(Real, wageRate)                \
    CHECKED(Int, wageBasis)                \
    CHECKED(Text, ba)

// clang-format on

namespace tabivo {

struct Employee
{
    TABIVO_EMPLOYEE_FIELDS(TABIVO_MEMBER, TABIVO_NO_MEMBER)

    TABIVO_RECORD_FUNCTIONS(Employee)
};

} // namespace tabivo
