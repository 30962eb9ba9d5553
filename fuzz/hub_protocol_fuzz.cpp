// Fuzzes the hub record framing and every message reader: the input is cut into transport
// payloads at 0xFF bytes, fed to a RecordReader, and each record is read as a handshake
// answer, a handshake request and a hub message, as the client and the server would.
// fuzz-sources: src/signalr/record_reader.cpp src/signalr/hub_protocol.cpp src/json/json_value.cpp src/json/json_dom.cpp
#include <hub_protocol.h>
#include <record_reader.h>

#include <cstddef>
#include <cstdint>

using namespace tabivo::signalr;

static void readMessage(simdjson::dom::parser &parser, std::string_view record)
{
    const auto decoded = protocol::decode(parser, record);
    if (!decoded.message)
        return;
    const auto &message = *decoded.message;
    if (message.type == protocol::Invocation)
        for (tabivo::json::Element arg : message.arguments)
            (void)tabivo::json::write(tabivo::json::toValue(arg));
    if (message.result)
        (void)tabivo::json::write(tabivo::json::toValue(*message.result));
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static simdjson::dom::parser parser;
    RecordReader reader;
    const auto *text = reinterpret_cast<const char *>(data);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i < size && data[i] != 0xff)
            continue;
        reader.append(QByteArray(text + start, qsizetype(i - start)));
        while (auto record = reader.next()) {
            (void)protocol::decodeHandshakeResponse(parser, *record);
            (void)protocol::decodeHandshakeRequest(parser, *record);
            readMessage(parser, *record);
        }
        start = i + 1;
    }
    return 0;
}
