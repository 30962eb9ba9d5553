// The cart rows' own head-and-tail diff beside the shared keyed patcher, on carts of 5, 30 and
// 200 lines with two modifiers each, for the changes a cart sees: one quantity, a line added, the
// first line removed (every later line's position changes), a merged line moved to the end and a
// refresh with nothing changed. Each change is patched by both models in the same round, a
// listener counting every signal as a view would receive them; figures are medians over the
// rounds in microseconds, with the ratio keyed / head-and-tail. For scale, the same table gives
// what the store's refresh does before any patching: reading the lines (`cartRowSources`).
#include "cart_rows.h"
#include "patched_list_model.h"
#include "vantro15store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using tabivo::cart::CartRow;

namespace {

constexpr int kRounds = 201;

CartRow line(int position, double qty)
{
    CartRow row;
    row.title = QStringLiteral("Dish number %1").arg(position + 1);
    row.subtitle = QStringLiteral("qty: %1     each:$%2").arg(qty, 0, 'f', 1).arg(5 + position % 7);
    row.leadingIcon = QStringLiteral("arrow_drop_down_circle");
    row.cartPosition = position;
    row.menuItemId = position + 1;
    row.description = row.title + QStringLiteral(", ") + row.subtitle;
    row.modifiers = {QVariantMap{{QStringLiteral("name"), QStringLiteral("Extra cheese")},
                                 {QStringLiteral("priceText"), QStringLiteral("2.0")},
                                 {QStringLiteral("isNote"), false}},
                     QVariantMap{{QStringLiteral("name"), QStringLiteral("No onion")},
                                 {QStringLiteral("priceText"), QString()},
                                 {QStringLiteral("isNote"), false}}};
    return row;
}

// The rows of a cart whose lines are `dishes` (dish numbers) at quantity 1, `qty` for one of them.
QList<CartRow> cart(const std::vector<int> &dishes, int changedAt = -1, double qty = 1)
{
    QList<CartRow> rows;
    for (int i = 0; i < int(dishes.size()); ++i) {
        CartRow row = line(dishes[i], i == changedAt ? qty : 1);
        row.cartPosition = i;
        rows << row;
    }
    return rows;
}

class RowsBase : public tabivo::PatchedListModel
{
public:
    QList<CartRow> rows;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex &index, int) const override { return rows.value(index.row()).title; }
    virtual void patch(const QList<CartRow> &next) = 0;
};

// The cart model's diff: unchanged start and end, the middle changed in place, grown or shrunk.
class HeadTailRows final : public RowsBase
{
public:
    void patch(const QList<CartRow> &next) override
    {
        const qsizetype before = rows.size();
        qsizetype head = 0;
        while (head < before && head < next.size() && rows[head] == next[head])
            ++head;
        qsizetype tail = 0;
        while (tail < before - head && tail < next.size() - head
               && rows[before - 1 - tail] == next[next.size() - 1 - tail])
            ++tail;
        const qsizetype oldMiddle = before - head - tail;
        const qsizetype newMiddle = next.size() - head - tail;
        const qsizetype common = std::min(oldMiddle, newMiddle);
        for (qsizetype i = head; i < head + common; ++i)
            rows[i] = next[i];
        if (common > 0)
            emit dataChanged(index(int(head)), index(int(head + common - 1)));
        if (newMiddle > oldMiddle) {
            beginInsertRows({}, int(head + common), int(head + newMiddle - 1));
            for (qsizetype i = head + common; i < head + newMiddle; ++i)
                rows.insert(i, next[i]);
            endInsertRows();
        } else if (oldMiddle > newMiddle) {
            beginRemoveRows({}, int(head + common), int(head + oldMiddle - 1));
            rows.remove(head + common, oldMiddle - common);
            endRemoveRows();
        }
        if (rows.size() != before)
            emit countChanged();
    }
};

// The shared patcher with the cart's key: a sent line's place among the sent lines, a cart
// line's position.
class KeyedRows final : public RowsBase
{
public:
    void patch(const QList<CartRow> &next) override
    {
        patchRows(rows, next, [](const CartRow &row) { return qint64(row.cartPosition); });
    }
};

struct Listener
{
    long signalsSeen = 0;
    void follow(QAbstractItemModel &model)
    {
        const auto count = [this] { ++signalsSeen; };
        QObject::connect(&model, &QAbstractItemModel::dataChanged, count);
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, count);
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, count);
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, count);
        QObject::connect(&model, &QAbstractItemModel::modelReset, count);
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Microseconds of one patch from `before` to `after`; the model is set back without signals.
double timePatch(RowsBase &model, const QList<CartRow> &before, const QList<CartRow> &after)
{
    model.rows = before;
    QElapsedTimer clock;
    clock.start();
    model.patch(after);
    const double us = clock.nsecsElapsed() / 1e3;
    if (model.rows != after)
        qFatal("the patched rows differ from the new list");
    return us;
}

// A store whose cart holds `lines` lines of distinct dishes with two modifiers each.
void fillStore(Vantro15Store &store, int lines)
{
    QByteArray items = "[[";
    for (int i = 1; i <= lines; ++i)
        items += QByteArray(i > 1 ? "," : "") + "{\"menuItemId\":" + QByteArray::number(i)
            + ",\"menuGroupId\":1,\"name\":\"Dish number " + QByteArray::number(i)
            + "\",\"price\":" + QByteArray::number(5 + i % 7) + ".0,\"position\":" + QByteArray::number(i) + "}";
    const auto push = [&store](void (Vantro15Store::*handler)(const tabivo::json::DomArray &), const QByteArray &text) {
        simdjson::dom::parser parser;
        simdjson::dom::element root = parser.parse(text.constData(), size_t(text.size()));
        (store.*handler)(root.get_array());
    };
    push(&Vantro15Store::listen_getMenuItems, items + "]]");
    push(
        &Vantro15Store::listen_getModifier,
        R"([[{"menuModifierId":1,"name":"Extra cheese","price":2.0},{"menuModifierId":2,"name":"No onion","price":0.0}]])");
    store.clearTable();
    for (int i = 0; i < lines; ++i) {
        store.setSelected_Modifiers(store.menuModifiers());
        store.addToCart(store.menuItems().at(i), 1.0);
    }
}

double timeSources(int lines)
{
    QTemporaryDir dir;
    Vantro15Store store(dir.filePath(QStringLiteral("tabivo.json")));
    fillStore(store, lines);
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        const QList<tabivo::cart::CartRowSource> sources = tabivo::cart::cartRowSources(store);
        times.push_back(clock.nsecsElapsed() / 1e3);
        if (sources.size() != lines)
            qFatal("the store's cart has %d lines, not %d", int(sources.size()), lines);
    }
    return median(times);
}

struct Change
{
    const char *name;
    std::function<QList<CartRow>(int lines)> after;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::vector<int> base;
    const std::vector<Change> changes{
        {"one quantity", [&](int n) { return cart(base, n / 2, 3); }},
        {"line added",
         [&](int n) {
             std::vector<int> dishes = base;
             dishes.push_back(n);
             return cart(dishes);
         }},
        {"first line removed", [&](int) { return cart(std::vector<int>(base.begin() + 1, base.end())); }},
        {"merged line to end",
         [&](int n) {
             std::vector<int> dishes = base;
             std::rotate(dishes.begin() + n / 3, dishes.begin() + n / 3 + 1, dishes.end());
             return cart(dishes, n - 1, 2);
         }},
        {"nothing changed", [&](int) { return cart(base); }},
    };
    std::printf("cart patch, median of %d rounds, microseconds; ratio = keyed / head-and-tail\n", kRounds);
    std::printf("%6s  %-20s %12s %9s %7s %10s %14s\n", "lines", "change", "head-and-tail", "keyed", "ratio", "signals",
                "keyed/sources");
    for (const int lines : {5, 30, 200}) {
        base.clear();
        for (int i = 0; i < lines; ++i)
            base.push_back(i);
        const QList<CartRow> before = cart(base);
        const double sources = timeSources(lines);
        for (const Change &change : changes) {
            const QList<CartRow> after = change.after(lines);
            HeadTailRows headTail;
            KeyedRows keyed;
            Listener headTailView, keyedView;
            headTailView.follow(headTail);
            keyedView.follow(keyed);
            std::vector<double> headTailTimes, keyedTimes;
            for (int round = 0; round < kRounds; ++round) {
                // Alternate which goes first, so neither gains from a warmer cache.
                if (round % 2) {
                    headTailTimes.push_back(timePatch(headTail, before, after));
                    keyedTimes.push_back(timePatch(keyed, before, after));
                } else {
                    keyedTimes.push_back(timePatch(keyed, before, after));
                    headTailTimes.push_back(timePatch(headTail, before, after));
                }
            }
            const double a = median(headTailTimes);
            const double b = median(keyedTimes);
            std::printf("%6d  %-20s %12.2f %9.2f %6.2fx %4ld/%-5ld %13.2fx\n", lines, change.name, a, b, b / a,
                        headTailView.signalsSeen / kRounds, keyedView.signalsSeen / kRounds, b / sources);
        }
        std::printf("%6d  %-20s %12.2f\n", lines, "(reading the lines)", sources);
    }
    return 0;
}
