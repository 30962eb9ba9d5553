/*
 * Expands the table's field list into its JSON reader, equality and view roles.
 */
#include "table_master.h"

namespace tabivo {

TABIVO_DEFINE_RECORD(TableMaster, TABIVO_TABLE_MASTER_FIELDS)

} // namespace tabivo
