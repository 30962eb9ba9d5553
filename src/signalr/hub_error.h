// The one error type of the hub library: start, invoke and send failures carry the reason text
// the user or the log should see (the server's own error text where there is one).
#pragma once

#include <QString>

#include <stdexcept>

namespace tabivo::signalr {

class HubError : public std::runtime_error
{
public:
    explicit HubError(const QString &message) : std::runtime_error(message.toStdString()) {}
    explicit HubError(const std::string &message) : std::runtime_error(message) {}
    explicit HubError(const char *message) : std::runtime_error(message) {}

    QString text() const { return QString::fromUtf8(what()); }
};

// Texts shared with the published clients, so logs and tests read the same everywhere.
namespace texts {
inline constexpr const char *notConnected = "Cannot send data if the connection is not in the 'Connected' State.";
inline constexpr const char *serverTimeout = "Server timeout elapsed without receiving a message from the server.";
inline constexpr const char *invocationCanceled = "Invocation canceled due to the underlying connection being closed.";
inline constexpr const char *noClientResult = "Client didn't provide a result.";
inline constexpr const char *multipleClientResults = "Client provided multiple results.";
inline constexpr const char *serverClosePrefix = "Server returned an error on close: ";
inline constexpr const char *handshakeErrorPrefix = "Server returned handshake error: ";
inline constexpr const char *handshakeTimeout = "Handshake timed out.";
inline constexpr const char *startWhileNotDisconnected =
    "Cannot start a HubConnection that is not in the 'Disconnected' state.";
inline constexpr const char *stoppedDuringHandshake =
    "The connection was stopped before the hub handshake could complete.";
inline constexpr const char *closedDuringHandshake =
    "The underlying connection was closed before the hub handshake could complete.";
inline constexpr const char *serverErrorClose = "Connection closed with an error.";
} // namespace texts

} // namespace tabivo::signalr
