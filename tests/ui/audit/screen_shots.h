// The screenshot runs' camera, exposed to QML as `Shots` (import Tabivo.Test): each screen a run
// shows is saved as a picture when TABIVO_SCREENSHOT_DIR is set, and audited when TABIVO_AUDIT is
// set (texts cut, covered or faint, small or unnamed controls, controls that overlap). Findings
// are printed as they are found; those the allow-list does not name make the run fail.
#pragma once

#include "audit_allow_list.h"
#include "audit_finding.h"

#include <QObject>
#include <QStringList>

class QQuickItem;

class ScreenShots : public QObject
{
    Q_OBJECT
public:
    explicit ScreenShots(const QString &allowListPath, QObject *parent = nullptr);

    // The screen `root` shows, named `page` ("cart-lines"); `file` is the picture's name without
    // folder and extension.
    Q_INVOKABLE void take(QQuickItem *root, const QString &page, const QString &file);
    // The findings not on the allow-list so far, one line each (and the allow-list's own errors).
    Q_INVOKABLE QStringList unexpected() const;

private:
    bool m_audit = false;
    QString m_dir;
    audit::AllowList m_allowed;
    QStringList m_unexpected;
};
