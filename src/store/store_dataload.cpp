// Reference data loading: the answers of the full data set and the server's own pushes.
#include "store_action.h"

void Vantro15Store::bindTakeAway()
{
    // Filled in with the table groups.
}
