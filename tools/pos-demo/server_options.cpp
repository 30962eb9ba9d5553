/*
 * Turns the command line into a ServerOptions or ends the process with a message. The parser first
 * handles help and unknown options, then each value is converted and checked against its range, so
 * the caller receives options that are already in bounds. Defaults are the strings given in
 * addOptions; because parseServerOptions assigns each field from the parser, they take the place
 * of the defaults in the struct.
 */
#include "server_options.h"

#include "admin_api.h"

#include <hub_server.h>

#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace tabivo::posdemo {
namespace {

// Converted with fromLatin1 for the help text, so it must stay within Latin-1 characters.
const char *description = R"(Demo POS server for Tabivo: a SignalR hub at /core/vantro that serves a sample
restaurant (menu, tables, staff, open orders), answers every request of the Tabivo client and
pushes changes to every connected device. Listens on loopback only unless --listen says otherwise.
Prints one line per connection, request and control action; stops cleanly on Ctrl+C or SIGTERM.)";

// Being noreturn, it lets callers go on after a failed check without a return of their own. Exit
// status 2 goes with the message on standard error.
[[noreturn]] void failOption(const QString &message)
{
    std::fprintf(stderr, "tabivo-pos-demo: %s\n", qPrintable(message));
    std::exit(2);
}

int number(const QCommandLineParser &parser, const QString &name, int low, int high)
{
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    // Text that is not a number clears `ok`, and both limits are allowed values: with 0 to 65535,
    // 65535 passes and 65536 ends the process.
    if (!ok || value < low || value > high)
        failOption(QStringLiteral("--%1 must be a whole number from %2 to %3").arg(name).arg(low).arg(high));
    return value;
}

void addOptions(QCommandLineParser &parser)
{
    // An option listed without a default, such as data or state, reads as an empty string when it
    // is not given. A default changed here should be changed in ServerOptions and in the option's
    // help text too.
    parser.addOptions({
        {"listen", "Address to listen on (default 127.0.0.1; 0.0.0.0 opens it to the network).", "address",
         "127.0.0.1"},
        {"port", "Hub port (default 8090, the client's default; 0 picks a free port).", "port", "8090"},
        {"admin-port", "Control interface port on 127.0.0.1 (default 8091; 0 picks a free port).", "port", "8091"},
        {"data", "Restaurant data file (default: the built-in sample restaurant).", "file"},
        {"state",
         "Keep the open orders, tables and marks in this file across restarts: taken from it at "
         "start when it exists, written after every change.",
         "file"},
        {"seed", "Seed of the generated data sets (default 1).", "number", "1"},
        {"menu-items", "Replace the menu with this many generated items (benchmarks).", "count", "0"},
        {"picture-kb", "Picture size of generated items in KB (default 100).", "kb", "100"},
        {"open-orders", "Replace the open orders with this many generated orders.", "count", "0"},
        {"order-entries", "Entries spread over the generated orders.", "count", "0"},
        {"keep-alive", "Keep-alive ping interval in ms (default 15000).", "ms", "15000"},
        {"quiet", "No line per request (start-up, connections and errors still print)."},
        {"fault",
         "Play a broken server from the start: noNegotiateAnswer, noUpgradeAnswer, "
         "noHandshakeAnswer or closeAfterHandshake (default none).",
         "mode", "none"},
    });
}

} // namespace

ServerOptions parseServerOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(description) + QStringLiteral("\n\n") + AdminApi::usage());
    parser.addHelpOption();
    addOptions(parser);
    // Exits by itself for --help and for an unknown option, so the code below sees known options
    // only.
    parser.process(arguments);
    ServerOptions options;
    // Only a literal IP address is accepted here; a host name is refused.
    if (!options.address.setAddress(parser.value("listen")))
        failOption(QStringLiteral("--listen needs an IP address, got \"%1\"").arg(parser.value("listen")));
    // The upper limit makes the narrowing to quint16 lossless.
    options.port = quint16(number(parser, "port", 0, 65535));
    options.adminPort = quint16(number(parser, "admin-port", 0, 65535));
    options.dataFile = parser.value("data");
    options.stateFile = parser.value("state");
    // The range keeps the seed non-negative and within int, so the conversion to unsigned
    // preserves it.
    options.large.seed = std::uint32_t(number(parser, "seed", 0, 1 << 30));
    options.large.menuItems = number(parser, "menu-items", 0, 100000);
    options.large.pictureKb = number(parser, "picture-kb", 0, 10240);
    options.large.openOrders = number(parser, "open-orders", 0, 100000);
    options.large.orderEntries = number(parser, "order-entries", 0, 1000000);
    options.keepAliveMs = number(parser, "keep-alive", 100, 600000);
    options.quiet = parser.isSet("quiet");
    options.fault = parser.value("fault");
    // Only checks that the name is known; the option keeps the name itself, not the converted
    // mode.
    if (!signalr::HubServer::faultFromName(options.fault))
        failOption(QStringLiteral("--fault must be none, noNegotiateAnswer, noUpgradeAnswer, noHandshakeAnswer "
                                  "or closeAfterHandshake, got \"%1\"")
                       .arg(options.fault));
    return options;
}

} // namespace tabivo::posdemo
