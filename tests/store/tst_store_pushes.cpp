// Replays the store handler fuzz target's seed corpus and every finding kept from it through the
// same store scripts and invariants (fuzz/store_script.h), so they stay tested in the test command.
#include "store_script.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestStorePushes : public QObject
{
    Q_OBJECT
private slots:
    void scriptKeepsTheStoreWhole_data()
    {
        QTest::addColumn<QString>("path");
        int count = 0;
        for (const char *folder : {TABIVO_STORE_SEEDS, TABIVO_STORE_FINDINGS}) {
            const QDir dir(QString::fromUtf8(folder));
            for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
                QTest::newRow(qPrintable(dir.dirName() + QLatin1Char('/') + name)) << dir.filePath(name);
                ++count;
            }
        }
        QVERIFY2(count > 0, "no store scripts found");
    }

    void scriptKeepsTheStoreWhole()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray text = file.readAll();
        const auto failure = storescript::run(storescript::parse(std::string_view(text.constData(), text.size())));
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    }
};

TABIVO_TEST_GUILESS_MAIN(TestStorePushes)
#include "tst_store_pushes.moc"
