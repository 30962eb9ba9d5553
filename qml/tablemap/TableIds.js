// Table and group ids with a meaning of their own, the same numbers as the C++ side's
// kTakeAwayTableId (src/rules/table_name.h), and the numbers of a table's status.
.pragma library

// The take-away pseudo table, and the table group that lists the take-away slots.
const takeAway = -100

// A table record's "status" while the table is not opened (1 is opened: in use).
const statusNotOpened = 0
