/*
 * Turns the group's field list into its JSON reader, equality and view roles.
 */
#include "table_group.h"

namespace tabivo {

TABIVO_DEFINE_RECORD(TableGroup, TABIVO_TABLE_GROUP_FIELDS)

} // namespace tabivo
