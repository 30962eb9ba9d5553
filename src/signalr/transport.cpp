// Transport is declared in its header; this unit gives its meta-object a home.
#include "transport.h"
