/*
 * Turns the text of a data file into a RestaurantData, or into one error line. loadRestaurant
 * reads the file and passes its text to parseRestaurant, which requires the store setting and each
 * list, then takes the optional orders and fills in their missing keys. Root keys it does not ask
 * for are ignored, which lets StateFile add its own to the same format.
 */
#include "restaurant_data.h"

#include "order_codec.h"

#include <json_dom.h>

#include <QFile>

namespace tabivo::posdemo {
namespace {

bool takeArray(const json::Value &root, const char *key, json::Array &out, QString *error)
{
    const json::Value *value = root.find(key);
    if (!value || !value->isArray()) {
        *error = QStringLiteral("data file: \"%1\" must be an array").arg(QLatin1String(key));
        return false;
    }
    // The records are checked before the copy, so a failure leaves `out` untouched.
    for (const json::Value &record : value->toArray()) {
        if (!record.isObject()) {
            *error = QStringLiteral("data file: \"%1\" holds a non-object").arg(QLatin1String(key));
            return false;
        }
    }
    out = value->toArray();
    return true;
}

// Orders in the file list only the keys that matter; clients get every key of the records.
bool completeOrders(RestaurantData &data, QString *error)
{
    // Completing a record can throw MethodError; it is caught here so that callers see only the
    // false-and-error convention. Records completed before the failure stay changed, but
    // parseRestaurant then drops the whole data object.
    try {
        for (json::Value &header : data.orderHeaders)
            header = completeOrderHeader(header);
        for (json::Value &entry : data.orderEntries)
            entry = completeOrderEntry(entry);
    } catch (const MethodError &failure) {
        *error = QStringLiteral("data file: %1").arg(QString::fromUtf8(failure.what()));
        return false;
    }
    return true;
}

bool takeOrders(const json::Value &root, RestaurantData &data, QString *error)
{
    const json::Value *orders = root.find("orders");
    // A file without orders is valid and starts with none; once the key is present, both of its
    // arrays are required.
    if (!orders)
        return true;
    if (!orders->isObject()) {
        *error = QStringLiteral("data file: \"orders\" must be an object");
        return false;
    }
    // Completion runs last because it works on the two lists just taken.
    return takeArray(*orders, "headers", data.orderHeaders, error)
        && takeArray(*orders, "entries", data.orderEntries, error) && completeOrders(data, error);
}

} // namespace

std::optional<RestaurantData> parseRestaurant(std::string_view text, QString *error)
{
    std::string parseError;
    std::optional<json::Value> root = json::parse(text, &parseError);
    // The parser's message stays empty when the text is valid JSON but its root is, say, an array.
    if (!root || !root->isObject()) {
        *error = QStringLiteral("data file is not a JSON object: %1").arg(QString::fromStdString(parseError));
        return std::nullopt;
    }
    RestaurantData data;
    const json::Value *setting = root->find("storeSetting");
    if (!setting || !setting->isObject()) {
        *error = QStringLiteral("data file: \"storeSetting\" must be an object");
        return std::nullopt;
    }
    data.storeSetting = *setting;
    // The chain stops at the first failure, so `error` names that list and no later call
    // overwrites it.
    const bool ok = takeArray(*root, "employees", data.employees, error)
        && takeArray(*root, "tableGroups", data.tableGroups, error) && takeArray(*root, "tables", data.tables, error)
        && takeArray(*root, "menuGroups", data.menuGroups, error)
        && takeArray(*root, "menuItems", data.menuItems, error) && takeArray(*root, "modifiers", data.modifiers, error)
        && takeArray(*root, "requiredModifiers", data.requiredModifiers, error)
        && takeArray(*root, "bestSellerGroups", data.bestSellerGroups, error)
        && takeArray(*root, "bestSellers", data.bestSellers, error) && takeOrders(*root, data, error);
    if (!ok)
        return std::nullopt;
    return data;
}

std::optional<RestaurantData> loadRestaurant(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read data file %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray text = file.readAll();
    // The view only borrows the bytes, so `text` must live until the parse returns.
    return parseRestaurant(std::string_view(text.constData(), std::size_t(text.size())), error);
}

QString defaultDataFile()
{
    // The leading colon marks a Qt resource path, which QFile opens like a file on disk.
    return QStringLiteral(":/posdemo/restaurant.json");
}

} // namespace tabivo::posdemo
