// Server-to-client messages handed to a store by their wire names ("orderList", "getTables",
// "storeSetting", ...), looked up in the table the store registers its hub handlers from. A
// test that names a message this way exercises the same handler the hub would call, and a
// handler renamed or unregistered in the store shows up here as an unknown name.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

class Vantro15Store;

namespace testsupport {

enum class PushResult { Delivered, UnknownMethod, NotAnArray };

// Parses `arguments` (the JSON array of the message's arguments) and runs the store's handler
// for `method` with it. Nothing reaches the store when the method is unknown or the text is not
// a JSON array.
PushResult pushToStore(Vantro15Store &store, std::string_view method, std::string_view arguments);

// The same for a test's own messages, where an unknown name or arguments that are not a JSON
// array are a mistake in the test: the program stops there with a line that says which.
void pushOrStop(Vantro15Store &store, std::string_view method, std::string_view arguments);
void pushOrStop(Vantro15Store &store, std::string_view method, const QByteArray &arguments);

// The wire names the store answers, in its registration order.
QStringList wireNames();

} // namespace testsupport
