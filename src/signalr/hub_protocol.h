// The JSON hub protocol's messages: reading one record into a checked message, and writing the
// records both sides send. Field order on input is free and unknown fields are ignored.
#pragma once

#include <json_dom.h>
#include <json_value.h>

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace tabivo::signalr::protocol {

enum MessageType {
    Invocation = 1,
    StreamItem = 2,
    Completion = 3,
    StreamInvocation = 4,
    CancelInvocation = 5,
    Ping = 6,
    Close = 7,
    Ack = 8,
    Sequence = 9,
};

// One decoded message; views and elements point into the parser and the record.
struct Message
{
    int type = 0;
    std::optional<std::string_view> invocationId;
    std::string_view target;
    json::DomArray arguments;
    std::optional<json::Element> result;
    std::optional<std::string_view> error;
    bool allowReconnect = false;
};

struct Decoded
{
    std::optional<Message> message; // empty on a malformed record
    std::string error; // why the record is malformed
};

// `record` must have simdjson's padding readable after its end (RecordReader guarantees it).
Decoded decode(simdjson::dom::parser &parser, std::string_view record);

// The server's handshake answer: empty when it accepted, else the reason.
struct HandshakeAnswer
{
    bool valid = false; // false: not a handshake response at all (error holds why)
    std::string error; // the server's error, or the parse error when !valid
};
HandshakeAnswer decodeHandshakeResponse(simdjson::dom::parser &parser, std::string_view record);

struct HandshakeRequest
{
    std::string protocol;
    std::int64_t version = 0;
    std::string error; // non-empty when the request is malformed
};
HandshakeRequest decodeHandshakeRequest(simdjson::dom::parser &parser, std::string_view record);

// Records, each ending in 0x1E.
std::string handshakeRequest();
std::string handshakeResponse(std::string_view error = {});
std::string ping();
std::string close(std::string_view error = {}, bool allowReconnect = false);
// `invocationId` empty means a non-blocking call without an id.
void appendInvocation(std::string &out, std::string_view invocationId, const QString &target, const json::Array &args);
std::string invocation(std::string_view invocationId, const QString &target, const json::Array &args);
std::string completionResult(std::string_view invocationId, const json::Value &result);
std::string completionError(std::string_view invocationId, std::string_view error);

} // namespace tabivo::signalr::protocol
