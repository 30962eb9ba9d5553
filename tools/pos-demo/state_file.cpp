/*
 * Saves a PosState as JSON text and rebuilds one from it. save skips the disk when the text has
 * not changed; load reads the lists through parseRestaurant and then picks up the counters and the
 * kitchen flag, and restoredState turns the result into a live state.
 */
#include "state_file.h"

#include "record_fields.h"

#include <json_dom.h>

#include <QFile>
#include <QSaveFile>

namespace tabivo::posdemo {
namespace {

json::Value countersJson(const PosState::Counters &counters)
{
    return json::Object{{"nextOrderId", counters.nextOrderId},
                        {"nextEntryId", counters.nextEntryId},
                        {"nextOrderNumber", counters.nextOrderNumber}};
}

PosState::Counters countersFrom(const json::Value *saved)
{
    // Zeros are harmless, since continueFrom never lowers a counter.
    if (!saved)
        return {};
    return {intField(*saved, "nextOrderId", 0), intField(*saved, "nextEntryId", 0),
            intField(*saved, "nextOrderNumber", 0)};
}

std::string stateText(const PosState &state)
{
    const RestaurantData &data = state.data();
    // The keys and the nesting under "orders" must match what parseRestaurant reads, or a saved
    // file will not load again.
    const json::Value root = json::Object{
        {"storeSetting", data.storeSetting},
        {"employees", data.employees},
        {"tableGroups", data.tableGroups},
        {"tables", data.tables},
        {"menuGroups", data.menuGroups},
        {"menuItems", data.menuItems},
        {"modifiers", data.modifiers},
        {"requiredModifiers", data.requiredModifiers},
        {"bestSellerGroups", data.bestSellerGroups},
        {"bestSellers", data.bestSellers},
        {"orders", json::Object{{"headers", data.orderHeaders}, {"entries", data.orderEntries}}},
        {"counters", countersJson(state.counters())},
        {"kitchenClosed", state.kitchenClosed()},
    };
    return json::write(root);
}

} // namespace

std::optional<SavedState> StateFile::load(QString *error) const
{
    // Cleared first, because an empty error is how the caller tells a missing file from a bad one.
    error->clear();
    if (!QFile::exists(m_path))
        return std::nullopt;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read state file %1: %2").arg(m_path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    std::optional<RestaurantData> data = parseRestaurant(text, error);
    if (!data) {
        *error = QStringLiteral("state file %1: %2").arg(m_path, *error);
        return std::nullopt;
    }
    // Parsed again because RestaurantData has no place for these two members. The same text has
    // just parsed as an object, so the result is used without a check.
    const std::optional<json::Value> root = json::parse(text);
    SavedState saved{std::move(*data), countersFrom(root->find("counters")), boolField(*root, "kitchenClosed")};
    return saved;
}

bool StateFile::save(const PosState &state, QString *error)
{
    std::string text = stateText(state);
    // m_written starts empty, so the first save after a start writes the file.
    if (text == m_written)
        return true;
    QSaveFile file(m_path);
    // The old file is replaced only by commit; a failed open or short write stops before it.
    const bool written = file.open(QIODevice::WriteOnly)
        && file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit();
    if (!written) {
        *error = QStringLiteral("cannot write state file %1: %2").arg(m_path, file.errorString());
        return false;
    }
    // Remembered only after a successful commit, so a failed save is tried again next time.
    m_written = std::move(text);
    return true;
}

PosState restoredState(SavedState saved)
{
    PosState state(std::move(saved.data));
    // Must follow construction, which counts only from open orders: with 1004 the highest of them
    // and 1010 saved, the next orderId goes from 1005 to 1010.
    state.continueFrom(saved.counters);
    state.setKitchenClosed(saved.kitchenClosed);
    return state;
}

} // namespace tabivo::posdemo
