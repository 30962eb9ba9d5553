// A rendered window as the screen audit sees it: its items in the order they are painted, each
// with its place in the window, what clips it, and whether it belongs to what the user is facing
// (the topmost open pop-up, or the page when none is open).
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace audit {

struct SceneItem
{
    QQuickItem *item = nullptr;
    QRectF rect; // the item's box in window coordinates
    QRectF view; // what the viewports of the Flickables that scroll it show
    QRectF inView; // the part of the box in that view
    QRectF shown; // the part drawn: in view and left by every clipping ancestor
    QRectF clip; // what clipping ancestors leave, in the directions no scroll reaches
    QString clippedBy; // the first such ancestor
    double opacity = 1.0; // effective opacity
    bool inScope = false;
};

class Scene
{
public:
    explicit Scene(QQuickWindow &window);

    QQuickWindow &window() const { return m_window; }
    QRectF windowRect() const;
    const QImage &image() const { return m_image; }
    const QList<SceneItem> &items() const { return m_items; } // in paint order

    // How a finding names an item: the object names of its named ancestors and its own name, or
    // its text, or its type.
    static QString nameOf(const QQuickItem *item);
    static bool isA(const QObject *object, const char *className);
    static bool isAncestor(const QQuickItem *ancestor, const QQuickItem *item);

private:
    void collect(QQuickItem *item, const QRectF &view, const QRectF &clip, const QString &clippedBy, double opacity);

    QQuickWindow &m_window;
    QImage m_image;
    QList<SceneItem> m_items;
};

} // namespace audit
