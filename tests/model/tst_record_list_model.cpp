// The QML list model over a store record list: role names from the record's fields, and rows
// patched by record id rather than reset.
#include "menu_item.h"
#include "record_list_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace tabivo;
using tabivo::models::RecordListModel;

namespace {

MenuItem item(qint64 id, const char *name)
{
    return MenuItem{.mMenuItemID = id, .mName = QString::fromLatin1(name)};
}

} // namespace

// The model gets a callable that returns a reference to a list local to the test, so that list is
// declared first and outlives the model.
class TestRecordListModel : public QObject
{
    Q_OBJECT

private slots:
    void rolesAndData();
    void changes_data();
    void changes();
};

void TestRecordListModel::rolesAndData()
{
    QList<MenuItem> list{item(1, "Soup"), MenuItem{.mMenuItemID = 2, .mPrice = 4.5}};
    // The return type is spelled out because a lambda with a deduced one would return a copy of
    // the list, not a reference to it.
    RecordListModel<MenuItem> model([&list]() -> const QList<MenuItem> & { return list; });
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.size(), MenuItem::fieldNames().size());
    // QHash::key() searches by value and gives 0, which is Qt::DisplayRole, for a name that is not
    // there.
    const int nameRole = roles.key("mName");
    const int priceRole = roles.key("mPrice");
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0), nameRole), QVariant(QStringLiteral("Soup")));
    QVERIFY(!model.data(model.index(0), priceRole).isValid()); // empty price: undefined in QML
    QCOMPARE(model.data(model.index(1), priceRole), QVariant(4.5));
    // A flag that was never set still gives a valid false, unlike the empty price above.
    QCOMPARE(model.data(model.index(1), roles.key("mPrinter12")), QVariant(false));
    QCOMPARE(model.get(0).value(QStringLiteral("mMenuItemID")), QVariant(qint64(1)));
    QVERIFY(model.get(5).isEmpty());
}

// Each row: the list before, the list after, and which notification the model must give.
void TestRecordListModel::changes_data()
{
    QTest::addColumn<QList<MenuItem>>("before");
    QTest::addColumn<QList<MenuItem>>("after");
    // Holds the notifications in the order they arrive, joined by commas; an empty text means none
    // at all.
    QTest::addColumn<QString>("expected");
    const QList<MenuItem> abc{item(1, "a"), item(2, "b"), item(3, "c")};
    QTest::newRow("one row changed") << abc << QList<MenuItem>{item(1, "a"), item(2, "B"), item(3, "c")} << "changed 1";
    QTest::newRow("nothing changed") << abc << abc << "";
    QTest::newRow("appended") << abc << (abc + QList<MenuItem>{item(4, "d"), item(5, "e")}) << "inserted 3-4";
    QTest::newRow("first removed") << abc << QList<MenuItem>{item(2, "b"), item(3, "c")} << "removed 0";
    QTest::newRow("last removed") << abc << QList<MenuItem>{item(1, "a"), item(2, "b")} << "removed 2";
    QTest::newRow("emptied") << abc << QList<MenuItem>{} << "removed 0-2";
    QTest::newRow("from empty") << QList<MenuItem>{} << abc << "inserted 0-2";
    QTest::newRow("inserted in front") << abc << (QList<MenuItem>{item(0, "z")} + abc) << "inserted 0-0";
    // Rows 0 and 2 do not adjoin, so two removals are due, the higher row first. With row 0 gone
    // first, "c" would sit at row 1 and the second notice would read "removed 1".
    QTest::newRow("two removed") << abc << QList<MenuItem>{item(2, "b")} << "removed 2,removed 0";
    QTest::newRow("last moved to the front")
        << abc << QList<MenuItem>{item(3, "c"), item(1, "a"), item(2, "b")} << "moved 2 to 0";
    // The name stays "b" but the id goes from 2 to 9, so this counts as a different record, not as
    // an edit of row 1.
    QTest::newRow("another record in a row's place")
        << abc << QList<MenuItem>{item(1, "a"), item(9, "b"), item(3, "c")} << "removed 1,inserted 1-1";
    // Records without an id (cart lines not yet sent) are matched in their order.
    const auto unsavedItem = [](const char *name) { return MenuItem{.mName = QString::fromLatin1(name)}; };
    const QList<MenuItem> unsaved{unsavedItem("x"), unsavedItem("y"), unsavedItem("z")};
    // Pairing purely by position would report row 1 as changed and row 2 as removed; dropping "y"
    // must give a single removal.
    QTest::newRow("one of the records without id removed")
        << unsaved << QList<MenuItem>{unsaved[0], unsaved[2]} << "removed 1";
    QTest::newRow("a record without id edited")
        << unsaved << QList<MenuItem>{unsaved[0], unsavedItem("Y"), unsaved[2]} << "changed 1";
}

void TestRecordListModel::changes()
{
    QFETCH(QList<MenuItem>, before);
    QFETCH(QList<MenuItem>, after);
    QFETCH(QString, expected);
    QList<MenuItem> list = before;
    RecordListModel<MenuItem> model([&list]() -> const QList<MenuItem> & { return list; });
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList seen;
    connect(&model, &QAbstractItemModel::dataChanged, this, [&](const QModelIndex &from, const QModelIndex &to) {
        seen << (from.row() == to.row() ? QStringLiteral("changed %1").arg(from.row())
                                        : QStringLiteral("changed %1-%2").arg(from.row()).arg(to.row()));
    });
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&](const QModelIndex &, int first, int last) {
        seen << QStringLiteral("inserted %1-%2").arg(first).arg(last);
    });
    connect(&model, &QAbstractItemModel::rowsRemoved, this, [&](const QModelIndex &, int first, int last) {
        seen << (first == last ? QStringLiteral("removed %1").arg(first)
                               : QStringLiteral("removed %1-%2").arg(first).arg(last));
    });
    // Only the first moved row and the destination are recorded; Qt gives the destination in row
    // numbers from before the move.
    connect(&model, &QAbstractItemModel::rowsMoved, this,
            [&](const QModelIndex &, int first, int, const QModelIndex &, int to) {
                seen << QStringLiteral("moved %1 to %2").arg(first).arg(to);
            });
    // No data row expects "reset", so a model that rebuilds itself instead of patching its rows
    // fails the comparison.
    connect(&model, &QAbstractItemModel::modelReset, this, [&] { seen << QStringLiteral("reset"); });
    QSignalSpy counts(&model, &models::RecordListModelBase::countChanged);

    list = after;
    model.refresh();
    QCOMPARE(seen.join(u','), expected);
    // countChanged is due once per refresh, not once per removal: "two removed" goes from 3 rows
    // to 1 with two removals and one signal, and a change that keeps the size gives none.
    QCOMPARE(counts.size(), before.size() == after.size() ? 0 : 1);
    QCOMPARE(model.rowCount(), after.size());
    // The right signals could still leave stale rows, so each row's content is compared too.
    for (int row = 0; row < after.size(); ++row)
        QCOMPARE(model.get(row), models::recordToVariantMap(after[row]));
}

QTEST_GUILESS_MAIN(TestRecordListModel)
#include "tst_record_list_model.moc"
