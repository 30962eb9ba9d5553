// The device's own IPv4 address on its local network, which the local-network form of the server
// setting completes with the server's last part.
#pragma once

#include <QString>

namespace tabivo {

// A private-range address of an interface that is up and not loopback; failing that any such
// IPv4 address that is not link-local; empty when the device has none.
QString localIpv4Address();

// "192.168.1" for "192.168.1.23"; empty unless `ip` is a dotted IPv4 address.
QString subnetOf(const QString &ip);

} // namespace tabivo
