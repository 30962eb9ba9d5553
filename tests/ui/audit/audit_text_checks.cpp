/*
 * Tests the texts in scope for glyphs that are lost or hard to read. checkTexts() narrows the
 * glyph box step by step, first to the scrolled view, then to the clip, then to the window, and
 * the checks in between work on the box as cut so far. The cover check relies on the scene's paint
 * order, in which a later entry lies above an earlier one. checkContrast() comes last and reads
 * the background from the grabbed image, within the pixels that are left.
 */
#include "audit_checks.h"
#include "audit_scene.h"
#include "contrast.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

namespace audit {

namespace {

// Rounding of glyph boxes and of item positions.
constexpr double kTolerance = 1.5;

bool isText(const QQuickItem *item)
{
    // Labels and editable fields alike; the test for glyphs outside their own box narrows this to
    // QQuickText again.
    return Scene::isA(item, "QQuickText") || Scene::isA(item, "QQuickTextInput") || Scene::isA(item, "QQuickTextEdit");
}

bool overlaps(const QRectF &a, const QRectF &b)
{
    // Asks for two pixels each way, so boxes that merely touch or share a rounded edge do not
    // count.
    const QRectF common = a.intersected(b);
    return common.width() >= 2.0 && common.height() >= 2.0;
}

bool sticksOut(const QRectF &inner, const QRectF &outer)
{
    // With the tolerance of 1.5, glyphs ending at 101 in a box ending at 100 pass; at 102 they
    // stick out.
    return inner.left() < outer.left() - kTolerance || inner.top() < outer.top() - kTolerance
        || inner.right() > outer.right() + kTolerance || inner.bottom() > outer.bottom() + kTolerance;
}

QString outBy(const QRectF &inner, const QRectF &outer)
{
    // Takes the larger overhang of the two sides, not their sum: 3 px out on the left and 5 px on
    // the right give 5. The 0.0 keeps a direction with room to spare from going negative.
    const double horizontal = std::max({0.0, outer.left() - inner.left(), inner.right() - outer.right()});
    const double vertical = std::max({0.0, outer.top() - inner.top(), inner.bottom() - outer.bottom()});
    return QStringLiteral("glyphs %1 px wide and %2 px high out of %3x%4")
        .arg(qRound(horizontal))
        .arg(qRound(vertical))
        .arg(qRound(outer.width()))
        .arg(qRound(outer.height()));
}

// Items that cover what lies under them: filled rectangles, pictures, other texts.
QRectF coverOf(const SceneItem &entry)
{
    const QQuickItem *item = entry.item;
    // A faint item lets the text below show through. An empty rectangle tells the caller that
    // nothing is covered.
    if (entry.opacity < 0.3)
        return {};
    if (Scene::isA(item, "QQuickRectangle")) {
        const QColor colour = item->property("color").value<QColor>();
        return colour.alphaF() >= 0.3 ? entry.shown : QRectF();
    }
    if (Scene::isA(item, "QQuickImageBase"))
        return item->property("status").toInt() == 1 ? entry.shown : QRectF(); // Image.Ready
    // A text covers only where its glyphs lie, so a wide label with a short text does not count
    // over its empty part.
    if (Scene::isA(item, "QQuickText") && !item->property("text").toString().trimmed().isEmpty())
        return item->mapRectToScene(item->boundingRect()).intersected(entry.shown);
    return {};
}

double pixelSizeOf(const QQuickItem *item)
{
    const QFont font = item->property("font").value<QFont>();
    // pixelSize() is -1 when the font was set in points. A point is 1/72 inch, so 12 pt at 96 dpi
    // gives 16 px.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const double dpi =
        item->window() && item->window()->screen() ? item->window()->screen()->logicalDotsPerInchY() : 96.0;
    return font.pointSizeF() * dpi / 72.0;
}

bool isLarge(const QQuickItem *item)
{
    const QFont font = item->property("font").value<QFont>();
    const double pixels = pixelSizeOf(item);
    // WCAG calls text large from 18 pt, or from 14 pt when bold; at 96 dpi that is 24 px and about
    // 18.67 px.
    return pixels >= 24.0 || (font.bold() && pixels >= 18.66);
}

// The colour behind a text: the most common colour of the rendered pixels in its glyph box.
QColor backgroundOf(const QImage &image, const QRect &box)
{
    QHash<QRgb, int> counts;
    const QRect inside = box.intersected(image.rect());
    // The mask drops the two lowest bits of each channel, so nearly equal shades are counted
    // together; white comes back as #fcfcfc. The result is the background as long as the strokes
    // fill less of the box than what lies behind them.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) & 0xFCFCFC];
    // Stays black when the box misses the image and no pixel is counted.
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor(best);
}

void checkContrast(const Scene &scene, const SceneItem &entry, const QRectF &glyphs, QList<Finding> &findings)
{
    const QQuickItem *item = entry.item;
    if (!item->isEnabled()) // a disabled control's text is exempt
        return;
    const QColor colour = item->property("color").value<QColor>();
    // Both factors fade the text: a colour with alpha 0.5 in an item of opacity 0.5 is drawn at
    // 0.25.
    const double alpha = colour.alphaF() * entry.opacity;
    if (alpha < 0.1)
        return;
    // Glyph boxes are in logical pixels, the image in device pixels. At a ratio of 2 the corners
    // (10, 20) and (110, 40) become (20, 40) and (220, 80).
    const double scale = scene.image().devicePixelRatio();
    const QRect box(QPointF(glyphs.topLeft() * scale).toPoint(), QPointF(glyphs.bottomRight() * scale).toPoint());
    if (box.width() < 2 || box.height() < 2)
        return;
    const QColor behind = backgroundOf(scene.image(), box);
    // The text colour is blended over the background first, so a half-transparent text is judged
    // by the shade that is seen and not by its full colour.
    double ratio = contrastRatio(blend(colour, alpha, behind), behind);
    // An outlined text stands out against its outline, whatever lies behind.
    if (item->property("style").toInt() == 1) // Text.Outline
        ratio = std::max(ratio, contrastRatio(colour, item->property("styleColor").value<QColor>()));
    const double needed = isLarge(item) ? 3.0 : 4.5;
    // Text in #777777 on white, read as #fcfcfc, reaches about 4.36: a finding at normal size, but
    // enough for large text.
    if (ratio < needed)
        findings.append({QStringLiteral("contrast"),
                         {},
                         {},
                         {},
                         Scene::nameOf(item),
                         QStringLiteral("%1:1 (needs %2:1), %3 on %4")
                             .arg(ratio, 0, 'f', 2)
                             .arg(needed, 0, 'f', 1)
                             .arg(colour.name(QColor::HexArgb), behind.name())});
}

} // namespace

QList<Finding> checkTexts(const Scene &scene)
{
    QList<Finding> findings;
    const QList<SceneItem> &items = scene.items();
    for (qsizetype index = 0; index < items.size(); ++index) {
        const SceneItem &entry = items[index];
        const QQuickItem *item = entry.item;
        if (!entry.inScope || !isText(item) || entry.opacity < 0.1)
            continue;
        if (item->property("text").toString().trimmed().isEmpty())
            continue;
        const QRectF box(0, 0, item->width(), item->height());
        // The bounding rectangle of a Text is that of its laid-out text and can exceed the item.
        // For a field the item's own box stands in.
        const QRectF local = Scene::isA(item, "QQuickText") ? item->boundingRect() : box;
        const QRectF glyphs = item->mapRectToScene(local);
        const QString name = Scene::nameOf(item);

        // A field scrolls its own text; a text item must hold its glyphs.
        if (Scene::isA(item, "QQuickText") && sticksOut(local, box))
            findings.append({QStringLiteral("text-box"), {}, {}, {}, name, outBy(local, box)});
        // What a Flickable scrolls out of its viewport is not lost.
        const QRectF inView = glyphs.intersected(entry.view);
        if (inView.isEmpty())
            continue;
        // Must run before the clip is applied to the box, since afterwards the loss could no
        // longer be measured.
        if (!entry.clippedBy.isEmpty() && sticksOut(inView, entry.clip))
            findings.append({QStringLiteral("text-clipped"),
                             {},
                             {},
                             {},
                             name,
                             QStringLiteral("cut by %1: %2").arg(entry.clippedBy, outBy(inView, entry.clip))});
        const QRectF shown = inView.intersected(entry.clip);
        // With nothing left to draw, the window, cover and contrast checks have no box to work on.
        if (shown.isEmpty())
            continue;
        if (sticksOut(shown, scene.windowRect()))
            findings.append({QStringLiteral("text-offscreen"), {}, {}, {}, name, outBy(shown, scene.windowRect())});

        for (qsizetype above = index + 1; above < items.size(); ++above) {
            const SceneItem &other = items[above];
            // Items that hold the text or sit inside it are not taken as covering it. An ancestor
            // can come later in the list when the text lies under a negative z.
            if (Scene::isAncestor(item, other.item) || Scene::isAncestor(other.item, item))
                continue;
            const QRectF cover = coverOf(other);
            if (!cover.isEmpty() && overlaps(cover, shown)) {
                const QRectF common = cover.intersected(shown);
                findings.append({QStringLiteral("text-covered"),
                                 {},
                                 {},
                                 {},
                                 name,
                                 QStringLiteral("under %1 over %2x%3 px")
                                     .arg(Scene::nameOf(other.item))
                                     .arg(qRound(common.width()))
                                     .arg(qRound(common.height()))});
                // One cover is enough for a finding; the first one met is the lowest of those
                // above the text.
                break;
            }
        }
        // For a text wholly outside the window this box is empty, and checkContrast() returns at
        // its size test.
        checkContrast(scene, entry, shown.intersected(scene.windowRect()), findings);
    }
    return findings;
}

} // namespace audit
