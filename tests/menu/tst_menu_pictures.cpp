// The picture provider: decoding at the size shown, off the UI thread, the cache by id and
// size, the placeholder, and a changed item losing its decoded pictures.
#include "console_capture.h"
#include "menu_pictures.h"
#include "menu_test_data.h"
#include "picture_buffer.h"

#include <QBuffer>
#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

using tabivo::menu::MenuPictureProvider;
using tabivo::menu::MenuPictures;
using tabivo::menu::PictureBuffer;
using tabivo::menu::PictureLibrary;

namespace {

QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

tabivo::MenuItem itemWith(qint64 id, const QByteArray &picture)
{
    tabivo::MenuItem item;
    item.mMenuItemID = id;
    item.mLargeMenuImage = picture;
    return item;
}

// What the engine would get for a request, waited for.
QImage request(MenuPictureProvider &provider, const QString &id, QSize size)
{
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, size));
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    // A quick answer (the cache, the placeholder) can come before the spy listens, as the engine
    // allows for; then the picture is there once the wait is over.
    finished.wait(5000);
    std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    return factory ? factory->image() : QImage();
}

} // namespace

class TestMenuPictures : public QObject
{
    Q_OBJECT
private slots:
    // Decoded to cover the box asked for, keeping the picture's proportions; no size: full size.
    void decodesAtTheSizeShown()
    {
        auto library = std::make_shared<PictureLibrary>();
        library->update({itemWith(1, pngOf({400, 300})), itemWith(2, {})});
        library->setCacheLimit(4 * 1024 * 1024); // room for every picture asked for here
        MenuPictureProvider provider(library);
        QCOMPARE(request(provider, QStringLiteral("1/1"), {120, 120}).size(), QSize(160, 120));
        QCOMPARE(request(provider, QStringLiteral("1"), {}).size(), QSize(400, 300));
        // No picture, an unknown item: the placeholder (400 x 300 itself).
        QCOMPARE(request(provider, QStringLiteral("2"), {80, 80}).size(),
                 QSize(400, 300).scaled(80, 80, Qt::KeepAspectRatioByExpanding));
        QCOMPARE(request(provider, QStringLiteral("77"), {}).size(), QSize(400, 300));
        QCOMPARE(library->cachedCount(), 3); // the unknown item is not kept
    }

    void decodesOffTheUiThread()
    {
        auto library = std::make_shared<PictureLibrary>();
        library->update({itemWith(1, pngOf({64, 64}))});
        MenuPictureProvider provider(library);
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(QStringLiteral("1"), {}));
        QThread *finishedOn = nullptr;
        QObject::connect(
            response.get(), &QQuickImageResponse::finished, response.get(),
            [&] { finishedOn = QThread::currentThread(); }, Qt::DirectConnection);
        QTRY_VERIFY(finishedOn != nullptr);
        QVERIFY(finishedOn != QThread::currentThread());
    }

    // Kept by id and size; a changed or removed picture drops the item's pictures and gets a
    // new revision, an unchanged one keeps both.
    void cacheFollowsTheMenu()
    {
        PictureLibrary library;
        const QByteArray first = pngOf({100, 100});
        QVERIFY(library.update({itemWith(1, first), itemWith(2, first)}));
        const int revision = library.revision(1);
        library.load(1, {50, 50});
        library.load(1, {80, 80});
        library.load(2, {50, 50});
        QCOMPARE(library.cachedCount(), 3);
        QVERIFY(!library.update({itemWith(1, QByteArray(first.constData(), first.size())), itemWith(2, first)}));
        QCOMPARE(library.revision(1), revision);
        QCOMPARE(library.cachedCount(), 3);
        QVERIFY(library.update({itemWith(1, pngOf({90, 90})), itemWith(2, first)}));
        QVERIFY(library.revision(1) != revision);
        QCOMPARE(library.cachedCount(), 1);
        QVERIFY(library.update({itemWith(1, pngOf({90, 90}))}));
        QCOMPARE(library.cachedCount(), 0);
    }

    // Pictures a view still shows stay (they share their pixels with it); the others are kept up
    // to the limit, the least recently used dropped first.
    void cacheStaysWithinItsLimit()
    {
        PictureLibrary library;
        QList<tabivo::MenuItem> items;
        for (int id = 1; id <= 4; ++id)
            items << itemWith(id, pngOf({100, 100}));
        library.update(items);
        library.setCacheLimit(2 * 100 * 100 * 4 + 10);
        const QImage shown = library.load(1, {100, 100});
        library.load(2, {100, 100});
        library.load(3, {100, 100});
        library.load(2, {100, 100}); // used again: 3 is now the oldest that nobody shows
        library.load(4, {100, 100});
        QCOMPARE(library.cachedCount(), 3);
        QVERIFY(!library.cached({3, library.revision(3), {100, 100}}).has_value());
        for (const qint64 kept : {1, 2, 4})
            QVERIFY(library.cached({kept, library.revision(kept), {100, 100}}).has_value());
        QCOMPARE(library.cacheOnlyBytes(), qsizetype(2 * 100 * 100 * 4));
        QCOMPARE(library.cachedBytes(), qsizetype(3 * 100 * 100 * 4));
        QVERIFY(!shown.isNull());
    }

    // The limit holds the moment the last view lets pictures go, not only at the next decoding;
    // and every decoded picture counts until its last holder lets go, listed or not.
    void picturesLetGoFitTheLimitAtOnce()
    {
        const qint64 before = PictureBuffer::bytesAlive();
        constexpr qsizetype picture = 100 * 100 * 4;
        auto library = std::make_unique<PictureLibrary>();
        QList<tabivo::MenuItem> items;
        for (int id = 1; id <= 4; ++id)
            items << itemWith(id, pngOf({100, 100}));
        library->update(items);
        library->setCacheLimit(picture);
        QList<QImage> shown;
        for (int id = 1; id <= 4; ++id)
            shown << library->load(id, {100, 100});
        QCOMPARE(library->cacheOnlyBytes(), 0);
        QCOMPARE(PictureBuffer::bytesAlive() - before, 4 * picture);
        shown.clear();
        QCOMPARE(library->cacheOnlyBytes(), picture);
        QCOMPARE(library->cachedCount(), 1);
        QCOMPARE(PictureBuffer::bytesAlive() - before, picture);
        // Dropped from the list while a view still shows it: counted until the view lets go.
        const QImage kept = library->load(4, {100, 100});
        library->update({});
        QCOMPARE(library->cachedCount(), 0);
        QCOMPARE(PictureBuffer::bytesAlive() - before, picture);
        library.reset();
        QCOMPARE(kept.pixel(0, 0), QColor(Qt::darkGreen).rgb());
        QCOMPARE(PictureBuffer::bytesAlive() - before, picture);
    }

    // Bytes that are no picture show the placeholder, with one line saying so.
    void unreadablePicture()
    {
        PictureLibrary library;
        library.update({itemWith(5, QByteArray("not a picture"))});
        testsupport::ConsoleCapture console;
        QCOMPARE(library.load(5, {}).size(), QSize(400, 300));
        QCOMPARE(console.lines, QStringList{"menu picture of item 5 cannot be decoded; showing the placeholder"});
    }

    // A "menuItemUpdate" that changes a picture gives the item a new URL, so its views load again.
    void updatePushChangesTheUrl()
    {
        menutest::MenuStore data;
        MenuPictures pictures(*data.store);
        const QString before = pictures.url(101);
        const QString other = pictures.url(102);
        QSignalSpy revision(&pictures, &MenuPictures::revisionChanged);
        data.pushFile("menuItemUpdate", QStringLiteral("item_101_changed.json"));
        QCOMPARE(revision.count(), 1);
        QVERIFY(pictures.url(101) != before);
        QCOMPARE(pictures.url(102), other);
        QVERIFY(before.startsWith(QStringLiteral("image://menu/101/")));
    }
};

int runPictureTests(int argc, char **argv)
{
    TestMenuPictures pictures;
    return QTest::qExec(&pictures, argc, argv);
}

#include "tst_menu_pictures.moc"
