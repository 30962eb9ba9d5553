/*
 * Expands the header's field list again for Employee's out-of-class code.
 */
#include "employee.h"

namespace tabivo {

TABIVO_DEFINE_RECORD(Employee, TABIVO_EMPLOYEE_FIELDS)

} // namespace tabivo
