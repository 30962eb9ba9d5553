// The screen audit's own rules: the contrast figure it compares with WCAG's limits, and the
// allow-list that decides which findings stay.
#include "audit_allow_list.h"
#include "contrast.h"

#include <QTest>

// Both rules are checked on literal values alone, with no application object, so the plain QtTest
// main without an event loop is enough.
class TestAuditRules : public QObject
{
    Q_OBJECT
private slots:
    void contrastFollowsWcag_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("behind");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor("#777777") << QColor("#777777") << 1.0;
        QTest::newRow("mid grey on white") << QColor("#767676") << QColor(Qt::white) << 4.54;
        QTest::newRow("white on Material pink") << QColor(Qt::white) << QColor("#E91E63") << 4.35;
        // The same pair as the mid grey row, swapped: the lighter colour has to be found by
        // luminance, not by which argument it is.
        QTest::newRow("order does not matter") << QColor(Qt::white) << QColor("#767676") << 4.54;
    }
    void contrastFollowsWcag()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, behind);
        QFETCH(double, ratio);
        // The expected figures carry two decimals, so both sides are compared as whole hundredths:
        // 4.54 becomes 454, and a computed 4.542 rounds to the same number.
        QCOMPARE(qRound(audit::contrastRatio(text, behind) * 100), qRound(ratio * 100));
    }

    void aFaintTextIsBlendedWithWhatIsBehindIt()
    {
        // Black at 38 % on white draws #9E9E9E, the Material hint colour.
        const QColor drawn = audit::blend(Qt::black, 0.38, Qt::white);
        // Black adds nothing and white gives 0.62 * 255 = 158.1, which rounds to 158, or 0x9E.
        QCOMPARE(drawn.red(), 158);
        QVERIFY(audit::contrastRatio(drawn, Qt::white) < 3.0);
    }

    void theAllowListNeedsAReasonAndMatchesByGlob()
    {
        // A line's fields are kind, device, theme, page, item and reason. A Finding lists its page
        // before its device and theme, so the two orders must not be mixed up.
        const audit::AllowList list = audit::AllowList::parse(
            QStringLiteral("# comment\n"
                           "touch-size | * | * | kitchen-* | orderTile_*/stateMark | drawn at the size the tile gives\n"
                           "contrast | phone | dark | cart-lines | \"Send\" |\n"
                           "overlap | tablet | light | start\n"));
        QCOMPARE(list.errors().size(), 2); // no reason; too few fields
        audit::Finding finding{
            QStringLiteral("touch-size"), QStringLiteral("kitchen-by-order"),        QStringLiteral("phone"),
            QStringLiteral("dark"),       QStringLiteral("orderTile_101/stateMark"), QStringLiteral("24x24 px")};
        QVERIFY(list.allows(finding));
        // From here the finding differs from the accepted line in one field at a time. The kind is
        // put back before the page changes, so each refusal has a single cause.
        finding.kind = QStringLiteral("contrast");
        QVERIFY(!list.allows(finding));
        finding.kind = QStringLiteral("touch-size");
        finding.page = QStringLiteral("cart-lines");
        QVERIFY(!list.allows(finding));
        // This page matches kitchen-* again, which leaves the longer item name as the only reason
        // for the refusal.
        finding.page = QStringLiteral("kitchen-by-entry");
        finding.item = QStringLiteral("orderTile_101/stateMark/extra"); // a glob matches the whole name
        QVERIFY(!list.allows(finding));
    }
};

QTEST_APPLESS_MAIN(TestAuditRules)
#include "tst_audit_rules.moc"
