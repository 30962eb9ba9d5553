/*
 * Takes the picture of a screen and, in audit mode, runs both checks on it and sorts the findings
 * by the allow-list. Two environment variables read in the constructor decide what take() does;
 * with auditing off it at most saves the image. What is not allowed adds up in m_unexpected from
 * call to call, so unexpected() gives the full answer only after the last take().
 */
#include "screen_shots.h"

#include "audit_checks.h"
#include "audit_scene.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

ScreenShots::ScreenShots(const QString &allowListPath, QObject *parent)
    : QObject(parent),
      m_audit(qEnvironmentVariableIsSet("TABIVO_AUDIT")),
      m_dir(qEnvironmentVariable("TABIVO_SCREENSHOT_DIR")),
      m_allowed(m_audit ? audit::AllowList::read(allowListPath) : audit::AllowList())
{
    // Errors of the list itself count as unexpected from the start, so an unreadable or malformed
    // list does not go unnoticed in an audit.
    m_unexpected = m_allowed.errors();
}

void ScreenShots::take(QQuickItem *root, const QString &page, const QString &file)
{
    QQuickWindow *window = root ? root->window() : nullptr;
    if (!window) {
        m_unexpected << QStringLiteral("%1: no window to picture").arg(page);
        return;
    }
    // A square window counts as a tablet.
    const QString size = window->width() < window->height() ? QStringLiteral("phone") : QStringLiteral("tablet");
    const QString theme =
        qEnvironmentVariable("QT_QUICK_CONTROLS_MATERIAL_THEME").compare(u"Dark", Qt::CaseInsensitive) == 0
        ? QStringLiteral("dark")
        : QStringLiteral("light");
    if (!m_audit) {
        if (!m_dir.isEmpty())
            window->grabWindow().save(QDir(m_dir).filePath(file + QStringLiteral(".png")));
        return;
    }
    QElapsedTimer timer;
    timer.start();
    // The scene's own grab is what gets saved, so the picture shows the same pixels the contrast
    // check read.
    const audit::Scene scene(*window);
    if (!m_dir.isEmpty())
        scene.image().save(QDir(m_dir).filePath(file + QStringLiteral(".png")));
    QList<audit::Finding> findings = audit::checkTexts(scene) + audit::checkControls(scene);

    // Rows of a list repeat one finding: it is told once, with its count.
    QHash<QString, int> repeats;
    QSet<QString> told;
    // Counted in a pass of its own, because the first line printed already carries the total.
    // Three rows with the same undersized button give one line ending in "(3 times)"; the figures
    // of the other two are dropped.
    for (const audit::Finding &finding : findings)
        ++repeats[finding.kind + finding.item];
    int shown = 0;
    for (audit::Finding finding : findings) {
        const QString key = finding.kind + finding.item;
        if (told.contains(key))
            continue;
        told.insert(key);
        // Must be set before allows() is asked, as its patterns match on page, size and theme.
        finding.page = page;
        finding.size = size;
        finding.theme = theme;
        if (repeats[key] > 1)
            finding.figure += QStringLiteral(" (%1 times)").arg(repeats[key]);
        const bool allowed = m_allowed.allows(finding);
        qInfo().noquote() << (allowed ? "AUDIT allowed  " : "AUDIT FINDING  ") << finding.line();
        if (!allowed)
            m_unexpected << finding.line();
        ++shown;
    }
    qInfo().noquote() << QStringLiteral("AUDIT %1 %2 %3: %4 items, %5 findings, %6 ms")
                             .arg(page, size, theme)
                             .arg(scene.items().size())
                             .arg(shown)
                             .arg(timer.elapsed());
}

QStringList ScreenShots::unexpected() const
{
    return m_unexpected;
}
