// Decoding the Base64 pictures of menu records: good texts decode exactly, bad ones give no bytes.
#include "base64.h"

#include <QRandomGenerator>
#include <QTest>

using namespace tabivo;

// Checks ba64toBytes against fixed texts with known bytes, texts it must refuse, and random bytes
// encoded by Qt. Each slot ending in _data fills rows that QTest hands, one by one, to the slot of
// the same name without the suffix. A refusal has no error value of its own: it shows as an empty
// result, the same as for an empty text, so the accepting tests compare whole byte strings.
class TestBase64 : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void rejects_data();
    void rejects();
    void matchesQtOnRandomBytes();
    void nullAndNonAsciiTexts();
};

void TestBase64::decodes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("rfc f") << QByteArray("Zg==") << QByteArray("f");
    QTest::newRow("rfc fo") << QByteArray("Zm8=") << QByteArray("fo");
    QTest::newRow("rfc foo") << QByteArray("Zm9v") << QByteArray("foo");
    QTest::newRow("rfc foob") << QByteArray("Zm9vYg==") << QByteArray("foob");
    QTest::newRow("rfc fooba") << QByteArray("Zm9vYmE=") << QByteArray("fooba");
    QTest::newRow("rfc foobar") << QByteArray("Zm9vYmFy") << QByteArray("foobar");
    QTest::newRow("unpadded 1") << QByteArray("Zg") << QByteArray("f");
    QTest::newRow("unpadded 2") << QByteArray("Zm9vYmE") << QByteArray("fooba");
    QTest::newRow("all of the alphabet")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
        << QByteArray::fromBase64("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    // Each expected byte is 0x88 or above, so sign extension of a char while the bits are put
    // together would show here.
    QTest::newRow("high bytes") << QByteArray("/+7dzLuqmYg=") << QByteArray("\xff\xee\xdd\xcc\xbb\xaa\x99\x88");
}

void TestBase64::decodes()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ba64toBytes(std::string_view(text.constData(), text.size())), bytes);
    QCOMPARE(ba64toBytes(QString::fromLatin1(text)), bytes);
}

void TestBase64::rejects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("one char") << QByteArray("Z");
    QTest::newRow("five chars") << QByteArray("Zm9vY");
    QTest::newRow("url alphabet") << QByteArray("Zm9v-_8=");
    QTest::newRow("padding inside") << QByteArray("Zg==Zg==");
    QTest::newRow("three pads") << QByteArray("Z===");
    QTest::newRow("pad without group") << QByteArray("Zm9v====");
    QTest::newRow("newline") << QByteArray("Zm9v\nYmFy");
    QTest::newRow("space") << QByteArray("Zm9v YmFy");
    // The length 8 is given because the constructor would otherwise stop at the NUL and yield just
    // Zm9v, a good text.
    QTest::newRow("nul byte") << QByteArray("Zm9v\0mFy", 8);
    QTest::newRow("bad char in last group") << QByteArray("Zm9vY*==");
    // Six characters are a valid unpadded length, so just the star can make this text fail.
    QTest::newRow("bad char in tail") << QByteArray("Zm9vY*");
    QTest::newRow("only padding") << QByteArray("====");
}

void TestBase64::rejects()
{
    QFETCH(QByteArray, text);
    QVERIFY(ba64toBytes(std::string_view(text.constData(), text.size())).isEmpty());
}

// Whatever the length, a text Qt writes decodes back to the same bytes.
void TestBase64::matchesQtOnRandomBytes()
{
    // The fixed seed gives the same bytes on each run. Lengths 0 to 299 reach all three remainders
    // of 3, hence no, one and two padding signs.
    QRandomGenerator random(20240601);
    for (int length = 0; length < 300; ++length) {
        QByteArray bytes(length, Qt::Uninitialized);
        for (char &b : bytes)
            b = char(random.bounded(256));
        const QByteArray padded = bytes.toBase64();
        const QByteArray bare = bytes.toBase64(QByteArray::OmitTrailingEquals);
        QCOMPARE(ba64toBytes(std::string_view(padded.constData(), padded.size())), bytes);
        QCOMPARE(ba64toBytes(std::string_view(bare.constData(), bare.size())), bytes);
    }
}

void TestBase64::nullAndNonAsciiTexts()
{
    QVERIFY(ba64toBytes(QString()).isEmpty());
    // U+00E9 fits in one Latin-1 byte and U+2603 does not; both texts are 8 characters long, so
    // their length is not what rejects them.
    QVERIFY(ba64toBytes(QStringLiteral("Zm9v\u00e9mFy")).isEmpty());
    QVERIFY(ba64toBytes(QStringLiteral("Zm9v\u2603mFy")).isEmpty());
}

QTEST_GUILESS_MAIN(TestBase64)
#include "tst_base64.moc"
