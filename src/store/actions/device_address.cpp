/*
 * Walks the machine's network interfaces in the order Qt lists them to pick one IPv4 address, and
 * separately cuts such an address down to its first three parts; the two functions share no state.
 */
#include "device_address.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QStringList>

namespace tabivo {
namespace {

bool isPrivateRange(const QHostAddress &address)
{
    return address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8)
        || address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12)
        || address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}

bool usableInterface(const QNetworkInterface &interface)
{
    const auto flags = interface.flags();
    return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
        && !flags.testFlag(QNetworkInterface::IsLoopBack);
}

} // namespace

QString localIpv4Address()
{
    // The first usable address outside the private ranges waits here, because a later interface
    // may still offer a private one, which wins at once.
    QString fallback;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (!usableInterface(interface))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol || address.isLoopback() || address.isLinkLocal())
                continue;
            if (isPrivateRange(address))
                return address.toString();
            if (fallback.isEmpty())
                fallback = address.toString();
        }
    }
    return fallback;
}

QString subnetOf(const QString &ip)
{
    QHostAddress address;
    if (!address.setAddress(ip) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return QString();
    // The parser also takes short forms such as "10.1", so the text itself must show four parts
    // before the last is dropped.
    const QStringList parts = ip.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return QString();
    return parts.mid(0, 3).join(QLatin1Char('.'));
}

} // namespace tabivo
