/*
 * Turns JSON hub records into checked messages and builds the records to send. The decoders parse
 * one record with the caller's parser, test the fields its type needs and report bad input as text
 * in their result. A decoded Message holds views and elements that belong to the parser, so it
 * must be used before that parser reads another record; the handshake results own their strings.
 * The writers end each record with recordSeparator, so their output can be sent or joined as it
 * is.
 */
#include "hub_protocol.h"

#include "record_reader.h"

namespace tabivo::signalr::protocol {

namespace {

using simdjson::dom::element_type;

simdjson::error_code parseObject(simdjson::dom::parser &parser, std::string_view record, json::DomObject &object)
{
    // simdjson reads past the end of its input, and this view promises SIMDJSON_PADDING bytes
    // there without copying. Whoever passes the record must keep that many readable bytes behind
    // it.
    const simdjson::padded_string_view padded(record.data(), record.size(), record.size() + simdjson::SIMDJSON_PADDING);
    json::Element root;
    if (auto code = parser.parse(padded).get(root))
        return code;
    return root.get_object().get(object);
}

std::string parseErrorText(simdjson::error_code code)
{
    // Valid JSON with the wrong root, such as [1], ends here: it parses, but get_object() refuses
    // it.
    if (code == simdjson::INCORRECT_TYPE)
        return "Invalid payload: a record must be a JSON object.";
    return std::string("Invalid JSON: ") + simdjson::error_message(code);
}

// Empty when the key is absent. A field holding JSON null counts as present, a difference the
// readers below depend on. Keys match by exact case.
std::optional<json::Element> field(json::DomObject object, std::string_view key)
{
    json::Element value;
    if (object.at_key(key).get(value))
        return std::nullopt;
    return value;
}

// A present field that is not a non-empty string makes the message invalid.
bool readId(json::DomObject object, std::optional<std::string_view> &id)
{
    const auto value = field(object, "invocationId");
    if (!value)
        return true;
    std::string_view text;
    // get() returns an error code, so a true value means that the field is not a string.
    if (value->get_string().get(text) || text.empty())
        return false;
    id = text;
    return true;
}

bool readInvocation(json::DomObject object, Message &message)
{
    const auto target = field(object, "target");
    const auto arguments = field(object, "arguments");
    if (!target || target->get_string().get(message.target) || message.target.empty())
        return false;
    // The array is required even for a call without arguments: [] passes, a missing field doesn't.
    if (!arguments || arguments->get_array().get(message.arguments))
        return false;
    return readId(object, message.invocationId);
}

// Needs an id and accepts a result or an error, but not both. As null counts as present, an error
// beside "result":null is refused too; a completion with neither is valid.
bool readCompletion(json::DomObject object, Message &message)
{
    if (!readId(object, message.invocationId) || !message.invocationId)
        return false;
    message.result = field(object, "result");
    if (const auto error = field(object, "error")) {
        std::string_view text;
        if (error->get_string().get(text) || message.result)
            return false;
        message.error = text;
    }
    return true;
}

bool readClose(json::DomObject object, Message &message)
{
    if (const auto error = field(object, "error")) {
        std::string_view text;
        // A null error is read as no error; any other value that isn't a string makes the message
        // invalid.
        if (error->is_string() && !error->get_string().get(text))
            message.error = text;
        else if (!error->is_null())
            return false;
    }
    if (const auto allow = field(object, "allowReconnect"))
        message.allowReconnect = allow->is_bool() && bool(allow->get_bool().value_unsafe());
    return true;
}

// Headers are optional, but when present they must be an object of texts; the reference
// protocol rejects the whole message otherwise.
bool readHeaders(json::DomObject object, std::string &error)
{
    const auto headers = field(object, "headers");
    if (!headers)
        return true;
    json::DomObject entries;
    if (headers->get_object().get(entries)) {
        error = "Expected 'headers' to be of type Object.";
        return false;
    }
    for (const auto entry : entries) {
        if (!entry.value.is_string()) {
            error = "Expected header '" + std::string(entry.key) + "' to be of type String.";
            return false;
        }
    }
    return true;
}

// Each case sets its error text before the outcome is known, and the end clears it on success; a
// new case has to follow the same pattern.
bool readFields(json::DomObject object, Message &message, std::string &error)
{
    bool ok = true;
    switch (message.type) {
    case Invocation:
    case StreamInvocation:
        ok = readInvocation(object, message);
        error = "Invalid payload for Invocation message.";
        break;
    case StreamItem:
        // The item only has to be present, so null is accepted. Its value isn't kept in the
        // message.
        ok = readId(object, message.invocationId) && message.invocationId && field(object, "item").has_value();
        error = "Invalid payload for StreamItem message.";
        break;
    case Completion:
        ok = readCompletion(object, message);
        error = "Invalid payload for Completion message.";
        break;
    case CancelInvocation:
        ok = readId(object, message.invocationId) && message.invocationId;
        error = "Invalid payload for CancelInvocation message.";
        break;
    case Close:
        ok = readClose(object, message);
        error = "Invalid payload for Close message.";
        break;
    case Ack:
    case Sequence: {
        const auto id = field(object, "sequenceId");
        // simdjson keeps integers above the signed 64-bit range as unsigned, so both kinds are
        // tested; 1.5 fails either way.
        ok = id && (id->is_int64() || id->is_uint64());
        error =
            message.type == Ack ? "Invalid SequenceId for Ack message." : "Invalid SequenceId for Sequence message.";
        break;
    }
    default: break; // Ping and unknown types carry nothing we read.
    }
    if (ok)
        error.clear();
    return ok;
}

} // namespace

Decoded decode(simdjson::dom::parser &parser, std::string_view record)
{
    Decoded decoded;
    json::DomObject object;
    if (const auto code = parseObject(parser, record, object)) {
        decoded.error = parseErrorText(code);
        return decoded;
    }
    Message message;
    const auto type = field(object, "type");
    std::int64_t number = 0;
    // The upper limit is the largest 32-bit int, so the cast below loses nothing: 2147483647
    // passes and 2147483648 is refused. Unknown types inside the range are decoded, which lets the
    // receiver ignore them.
    if (!type || type->get_int64().get(number) || number < 0 || number > 0x7fffffff) {
        decoded.error = "Invalid payload.";
        return decoded;
    }
    message.type = int(number);
    // Headers are checked first, and the first check to fail leaves its text in the result. The
    // message is set only when both pass.
    if (readHeaders(object, decoded.error) && readFields(object, message, decoded.error))
        decoded.message = message;
    return decoded;
}

HandshakeAnswer decodeHandshakeResponse(simdjson::dom::parser &parser, std::string_view record)
{
    HandshakeAnswer answer;
    json::DomObject object;
    if (const auto code = parseObject(parser, record, object)) {
        answer.error = parseErrorText(code);
        return answer;
    }
    // Handshake answers carry no type, so a record with one is a hub message that came too early.
    if (field(object, "type")) {
        answer.error = "Expected a handshake response from the server.";
        return answer;
    }
    // Valid means readable, not accepted: a refusal is valid with its error filled in. An error
    // that isn't a string still counts as a refusal, under a general text.
    answer.valid = true;
    if (const auto error = field(object, "error")) {
        std::string_view text;
        answer.error = error->get_string().get(text) ? std::string("unknown error") : std::string(text);
    }
    return answer;
}

HandshakeRequest decodeHandshakeRequest(simdjson::dom::parser &parser, std::string_view record)
{
    HandshakeRequest request;
    json::DomObject object;
    if (const auto code = parseObject(parser, record, object)) {
        request.error = parseErrorText(code);
        return request;
    }
    std::string_view protocol;
    const auto name = field(object, "protocol");
    const auto version = field(object, "version");
    if (!name || name->get_string().get(protocol)) {
        request.error = "Missing required property 'protocol'.";
        return request;
    }
    // Only the presence of an integer is checked here; whether the version and protocol are
    // supported is left to the caller.
    if (!version || version->get_int64().get(request.version)) {
        request.error = "Missing required property 'version'.";
        return request;
    }
    request.protocol = std::string(protocol);
    return request;
}

std::string handshakeRequest()
{
    return std::string("{\"protocol\":\"json\",\"version\":1}") + recordSeparator;
}

std::string handshakeResponse(std::string_view error)
{
    // A bare object is the answer that accepts the handshake.
    if (error.empty())
        return std::string("{}") + recordSeparator;
    std::string out = "{\"error\":";
    json::writeString(out, error);
    out += '}';
    out += recordSeparator;
    return out;
}

std::string ping()
{
    return std::string("{\"type\":6}") + recordSeparator;
}

// Optional fields are written only when they say something: the error "bye" with reconnecting
// allowed gives {"type":7,"error":"bye","allowReconnect":true}.
std::string close(std::string_view error, bool allowReconnect)
{
    std::string out = "{\"type\":7";
    if (!error.empty()) {
        out += ",\"error\":";
        json::writeString(out, error);
    }
    if (allowReconnect)
        out += ",\"allowReconnect\":true";
    out += '}';
    out += recordSeparator;
    return out;
}

// Adds to the end of out, so several invocations can share one buffer. The id "7", target "Add"
// and arguments 1 and 2 give {"type":1,"invocationId":"7","target":"Add","arguments":[1,2]} and
// the separator.
void appendInvocation(std::string &out, std::string_view invocationId, const QString &target, const json::Array &args)
{
    out += "{\"type\":1,";
    if (!invocationId.empty()) {
        out += "\"invocationId\":";
        json::writeString(out, invocationId);
        out += ',';
    }
    out += "\"target\":";
    json::writeString(out, target.toStdString());
    out += ",\"arguments\":[";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0)
            out += ',';
        json::writeTo(out, args[i]);
    }
    out += "]}";
    out += recordSeparator;
}

std::string invocation(std::string_view invocationId, const QString &target, const json::Array &args)
{
    std::string out;
    appendInvocation(out, invocationId, target, args);
    return out;
}

std::string completionResult(std::string_view invocationId, const json::Value &result)
{
    std::string out = "{\"type\":3,\"invocationId\":";
    json::writeString(out, invocationId);
    // Written for a null value too, so that a handler which returned null differs from one that
    // gave no result.
    out += ",\"result\":";
    json::writeTo(out, result);
    out += '}';
    out += recordSeparator;
    return out;
}

std::string completionError(std::string_view invocationId, std::string_view error)
{
    std::string out = "{\"type\":3,\"invocationId\":";
    json::writeString(out, invocationId);
    // Goes out without a result field, as readCompletion() refuses a completion that has both.
    out += ",\"error\":";
    json::writeString(out, error);
    out += '}';
    out += recordSeparator;
    return out;
}

} // namespace tabivo::signalr::protocol
