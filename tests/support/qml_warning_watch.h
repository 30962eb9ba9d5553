// QML warnings and errors printed while a test runs. Tests that drive a whole client (the demo
// server's screens) see bindings fail long after a page was built; this watch collects every such
// line, except those the journeys' allow-list names, so that the test can fail on them.
#pragma once

#include <QFile>
#include <QList>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>
#include <QtGlobal>

// Fails the current test function on any QML warning seen during it.
#define TABIVO_VERIFY_NO_QML_WARNINGS(watch)                                \
    do {                                                                    \
        const QString qmlWarningReport = (watch).report();                  \
        QVERIFY2(qmlWarningReport.isEmpty(), qPrintable(qmlWarningReport)); \
    } while (false)

namespace testsupport {

class QmlWarningWatch
{
public:
    // `allowListPath`: one regular expression a line, then " | " and the reason.
    explicit QmlWarningWatch(const QString &allowListPath = QStringLiteral(QML_WARNINGS_ALLOWED))
    {
        readAllowList(allowListPath);
    }
    ~QmlWarningWatch()
    {
        if (instance() != this)
            return;
        qInstallMessageHandler(m_previous);
        instance() = nullptr;
    }
    // Starts watching, in front of the handler in place (the test library's, which prints every
    // line: so call it from initTestCase, once that handler is there).
    void begin()
    {
        if (instance() == this)
            return;
        instance() = this;
        m_previous = qInstallMessageHandler(&QmlWarningWatch::handle);
    }
    QmlWarningWatch(const QmlWarningWatch &) = delete;
    QmlWarningWatch &operator=(const QmlWarningWatch &) = delete;

    // The warnings seen since the last call, each once, with how often it came.
    QStringList take()
    {
        QMutexLocker lock(&m_mutex);
        QStringList lines;
        for (const auto &[line, count] : std::as_const(m_seen))
            lines << (count > 1 ? QStringLiteral("%1 (%2 times)").arg(line).arg(count) : line);
        m_seen.clear();
        return lines;
    }
    // An allow-list entry without its reason makes the watch unusable; the test says so.
    const QString &allowListError() const { return m_allowListError; }

    // What a test reports: the allow-list's fault or the warnings seen since the last call; empty
    // when there is nothing to report.
    QString report()
    {
        if (!m_allowListError.isEmpty())
            return m_allowListError;
        const QStringList lines = take();
        return lines.isEmpty() ? QString() : QStringLiteral("QML warnings:\n  ") + lines.join(QStringLiteral("\n  "));
    }

    static bool isQmlWarning(const QString &line)
    {
        // A QML file's location, the engine's own warnings and binding loops named without a file.
        static const QRegularExpression warning(
            QStringLiteral(R"(\.qml:\d+(:\d+)?:? |\bQML \w+: |\bQQml\w+: |Binding loop detected)"));
        return warning.match(line).hasMatch();
    }

private:
    static QmlWarningWatch *&instance()
    {
        static QmlWarningWatch *current = nullptr;
        return current;
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (QmlWarningWatch *watch = instance()) {
            if (type != QtDebugMsg && type != QtInfoMsg && isQmlWarning(message))
                watch->note(message);
            if (watch->m_previous)
                watch->m_previous(type, context, message);
        }
    }

    void note(const QString &message)
    {
        for (const QRegularExpression &pattern : std::as_const(m_allowed))
            if (pattern.match(message).hasMatch())
                return;
        QMutexLocker lock(&m_mutex);
        for (auto &[line, count] : m_seen)
            if (line == message) {
                ++count;
                return;
            }
        m_seen.append({message, 1});
    }

    void readAllowList(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            m_allowListError = QStringLiteral("cannot read %1").arg(path);
            return;
        }
        QTextStream in(&file);
        for (int number = 1; !in.atEnd(); ++number) {
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const qsizetype bar = line.indexOf(QStringLiteral(" | "));
            if (bar < 0 || line.mid(bar + 3).trimmed().isEmpty()) {
                m_allowListError =
                    QStringLiteral("%1:%2: an allowed warning needs its reason after ' | '").arg(path).arg(number);
                continue;
            }
            m_allowed.append(QRegularExpression(line.left(bar).trimmed()));
        }
    }

    QtMessageHandler m_previous = nullptr;
    QList<QRegularExpression> m_allowed;
    QString m_allowListError;
    QMutex m_mutex;
    QList<std::pair<QString, int>> m_seen;
};

} // namespace testsupport
