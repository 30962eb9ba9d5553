/*
 * Serves dish pictures to QML by URL and decodes them away from the UI thread. MenuPictures feeds
 * the store's menu into a PictureLibrary and builds the URLs; the engine hands the id part of a
 * URL to MenuPictureProvider, which starts a PictureResponse on its own pool. All three share
 * ownership of the library, so it lives as long as one of them needs it.
 */
#include "menu_pictures.h"

#include "picture_buffer.h"
#include "vantro15store.h"

#include <QQuickTextureFactory>
#include <QRunnable>

namespace tabivo::menu {

namespace {

// One request: decoded on a pool thread, then handed to the engine through `finished`.
class PictureResponse : public QQuickImageResponse, public QRunnable
{
public:
    PictureResponse(std::shared_ptr<PictureLibrary> library, qint64 itemId, QSize size)
        : m_library(std::move(library)), m_itemId(itemId), m_size(size)
    {
        setAutoDelete(false); // the engine owns the response
    }

    void run() override
    {
        // Several responses can run at once while takeMenu() updates the same library, so load()
        // has to cope with that. The image must be in place before finished is emitted, because
        // the engine then asks for the texture.
        m_image = m_library->load(m_itemId, m_size);
        emit finished();
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

private:
    std::shared_ptr<PictureLibrary> m_library;
    qint64 m_itemId;
    QSize m_size;
    QImage m_image;
};

} // namespace

// Eight cores give seven decoding threads; a single core still gets one.
MenuPictureProvider::MenuPictureProvider(std::shared_ptr<PictureLibrary> library) : m_library(std::move(library))
{
    // Decoding stays off the UI thread and leaves a core for it.
    m_decoders.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

MenuPictureProvider::~MenuPictureProvider()
{
    // Waits for queued and running requests, so destruction can block while they decode.
    m_decoders.waitForDone();
}

qint64 MenuPictureProvider::itemIdOf(const QString &id)
{
    bool isNumber = false;
    // Only the part before the first slash counts: "42/3" gives 42. Text that is not a number
    // gives -1.
    const qint64 itemId = id.section(u'/', 0, 0).toLongLong(&isNumber);
    return isNumber ? itemId : -1;
}

QQuickImageResponse *MenuPictureProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new PictureResponse(m_library, itemIdOf(id), requestedSize);
    m_decoders.start(response);
    return response;
}

MenuPictures::MenuPictures(Vantro15Store &store, QObject *parent) : QObject(parent), m_store(store)
{
    connect(&m_store, &Vantro15Store::menuItemsChanged, this, &MenuPictures::takeMenu);
    // The signal reports only later changes, so the menu already in the store is taken here.
    takeMenu();
}

void MenuPictures::takeMenu()
{
    if (m_library->update(m_store.menuItems())) {
        ++m_revision;
        emit revisionChanged();
    }
}

QString MenuPictures::url(qint64 itemId, int) const
{
    // The library's revision is part of the URL, so a new revision makes a new URL and Qt Quick's
    // cache, keyed by URL, cannot answer with the old picture. The unnamed argument does not
    // affect the result.
    return QStringLiteral("image://menu/%1/%2").arg(itemId).arg(m_library->revision(itemId));
}

qint64 MenuPictures::decodedBytes() const
{
    return PictureBuffer::bytesAlive();
}

int MenuPictures::decodedCount() const
{
    return PictureBuffer::picturesAlive();
}

MenuPictureProvider *MenuPictures::createProvider() const
{
    // The caller receives ownership of the provider.
    return new MenuPictureProvider(m_library);
}

} // namespace tabivo::menu
