// Table and group ids with a meaning of their own; the same numbers as the C++ side's
// kTakeAwayTableId (src/rules/table_name.h).
.pragma library

// The take-away pseudo table, and the table group that lists the take-away slots.
const takeAway = -100
