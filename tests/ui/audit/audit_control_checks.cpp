/*
 * Walks the scene's items, picks those that act on a touch and reports what makes them hard to hit
 * or to use with a screen reader. kindOf() sorts an item by its Qt class or its connected
 * handlers, and that kind decides which name and which action checkAccessible() asks for. Items
 * that pass the filters are also gathered in a list, and once the walk is over its pairs are
 * compared for overlap.
 */
#include "audit_checks.h"
#include "audit_scene.h"

#include <QMetaMethod>
#include <QQuickItem>

namespace audit {

namespace {

// Compared with an item's own width and height, so in logical pixels, not device pixels.
constexpr double kMinimumTarget = 48.0;

// Whether a signal of `object` (by name, any parameters) has a receiver, QML handlers included.
class SignalPeek : public QObject
{
public:
    static bool connected(const QObject *object, const char *signal)
    {
        // Overloads share a name but are separate methods, so the loop goes on past an unconnected
        // one. methodCount() includes the base classes, so inherited signals are found as well.
        const QMetaObject *meta = object->metaObject();
        for (int index = 0; index < meta->methodCount(); ++index) {
            const QMetaMethod method = meta->method(index);
            if (method.methodType() == QMetaMethod::Signal && method.name() == signal
                && static_cast<const SignalPeek *>(object)->isSignalConnected(method))
                return true;
        }
        return false;
    }
};

enum class Kind { None, Button, Checkable, Field, Stepper, Tap };

// The first match wins. A read-only text falls through to the tap test at the end, so it counts as
// a control only when an enabled TapHandler sits on it.
Kind kindOf(const QQuickItem *item)
{
    if (Scene::isA(item, "QQuickAbstractButton"))
        return item->property("checkable").toBool() ? Kind::Checkable : Kind::Button;
    if (Scene::isA(item, "QQuickComboBox"))
        return Kind::Button;
    if (Scene::isA(item, "QQuickSpinBox") || Scene::isA(item, "QQuickSlider"))
        return Kind::Stepper;
    if ((Scene::isA(item, "QQuickTextInput") || Scene::isA(item, "QQuickTextEdit"))
        && !item->property("readOnly").toBool())
        return Kind::Field;
    if (Scene::isA(item, "QQuickMouseArea")) {
        // A MouseArea with none of these connected, for instance one that only reacts to hovering,
        // is no control. It returns here, before its children are searched for a TapHandler.
        for (const char *signal : {"clicked", "pressed", "released", "pressAndHold", "doubleClicked"})
            if (SignalPeek::connected(item, signal))
                return Kind::Tap;
        return Kind::None;
    }
    // Pointer handlers are plain objects, not items, so they are found in children() and not in
    // childItems().
    for (const QObject *child : item->children())
        if (Scene::isA(child, "QQuickTapHandler") && child->property("enabled").toBool())
            return Kind::Tap;
    return Kind::None;
}

// A field inside a spin box or a combo box is part of that control.
bool partOfControl(const QQuickItem *item)
{
    // Starts at the parent, so a spin box or combo box is not taken as part of itself.
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem())
        if (Scene::isA(up, "QQuickSpinBox") || Scene::isA(up, "QQuickComboBox"))
            return true;
    return false;
}

const QObject *accessibleOf(const QQuickItem *item)
{
    // The Accessible attached object is a child object of the item it belongs to. Null means the
    // item has none.
    for (const QObject *child : item->children())
        if (Scene::isA(child, "QQuickAccessibleAttached"))
            return child;
    return nullptr;
}

void checkAccessible(const QQuickItem *item, Kind kind, const QString &name, QList<Finding> &findings)
{
    // A tap area usually speaks through the item it fills.
    const QObject *attached = accessibleOf(item);
    // Only taps look further, and only one level up. The object picked here serves both the name
    // test and the action test below.
    if (!attached && kind == Kind::Tap && item->parentItem())
        attached = accessibleOf(item->parentItem());
    QString accessibleName = attached ? attached->property("name").toString() : QString();
    if (accessibleName.isEmpty() && (kind == Kind::Button || kind == Kind::Checkable))
        accessibleName = item->property("text").toString(); // Qt names a control by its text
    if (accessibleName.isEmpty() && kind == Kind::Field)
        accessibleName = item->property("placeholderText").toString();
    // A stepper or a tap has no text to fall back on, so without an Accessible name it is reported
    // here. A name of blanks counts as none.
    if (accessibleName.trimmed().isEmpty())
        findings.append({QStringLiteral("no-name"), {}, {}, {}, name, QStringLiteral("no accessible name")});

    // A field is edited by typing, so no action is asked of it.
    const char *action = kind == Kind::Field ? nullptr : kind == Kind::Stepper ? "increaseAction" : "pressAction";
    if (!action)
        return;
    // Without an attached object there is no handler to find, so a button named only by its text
    // passes the name test and still gets this finding.
    bool answered = attached && SignalPeek::connected(attached, action);
    if (!answered && kind == Kind::Checkable && attached)
        answered = SignalPeek::connected(attached, "toggleAction");
    // The first letter is raised to spell the QML handler: pressAction is reported as
    // Accessible.onPressAction.
    if (!answered)
        findings.append({QStringLiteral("no-press-action"),
                         {},
                         {},
                         {},
                         name,
                         QStringLiteral("no Accessible.on%1%2 handler")
                             .arg(QChar(action[0]).toUpper(), QString::fromLatin1(action + 1))});
}

} // namespace

QList<Finding> checkControls(const Scene &scene)
{
    QList<Finding> findings;
    struct Acting
    {
        // Points into the scene's own list, which does not change while the checks run.
        const SceneItem *entry;
        QString name;
    };
    QList<Acting> acting;
    for (const SceneItem &entry : scene.items()) {
        const QQuickItem *item = entry.item;
        // Leaves out what the user cannot act on now: items outside the scope, disabled or nearly
        // transparent ones, and those without area or wholly scrolled out of view.
        if (!entry.inScope || !item->isEnabled() || entry.opacity < 0.1 || entry.inView.isEmpty())
            continue;
        const Kind kind = kindOf(item);
        if (kind == Kind::None || partOfControl(item))
            continue;
        const QString name = Scene::nameOf(item);
        acting.append({&entry, name});
        if (item->width() < kMinimumTarget || item->height() < kMinimumTarget)
            findings.append({QStringLiteral("touch-size"),
                             {},
                             {},
                             {},
                             name,
                             QStringLiteral("%1x%2 px").arg(qRound(item->width())).arg(qRound(item->height()))});
        // A part scrolled out of a Flickable's viewport comes back with a scroll; a part cut by a
        // clip or beyond the window does not.
        const QRectF reachable = scene.windowRect().intersected(entry.clip);
        // The pixel taken off each side forgives rounding. In a 390 px wide window a button from
        // 340 to 391 shrinks to 341..390 and passes; one ending at 400 still reaches 399 and is
        // reported.
        if (!reachable.contains(entry.inView.adjusted(1, 1, -1, -1)))
            findings.append({QStringLiteral("touch-offscreen"),
                             {},
                             {},
                             {},
                             name,
                             QStringLiteral("%1x%2 px of %3x%4 px can be reached")
                                 .arg(qRound(entry.shown.intersected(reachable).width()))
                                 .arg(qRound(entry.shown.intersected(reachable).height()))
                                 .arg(qRound(entry.rect.width()))
                                 .arg(qRound(entry.rect.height()))});
        checkAccessible(item, kind, name, findings);
    }
    // Nested controls are one target to a finger: the inner one takes the touch.
    for (qsizetype a = 0; a < acting.size(); ++a)
        for (qsizetype b = a + 1; b < acting.size(); ++b) {
            const SceneItem &first = *acting[a].entry;
            const SceneItem &second = *acting[b].entry;
            if (Scene::isAncestor(first.item, second.item) || Scene::isAncestor(second.item, first.item))
                continue;
            // shown leaves out what is scrolled away or clipped, so hidden parts do not collide.
            // Buttons spanning x 0 to 50 and 46 to 96 on one row share 4 px and are reported;
            // neighbours that just touch share none.
            const QRectF common = first.shown.intersected(second.shown);
            if (common.width() >= 1.0 && common.height() >= 1.0)
                findings.append(
                    {QStringLiteral("overlap"),
                     {},
                     {},
                     {},
                     acting[a].name + QStringLiteral(" + ") + acting[b].name,
                     QStringLiteral("%1x%2 px in common").arg(qRound(common.width())).arg(qRound(common.height()))});
        }
    return findings;
}

} // namespace audit
