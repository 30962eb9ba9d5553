/*
 * Takes a picture of a window and flattens its visible item tree into a list in paint order, with
 * the geometry the checks need. The constructor grabs the image, lets collect() walk down from the
 * content item, and then marks which entries are in scope, which can only be settled once the
 * whole tree is known. On the way down collect() passes two rectangles: the view, cut by viewports
 * in the directions they scroll, and the clip, cut by other clipping.
 */
#include "audit_scene.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <algorithm>

namespace audit {

namespace {

QString typeName(const QObject *object)
{
    // QML appends a generated suffix to class names. Without it LineTile_QMLTYPE_12 reads
    // LineTile, so the number stays out of the findings and of the allow-list entries that match
    // them.
    static const QRegularExpression generated(QStringLiteral("_QML(TYPE)?_\\d+$"));
    return QString::fromLatin1(object->metaObject()->className()).remove(generated);
}

QString shortText(const QQuickItem *item)
{
    QString text = item->property("text").toString().simplified();
    // 39 characters and the ellipsis make 40, so a text of exactly 40 stays whole and one of 41 is
    // cut.
    if (text.size() > 40)
        text = text.left(39) + QChar(0x2026);
    return text;
}

// Children in the order Qt Quick paints them: by z, ties in child order.
QList<QQuickItem *> paintOrder(const QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    return children;
}

// Stands for "no limit": intersecting a window-sized rectangle with it changes nothing.
const QRectF kEverywhere(-1e7, -1e7, 2e7, 2e7);

// Whether a Flickable can scroll its content in that direction.
bool scrolls(const QQuickItem *flickable, Qt::Orientation orientation)
{
    const int direction = flickable->property("flickableDirection").toInt(); // Auto, Horizontal, Vertical, Both
    const bool horizontal = orientation == Qt::Horizontal;
    const double content = flickable->property(horizontal ? "contentWidth" : "contentHeight").toDouble();
    const double size = horizontal ? flickable->width() : flickable->height();
    const bool allowed = direction == 0 || direction == 3 || direction == (horizontal ? 1 : 2);
    // Up to a pixel of excess is taken as rounding: content 800.5 px high in an 800 px high
    // Flickable does not scroll, content 1200 px high does.
    return allowed && content > size + 1.0;
}

} // namespace

Scene::Scene(QQuickWindow &window) : m_window(window)
{
    // Grabbed before the walk, because a grab polishes and renders the window; the geometry read
    // next then matches the pixels the contrast check samples.
    m_image = window.grabWindow();
    collect(window.contentItem(), kEverywhere, kEverywhere, QString(), 1.0);

    // What the user faces: the topmost open pop-up, else everything outside the overlay.
    const SceneItem *topPopup = nullptr;
    // The entries are in paint order, so the last pop-up found is the topmost one.
    for (const SceneItem &entry : m_items)
        if (isA(entry.item, "QQuickPopupItem") && entry.item->isVisible())
            topPopup = &entry;
    QQuickItem *scope = topPopup ? topPopup->item : nullptr;
    for (SceneItem &entry : m_items) {
        if (scope)
            entry.inScope = entry.item == scope || isAncestor(scope, entry.item);
        else
            entry.inScope = !isA(entry.item, "QQuickOverlay") && [&entry] {
                for (const QQuickItem *up = entry.item->parentItem(); up; up = up->parentItem())
                    if (isA(up, "QQuickOverlay"))
                        return false;
                return true;
            }();
    }
}

QRectF Scene::windowRect() const
{
    return QRectF(0, 0, m_window.width(), m_window.height());
}

void Scene::collect(QQuickItem *item, const QRectF &view, const QRectF &clip, const QString &clippedBy, double opacity)
{
    // An invisible or fully transparent item hides its whole subtree, so the walk stops here.
    if (!item->isVisible() || item->opacity() <= 0.0)
        return;
    const double own = opacity * item->opacity();
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const QList<QQuickItem *> children = paintOrder(item);

    // What this item's clip leaves to its children: a Flickable's viewport hides what a scroll
    // brings back in the directions it scrolls, and cuts it off in the others.
    QRectF childView = view;
    QRectF childClip = clip;
    QString childClippedBy = clippedBy;
    if (item->clip()) {
        QRectF scrolled = kEverywhere;
        QRectF cut = kEverywhere;
        const bool flickable = isA(item, "QQuickFlickable");
        // The references pick, for each direction, which rectangle the item's edges go to. A
        // Flickable 390 px wide that spans y 100 to 700 and scrolls vertically sets top 100 and
        // bottom 700 in scrolled, left 0 and right 390 in cut. The sides not set stay without
        // limit.
        QRectF &horizontal = flickable && scrolls(item, Qt::Horizontal) ? scrolled : cut;
        QRectF &vertical = flickable && scrolls(item, Qt::Vertical) ? scrolled : cut;
        horizontal.setLeft(rect.left());
        horizontal.setRight(rect.right());
        vertical.setTop(rect.top());
        vertical.setBottom(rect.bottom());
        childView = childView.intersected(scrolled);
        childClip = childClip.intersected(cut);
        // The outermost ancestor that cuts is kept. A Flickable that scrolls both ways leaves cut
        // untouched and is not named.
        if (cut != kEverywhere && childClippedBy.isEmpty())
            childClippedBy = nameOf(item);
    }
    // Children with negative z are painted beneath their parent, so their entries must come before
    // its own; the text check takes later entries as lying above.
    for (QQuickItem *child : children)
        if (child->z() < 0)
            collect(child, childView, childClip, childClippedBy, own);
    const QRectF inView = rect.intersected(view);
    // The entry gets the limits handed in, not childView and childClip, as an item's clip does not
    // cut the item itself. inScope stays false until the constructor settles it.
    m_items.append({item, rect, view, inView, inView.intersected(clip), clip, clippedBy, own, false});
    for (QQuickItem *child : children)
        if (child->z() >= 0)
            collect(child, childView, childClip, childClippedBy, own);
}

QString Scene::nameOf(const QQuickItem *item)
{
    // A button with the text Add and no object name inside cart-line becomes cart-line/"Add";
    // without a text its type name is used.
    QString own = item->objectName();
    if (own.isEmpty()) {
        const QString text = shortText(item);
        own = text.isEmpty() ? typeName(item) : QStringLiteral("\"%1\"").arg(text);
    }
    // The nearest named ancestor gives the place (a line of the cart, a tile of the kitchen).
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem())
        if (!up->objectName().isEmpty())
            return up->objectName() + u'/' + own;
    return own;
}

bool Scene::isA(const QObject *object, const char *className)
{
    // inherits() compares names up the base classes, so QML types built on a Qt Quick class match
    // too, and no private Qt header is needed.
    return object && object->inherits(className);
}

bool Scene::isAncestor(const QQuickItem *ancestor, const QQuickItem *item)
{
    // An item is not its own ancestor, and a null item has none.
    for (const QQuickItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem())
        if (up == ancestor)
            return true;
    return false;
}

} // namespace audit
