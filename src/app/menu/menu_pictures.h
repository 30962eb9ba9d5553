// Menu pictures for QML: the asynchronous image provider "menu" (`image://menu/<item id>`, or
// `image://menu/<item id>/<revision>` as `url()` writes it so that a changed picture loads
// again), which decodes on its own threads at the size asked for (`sourceSize`), and the object
// that feeds it from the store's menu. Exposed to QML as `MenuPictures`.
#pragma once

#include "picture_library.h"

#include <QObject>
#include <QQuickAsyncImageProvider>
#include <QThreadPool>

#include <memory>

class Vantro15Store;

namespace tabivo::menu {

class MenuPictureProvider : public QQuickAsyncImageProvider
{
public:
    explicit MenuPictureProvider(std::shared_ptr<PictureLibrary> library);
    ~MenuPictureProvider() override;
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

    // "101" or "101/7": the item id, or -1.
    static qint64 itemIdOf(const QString &id);

private:
    std::shared_ptr<PictureLibrary> m_library;
    QThreadPool m_decoders;
};

class MenuPictures : public QObject
{
    Q_OBJECT
    // Changes whenever some item's picture changed; `url()` bindings read it to load again.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
public:
    explicit MenuPictures(Vantro15Store &store, QObject *parent = nullptr);

    int revision() const { return m_revision; }
    // The provider URL of the item's picture at its current revision.
    Q_INVOKABLE QString url(qint64 itemId, int revision = 0) const;
    // Decoded pictures held by the cache, in bytes and in number; and the bytes of those that no
    // view shares with it.
    Q_INVOKABLE qint64 cachedBytes() const { return m_library->cachedBytes(); }
    Q_INVOKABLE qint64 cacheOnlyBytes() const { return m_library->cacheOnlyBytes(); }
    Q_INVOKABLE int cachedCount() const { return m_library->cachedCount(); }
    // Every decoded menu picture alive in the process, whoever holds it, in bytes and in number.
    Q_INVOKABLE qint64 decodedBytes() const;
    Q_INVOKABLE int decodedCount() const;

    // A provider for one engine (the engine owns it), serving this object's pictures.
    MenuPictureProvider *createProvider() const;
    const std::shared_ptr<PictureLibrary> &library() const { return m_library; }

signals:
    void revisionChanged();

private:
    void takeMenu();

    Vantro15Store &m_store;
    std::shared_ptr<PictureLibrary> m_library = std::make_shared<PictureLibrary>();
    int m_revision = 0;
};

} // namespace tabivo::menu
