/*
 * Feeds a server message to a store without a connection. The name is looked up in the route
 * table, the arguments are parsed as JSON, and the route's listener is called directly on the
 * store. pushToStore() reports failures to its caller, while pushOrStop() ends the test program
 * with a message.
 */
#include "hub_push.h"

#include "hub_routes.h"

#include <QStringList>

namespace testsupport {

// The name is checked before the arguments, so an unknown method with broken JSON reports
// UnknownMethod.
PushResult pushToStore(Vantro15Store &store, std::string_view method, std::string_view arguments)
{
    const tabivo::hubroutes::Route *found = nullptr;
    for (const tabivo::hubroutes::Route &route : tabivo::hubroutes::kRoutes) {
        if (method == route.method) {
            found = &route;
            break;
        }
    }
    if (!found)
        return PushResult::UnknownMethod;

    // The parser owns the memory behind `root` and `array`, so it must outlive the listener call.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    tabivo::json::DomArray array;
    if (parser.parse(arguments.data(), arguments.size()).get(root) != simdjson::SUCCESS
        || root.get_array().get(array) != simdjson::SUCCESS)
        return PushResult::NotAnArray;
    (store.*(found->listener))(array);
    return PushResult::Delivered;
}

void pushOrStop(Vantro15Store &store, std::string_view method, std::string_view arguments)
{
    switch (pushToStore(store, method, arguments)) {
    case PushResult::Delivered: return;
    case PushResult::UnknownMethod:
        // A string_view need not end in a zero byte, so its length is passed along.
        qFatal("the store answers no server message named \"%.*s\"; it answers: %s", int(method.size()), method.data(),
               qPrintable(wireNames().join(QStringLiteral(", "))));
    case PushResult::NotAnArray:
        qFatal("the arguments of \"%.*s\" in this test are not a JSON array: %.*s", int(method.size()), method.data(),
               int(arguments.size()), arguments.data());
    }
}

void pushOrStop(Vantro15Store &store, std::string_view method, const QByteArray &arguments)
{
    pushOrStop(store, method, std::string_view(arguments.constData(), size_t(arguments.size())));
}

QStringList wireNames()
{
    QStringList names;
    for (const tabivo::hubroutes::Route &route : tabivo::hubroutes::kRoutes)
        names << QString::fromLatin1(route.method);
    return names;
}

} // namespace testsupport
