/*
 * Compares order entries field by field through a single template, sameExcept, which expands the
 * order entry field list into a chain of comparisons. A bit mask chosen at compile time names the
 * groups of keys a comparison leaves out, and the public functions differ only in that mask. The
 * list forms run one of these comparisons over two lists of pointers, pair by pair.
 */
#include "kitchen_compare.h"

#include <string_view>

namespace tabivo::kitchen {
namespace {

enum Ignore : unsigned { kNone = 0, kServed = 1, kSeenMark = 2, kEditTimes = 4, kServiceFlags = kServed | kSeenMark };

// The map form writes an empty date-time as the 1990 default, so the two compare equal there.
bool sameInMap(const fields::Date &a, const fields::Date &b)
{
    // An empty date equals an explicit default date, and two empty dates are equal.
    if (a.isNull() || b.isNull())
        return (a.isNull() ? defaultDateTime() : a) == (b.isNull() ? defaultDateTime() : b);
    return a == b;
}
template<typename T>
bool sameInMap(const T &a, const T &b)
{
    return model::sameField(a, b);
}

// The strings must match the keys of the field list exactly. A key not named here falls into kNone
// and therefore counts in every comparison.
constexpr unsigned groupOf(std::string_view key)
{
    if (key == "isServed")
        return kServed;
    if (key == "isMenuItemServer")
        return kSeenMark;
    if (key == "lastEditTime" || key == "servedTime")
        return kEditTimes;
    return kNone;
}

// Each field becomes one "&&" term, so the expansion needs the leading "true" in sameExcept, and
// "ignored" is that function's template parameter. With the mask kSeenMark (2), "isServed" gives 1
// & 2 = 0 and is compared, while "isMenuItemServer" gives 2 & 2 and is skipped.
#define TABIVO_KITCHEN_SAME(Type, key, member) &&((groupOf(#key) & ignored) != 0 || sameInMap(a.member, b.member))

template<unsigned ignored>
bool sameExcept(const OrderEntry &a, const OrderEntry &b)
{
    return true TABIVO_ORDER_ENTRY_FIELDS(TABIVO_KITCHEN_SAME, TABIVO_SKIP);
}

#undef TABIVO_KITCHEN_SAME

template<bool (*same)(const OrderEntry &, const OrderEntry &)>
bool sameLists(const QList<const OrderEntry *> &a, const QList<const OrderEntry *> &b)
{
    // Equal sizes let the loop index both lists with one counter. The pointers are dereferenced
    // unchecked, so none may be null.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!same(*a[i], *b[i]))
            return false;
    }
    return true;
}

} // namespace

bool sameMap(const OrderEntry &a, const OrderEntry &b)
{
    return sameExcept<kNone>(a, b);
}

bool sameServerMap(const OrderEntry &a, const OrderEntry &b)
{
    return sameExcept<kSeenMark>(a, b);
}

bool sameCompareMap(const OrderEntry &a, const OrderEntry &b)
{
    return sameExcept<kServiceFlags>(a, b);
}

bool sameNormalised(const OrderEntry &a, const OrderEntry &b)
{
    return sameExcept<kServiceFlags | kEditTimes>(a, b);
}

bool sameNormalisedLists(const QList<const OrderEntry *> &a, const QList<const OrderEntry *> &b)
{
    return sameLists<sameNormalised>(a, b);
}

bool sameServerMapLists(const QList<const OrderEntry *> &a, const QList<const OrderEntry *> &b)
{
    return sameLists<sameServerMap>(a, b);
}

} // namespace tabivo::kitchen
