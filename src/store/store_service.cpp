// Staff calls, last order, alcohol ban and the server's free-text messages.
#include "store_action.h"

void Vantro15Store::listen_callStaff(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_lastOrder(const tabivo::json::DomArray &) {}
void Vantro15Store::listen_sendMessage(const tabivo::json::DomArray &) {}
