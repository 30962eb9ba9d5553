// The cart journal on disk: what it keeps per table, that an interrupted write leaves the last
// whole state, and that a file it cannot read is set aside without stopping anything.
#include "cart_journal.h"
#include "console_capture.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tabivo;

namespace {

// The fixed time has 250 ms in it, so a journal that stored whole seconds only would fail the
// comparison after a restart.
OrderEntry line(qint64 itemId, double quantity, const char *note = "")
{
    OrderEntry entry = OrderEntry::blank();
    entry.mMenuItemID = itemId;
    entry.mQuantity = quantity;
    entry.mNote = QString::fromUtf8(note);
    entry.mOpenOrderTime = QDateTime(QDate(2026, 12, 17), QTime(19, 30, 15, 250));
    return entry;
}

// A cart at an ordinary table: no take-away slot, nothing in doubt and no orders known before.
JournalCart cartAt(qint64 table, QList<OrderEntry> lines, qint64 orderId = 0)
{
    return JournalCart{CartPlace{table, std::nullopt}, orderId, std::move(lines), {}, {}};
}

} // namespace

class TestCartJournal : public QObject
{
    Q_OBJECT
private slots:
    void keepsEachTablesCartAcrossARestart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cart-journal.json"));
        {
            // The inner scope destroys this journal before the file is read again. There is no
            // sync() here, so both carts must be on disk by the time the destructor is done.
            CartJournal journal(path);
            journal.put(cartAt(5, {line(7, 1.0, "no onion"), line(9, 2.0)}));
            // Unlike the table's cart, this one fills the slot, inDoubt and knownBefore, so the
            // restart is checked for those too.
            JournalCart takeAway{CartPlace{-100, 3}, 0, {line(11, 1.0)}, {line(11, 1.0)}, {501, 502}};
            journal.put(takeAway);
        }
        CartJournal reread(path);
        QCOMPARE(reread.carts().size(), 2);
        const JournalCart *table = reread.find(CartPlace{5, std::nullopt});
        QVERIFY(table);
        QCOMPARE(table->lines.size(), 2);
        // Every field as the POS server would read it, the time to the millisecond.
        QCOMPARE(QString::fromStdString(table->lines[0].toJsonText()),
                 QString::fromStdString(line(7, 1.0, "no onion").toJsonText()));
        const JournalCart *slot = reread.find(CartPlace{-100, 3});
        QVERIFY(slot);
        QCOMPARE(slot->inDoubt.size(), 1);
        QCOMPARE(slot->knownBefore, (QSet<qint64>{501, 502}));
        // The slot is part of a cart's place: the same table id without slot 3 is another place
        // and finds nothing.
        QVERIFY(!reread.find(CartPlace{-100, std::nullopt}));
    }

    void anEmptyCartIsForgottenAndAMovedOrderLeavesItsOldTable()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cart-journal.json"));
        CartJournal journal(path);
        journal.put(cartAt(5, {line(7, 1.0)}, 40));
        journal.put(cartAt(6, {line(8, 1.0)}));
        // Order 40 now stands at table 9: its lines are kept there only.
        journal.put(cartAt(9, {line(7, 1.0)}, 40));
        // Table 5 was never cleared by a put of its own. Putting order 40 at table 9 is what
        // removed it, matched by order id.
        QVERIFY(!journal.find(CartPlace{5, std::nullopt}));
        QVERIFY(journal.find(CartPlace{9, std::nullopt}));
        // A cart without lines is removed even though it still names order 40.
        journal.put(cartAt(9, {}, 40));
        journal.put(cartAt(6, {}));
        QVERIFY(journal.carts().isEmpty());
        // The file is looked at only after sync(), which brings the disk up to the journal's
        // state.
        journal.sync();
        QVERIFY(!QFile::exists(path)); // nothing kept, no file
    }

    // A crash between writing the new state and putting it in place leaves the previous one.
    void anInterruptedWriteLeavesTheLastWholeState()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cart-journal.json"));
        {
            CartJournal journal(path);
            journal.put(cartAt(5, {line(7, 1.0), line(8, 1.0), line(9, 1.0)}));
            // Puts the three-line state on disk before the hook is set, so there is a whole
            // earlier state to fall back on.
            journal.sync();
            // Returning false ends a write just before the rename, standing in for the crash. The
            // hook stays set until the journal is destroyed, so the one-line cart cannot reach the
            // file by the destructor either.
            journal.setBeforeRenameHook([] { return false; });
            journal.put(cartAt(5, {line(7, 1.0)}));
        }
        CartJournal reread(path);
        // Three lines are the state from before the hook; one line would mean that the interrupted
        // write had replaced it.
        QCOMPARE(reread.find(CartPlace{5, std::nullopt})->lines.size(), 3);
    }

    // The rows fail at different depths: the JSON syntax, the root's type, the format number, a
    // field within a line and a field of the cart itself. One bad field is enough to set the whole
    // file aside.
    void anUnreadableFileIsSetAsideWithALine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("cut off") << QByteArray(R"({"format":1,"carts":[{"tableId":5,)");
        QTest::newRow("not an object") << QByteArray("[]");
        QTest::newRow("unknown format") << QByteArray(R"({"format":2,"carts":[]})");
        QTest::newRow("line of the wrong kind")
            << QByteArray(R"({"format":1,"carts":[{"tableId":5,"takeAwaySlot":null,"orderId":0,)"
                          R"("lines":[{"quantity":"2"}],"inDoubt":[],"knownBefore":[]}]})");
        QTest::newRow("table id as text")
            << QByteArray(R"({"format":1,"carts":[{"tableId":"5","takeAwaySlot":null,"orderId":0,)"
                          R"("lines":[],"inDoubt":[],"knownBefore":[]}]})");
    }
    void anUnreadableFileIsSetAsideWithALine()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cart-journal.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        // Has to exist before the journal, which reads the file and reports the failure while it
        // is being constructed.
        testsupport::ConsoleCapture console;
        CartJournal journal(path);
        QVERIFY(journal.carts().isEmpty());
        QCOMPARE(console.count(QStringLiteral("cart journal: ") + path + QStringLiteral(" is not readable")), 1);
        // The file is moved away under a new name, so its text is kept while the path is free for
        // the next write.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("cart-journal.json.unreadable-*")}).size(), 1);
        // The journal works on from empty.
        journal.put(cartAt(5, {line(7, 1.0)}));
        journal.sync();
        // A second journal reads the path while the first is still alive, so the cart found must
        // have been written by sync() and not by a destructor.
        QCOMPARE(CartJournal(path).carts().size(), 1);
    }
};

TABIVO_TEST_GUILESS_MAIN(TestCartJournal)
#include "tst_cart_journal.moc"
