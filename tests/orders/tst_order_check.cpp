// Whether the lines of a send without an answer are on the POS server: a table of cases over the
// comparison, including the same dish ordered by another device meanwhile.
#include "order_check.h"
#include "order_fixtures.h"

#include <QTest>

using namespace tabivo;
using namespace tabivo::sending;

Q_DECLARE_METATYPE(QList<tabivo::OrderEntry>)
Q_DECLARE_METATYPE(QSet<qint64>)

namespace {

QDateTime at(int msecs)
{
    return QDateTime(QDate(2026, 12, 17), QTime(19, 0).addMSecs(msecs));
}

// A line as this device put it in the cart (entered at `msecs`).
OrderEntry ours(qint64 itemId, double quantity, int msecs, std::initializer_list<fixtures::Slot> modifiers = {})
{
    OrderEntry line = fixtures::line(itemId, quantity, modifiers);
    line.mOpenOrderTime = at(msecs);
    return line;
}

// The same line as the POS server holds it: read back from its map form, with the server's id.
OrderEntry onPos(const OrderEntry &line, qint64 entryId)
{
    OrderEntry held = OrderEntry::fromJson(line.toMap());
    held.mOrderEntryID = entryId;
    held.mOrderID = 40;
    return held;
}

OrderEntry withNote(OrderEntry line, const char *note)
{
    line.mNote = QString::fromUtf8(note);
    return line;
}

OrderEntry withoutTime(OrderEntry line)
{
    line.mOpenOrderTime = defaultDateTime();
    return line;
}

} // namespace

class TestOrderCheck : public QObject
{
    Q_OBJECT
private slots:
    void findOnPos_data()
    {
        QTest::addColumn<QList<OrderEntry>>("sent");
        QTest::addColumn<QList<OrderEntry>>("pos");
        QTest::addColumn<QSet<qint64>>("knownBefore");
        QTest::addColumn<int>("found");

        const OrderEntry steak = ours(7, 1, 0, {{31, "Medium", 0.0}, {40, "Fries", 0.0}});
        const OrderEntry cola = ours(9, 2, 5, {{-1, "no ice", 0.0}});
        QTest::newRow("both lines taken")
            << QList{steak, cola} << QList{onPos(steak, 501), onPos(cola, 502)} << QSet<qint64>{} << 2;
        QTest::newRow("nothing taken") << QList{steak, cola} << QList<OrderEntry>{} << QSet<qint64>{} << 0;
        QTest::newRow("other quantity") << QList{cola} << QList{onPos(ours(9, 1, 5, {{-1, "no ice", 0.0}}), 502)}
                                        << QSet<qint64>{} << 0;
        QTest::newRow("other modifier") << QList{steak}
                                        << QList{onPos(ours(7, 1, 0, {{32, "Rare", 0.0}, {40, "Fries", 0.0}}), 501)}
                                        << QSet<qint64>{} << 0;
        QTest::newRow("other note") << QList{withNote(cola, "cold")} << QList{onPos(withNote(cola, "warm"), 502)}
                                    << QSet<qint64>{} << 0;
        QTest::newRow("held before the send") << QList{cola} << QList{onPos(cola, 502)} << QSet<qint64>{502} << 0;
        // Another device ordered the same cola at the same table meanwhile: its cart time differs.
        QTest::newRow("same dish from another device")
            << QList{cola} << QList{onPos(ours(9, 2, 900, {{-1, "no ice", 0.0}}), 777)} << QSet<qint64>{} << 0;
        // A POS server that keeps no cart times: the dish, quantity, modifiers and note decide.
        QTest::newRow("server keeps no times")
            << QList{cola} << QList{withoutTime(onPos(cola, 502))} << QSet<qint64>{} << 1;
        // Each POS entry stands for one line only.
        QTest::newRow("one entry, two equal lines") << QList{withoutTime(cola), withoutTime(cola)}
                                                    << QList{withoutTime(onPos(cola, 502))} << QSet<qint64>{} << 1;
    }
    void findOnPos()
    {
        QFETCH(QList<OrderEntry>, sent);
        QFETCH(QList<OrderEntry>, pos);
        QFETCH(QSet<qint64>, knownBefore);
        QFETCH(int, found);
        const CheckResult result = sending::findOnPos(sent, pos, knownBefore);
        QCOMPARE(result.found.size(), found);
        QCOMPARE(result.missing.size(), sent.size() - found);
    }
};

QTEST_GUILESS_MAIN(TestOrderCheck)
#include "tst_order_check.moc"
