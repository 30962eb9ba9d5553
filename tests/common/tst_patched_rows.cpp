// The keyed row patcher: for each change of a list, the signals a view sees rebuild exactly the new
// list from the old one, with as few changes as the case needs and never a reset.
#include "patched_list_model.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

// Replays a model's signals into an independent copy of its rows and compares that copy with the
// new list. Strings such as "1:a 2:b" become the old and new Row lists, and Model hands its own
// list to `patchRows` together with a key function. The old list must be set before the tester and
// ViewCopy are built, and both must exist before the patch, since ViewCopy reads the rows once and
// then follows signals. Fixed cases also count the signals, random pairs check the result, and the
// last slots cover roles and the row count.
struct Row
{
    qint64 key = 0;
    QString text;
    // Compares key and text, so comparing whole lists also catches a row with the right key and a
    // stale text.
    bool operator==(const Row &) const = default;
};

// Rows written "key:text" apart by spaces ("1:a 2:b"); a bare key has an empty text.
QList<Row> rows(const QString &written)
{
    QList<Row> list;
    for (const QString &part : written.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList pieces = part.split(u':');
        // `value(1)` gives an empty string when there is no colon, where indexing would be out of
        // range. A key that is not a number silently becomes 0.
        list.append({pieces[0].toLongLong(), pieces.value(1)});
    }
    return list;
}

class Model : public tabivo::PatchedListModel
{
public:
    QList<Row> list;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(list.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // ViewCopy reads through here from inside the signal handlers, so the list must already
        // hold the new rows when a signal goes out.
        const Row &row = list.at(index.row());
        return QStringLiteral("%1:%2").arg(row.key).arg(row.text);
    }
    void patch(QList<Row> next)
    {
        // Only the key pairs old rows with new ones: "2:b" becoming "2:B" is one changed row, not
        // a removal and an insertion.
        patchRows(list, std::move(next), [](const Row &row) { return row.key; });
    }
    // A changed row reports the display role when its text became upper case, else the user role.
    void patchWithRoles(QList<Row> next)
    {
        patchRows(
            list, std::move(next), [](const Row &row) { return row.key; },
            [](const Row &, const Row &after) {
                // Text without letters, empty text included, equals its own upper case and so
                // reports the display role.
                return QList<int>{after.text == after.text.toUpper() ? int(Qt::DisplayRole) : int(Qt::UserRole)};
            });
    }
};

// What a view holds: the rows as it last read them, changed only by the model's signals.
struct ViewCopy
{
    QStringList shown;
    int inserts = 0, removes = 0, moves = 0, changes = 0, resets = 0;

    // The handlers capture `this` and have no context object, so they stay connected for the
    // model's lifetime. A ViewCopy must stay at its address for as long as the model can signal.
    explicit ViewCopy(Model &model)
    {
        const auto readAll = [this, &model] {
            shown.clear();
            for (int i = 0; i < model.rowCount(); ++i)
                shown << model.index(i).data().toString();
        };
        readAll();
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this, &model](const QModelIndex &, int first, int last) {
                             ++inserts;
                             // Going upwards puts each row at its final place: for 1 and 2
                             // inserted before "3 4", index 0 gives "1 3 4" and index 1 gives "1 2
                             // 3 4".
                             for (int i = first; i <= last; ++i)
                                 shown.insert(i, model.index(i).data().toString());
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
            ++removes;
            shown.remove(first, last - first + 1);
        });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                         [this](const QModelIndex &, int first, int, const QModelIndex &, int to) {
                             ++moves;
                             // Takes one row and ignores the end of the moved range, so a move of
                             // several rows in one signal would leave the copy wrong and fail the
                             // test.
                             const QString row = shown.takeAt(first);
                             // Qt numbers the target row as it was before the move. Moving row 1
                             // of "1 2 3 4" to 4 leaves "1 3 4" after the take, so the row goes in
                             // at 3; a move towards the front needs no correction.
                             shown.insert(to > first ? to - 1 : to, row);
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this, &model](const QModelIndex &from, const QModelIndex &to) {
                             ++changes;
                             for (int i = from.row(); i <= to.row(); ++i)
                                 shown[i] = model.index(i).data().toString();
                         });
        // `readAll` is captured by value because the local lambda ends with the constructor.
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this, readAll] {
            ++resets;
            readAll();
        });
    }
};

} // namespace

class TestPatchedRows : public QObject
{
    Q_OBJECT
private slots:
    void patch_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // inserts, removes, moves, changes, resets
        QTest::addColumn<QList<int>>("signals_");
        QTest::newRow("nothing changes") << "1:a 2:b"
                                         << "1:a 2:b" << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("an empty model stays empty") << ""
                                                    << "" << QList<int>{0, 0, 0, 0, 0};
        QTest::newRow("from empty: one run, no reset") << ""
                                                       << "1 2 3" << QList<int>{1, 0, 0, 0, 0};
        QTest::newRow("to empty: one run") << "1 2 3"
                                           << "" << QList<int>{0, 1, 0, 0, 0};
        QTest::newRow("insert at the front") << "2 3 4"
                                             << "1 2 3 4" << QList<int>{1, 0, 0, 0, 0};
        QTest::newRow("a run inserted at the front") << "3 4"
                                                     << "1 2 3 4" << QList<int>{1, 0, 0, 0, 0};
        // Both old rows change, and as neighbours they share one change signal.
        QTest::newRow("insert at the front of rows that all changed") << "1:a 2:b"
                                                                      << "0 1:A 2:B" << QList<int>{1, 0, 0, 1, 0};
        QTest::newRow("insert in the middle and at the end") << "1 3"
                                                             << "1 2 3 4" << QList<int>{2, 0, 0, 0, 0};
        QTest::newRow("remove the head") << "1 2 3"
                                         << "2 3" << QList<int>{0, 1, 0, 0, 0};
        QTest::newRow("removed in two runs") << "1 2 3 4 5"
                                             << "3" << QList<int>{0, 2, 0, 0, 0};
        // Moving row 2 to the end takes one move; bringing 3 and 4 forward instead would take two.
        QTest::newRow("one row pushed again goes to the end") << "1 2 3 4"
                                                              << "1 3 4 2" << QList<int>{0, 0, 1, 0, 0};
        QTest::newRow("the last row comes to the front") << "1 2 3 4"
                                                         << "4 1 2 3" << QList<int>{0, 0, 1, 0, 0};
        QTest::newRow("a move between unchanged ends") << "1 2 3 4 5"
                                                       << "1 4 2 3 5" << QList<int>{0, 0, 1, 0, 0};
        // No two rows keep their relative order, so just one can stay put and the other three must
        // move.
        QTest::newRow("reversed") << "1 2 3 4"
                                  << "4 3 2 1" << QList<int>{0, 0, 3, 0, 0};
        QTest::newRow("a value changes in place") << "1:a 2:b 3:c"
                                                  << "1:a 2:B 3:c" << QList<int>{0, 0, 0, 1, 0};
        QTest::newRow("changes apart are told apart") << "1:a 2:b 3:c"
                                                      << "1:A 2:b 3:C" << QList<int>{0, 0, 0, 2, 0};
        // Rows 2 and 4 go in two runs because 3 stands between them; of the remaining "1 3" one
        // row moves, 5 is inserted, and 1 changes its text.
        QTest::newRow("removed, moved, inserted and changed at once") << "1:a 2:b 3:c 4:d"
                                                                      << "3:c 5:e 1:A" << QList<int>{1, 2, 1, 1, 0};
        // Repeated keys (rows without an id of their own share one) are matched in their order.
        QTest::newRow("a repeated key added at the end") << "1 2"
                                                         << "1 2 2" << QList<int>{1, 0, 0, 0, 0};
        QTest::newRow("a repeated key in the old list removed") << "1 1 2"
                                                                << "1 2" << QList<int>{0, 1, 0, 0, 0};
        // Pairing equal keys purely by position would turn b into c and then drop the last row, a
        // change and a removal. The single removal expected here needs c to be recognised as the
        // same row.
        QTest::newRow("keyless rows: one removed in the middle") << "0:a 0:b 0:c"
                                                                 << "0:a 0:c" << QList<int>{0, 1, 0, 0, 0};
        QTest::newRow("keyless rows: one changed, one added") << "0:a 0:b"
                                                              << "0:a 0:B 0:c" << QList<int>{1, 0, 0, 1, 0};
        QTest::newRow("a repeated key moves with its order") << "1:a 1:b 2"
                                                             << "1:a 2 1:b" << QList<int>{0, 0, 1, 0, 0};
        // The equal keys stay paired in their order, so this is two neighbouring changed texts
        // under one signal, not a move.
        QTest::newRow("repeated keys swap their values") << "1:a 1:b"
                                                         << "1:b 1:a" << QList<int>{0, 0, 0, 1, 0};
    }
    void patch()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        // `signals` is a macro in Qt's headers, hence the underscore; the name must match the
        // column's exactly.
        QFETCH(QList<int>, signals_);
        Model model;
        model.list = rows(before);
        // Checks the model's consistency on every signal and reports a breach as a failure of the
        // running test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ViewCopy view(model);
        model.patch(rows(after));

        // A correct final list does not prove correct signals, so the list and the view's copy are
        // compared separately.
        QCOMPARE(model.list, rows(after));
        QStringList expected;
        for (const Row &row : rows(after))
            expected << QStringLiteral("%1:%2").arg(row.key).arg(row.text);
        QCOMPARE(view.shown, expected);
        QCOMPARE((QList<int>{view.inserts, view.removes, view.moves, view.changes, view.resets}), signals_);
    }

    // Lists drawn from few keys and values, so that repeats, moves and unchanged ends all come up:
    // whatever the change, a view that follows the signals holds the new list.
    void anyChangeIsFollowedByTheView()
    {
        // The fixed seed draws the same pairs in each run, so a failure can be repeated.
        QRandomGenerator random(31);
        const auto draw = [&random] {
            QStringList parts;
            // Draws 0 to 6 rows with keys 0 to 3, so a list of five or more must repeat a key.
            for (int i = int(random.bounded(7)); i > 0; --i)
                parts << QStringLiteral("%1:%2").arg(random.bounded(4)).arg(QChar(u'a' + random.bounded(3)));
            return parts.join(u' ');
        };
        for (int round = 0; round < 2000; ++round) {
            const QString before = draw();
            const QString after = draw();
            Model model;
            model.list = rows(before);
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            ViewCopy view(model);
            model.patch(rows(after));
            // `draw` always writes both key and text, the form `data` returns, so the drawn string
            // can be compared without parsing.
            QVERIFY2(view.shown == after.split(u' ', Qt::SkipEmptyParts), qPrintable(before + " -> " + after));
            QCOMPARE(view.resets, 0);
        }
    }

    // Neighbouring changed rows share a signal only when the same roles changed.
    void changedRolesKeepTheirOwnSignal()
    {
        Model model;
        model.list = rows("1:a 2:b 3:c 4:d");
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.patchWithRoles(rows("1:A 2:B 3:x 4:d"));
        // Rows 0 and 1 become upper case and share a display-role signal; row 2 becomes "x", a
        // user-role change, and needs its own although it is adjacent. Row 3 is unchanged.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[0].at(0).toModelIndex().row(), 0);
        QCOMPARE(changed[0].at(1).toModelIndex().row(), 1);
        QCOMPARE(changed[0].at(2).value<QList<int>>(), QList<int>{Qt::DisplayRole});
        QCOMPARE(changed[1].at(0).toModelIndex().row(), 2);
        QCOMPARE(changed[1].at(1).toModelIndex().row(), 2);
        QCOMPARE(changed[1].at(2).value<QList<int>>(), QList<int>{Qt::UserRole});
    }

    void countChangesOnlyWithTheNumberOfRows()
    {
        Model model;
        model.list = rows("1 2");
        int counted = 0;
        QObject::connect(&model, &tabivo::PatchedListModel::countChanged, [&counted] { ++counted; });
        // A swap moves rows but leaves two of them, so no count signal may come; the next patch
        // starts from "2 1" and adds one row.
        model.patch(rows("2 1"));
        QCOMPARE(counted, 0);
        model.patch(rows("2 1 3"));
        QCOMPARE(counted, 1);
    }
};

QTEST_GUILESS_MAIN(TestPatchedRows)
#include "tst_patched_rows.moc"
