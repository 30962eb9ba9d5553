// tabivo-qmltypes <qml import directory>: registers the application's C++ types as the client
// does at start-up and writes <dir>/Tabivo/Core/{qmldir,core.qmltypes} describing them.
#include "app_shell.h"
#include "qml_registration.h"
#include "qmltypes_writer.h"
#include "vantro15store.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "tabivo-qmltypes: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform plugin is chosen when QGuiApplication is constructed, so this has to come
    // first. Offscreen lets the tool run without a display; a value already set in the environment
    // wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application exists because QGuiApplication removes the Qt options it
    // recognises, such as -platform, from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tabivo-qmltypes <qml import directory>\n");
        return 2;
    }
    QTemporaryDir preferences; // the store must not touch the developer's own options
    auto *store = new Vantro15Store(preferences.filePath(QStringLiteral("tabivo.json")), &app);
    tabivo::AppShell shell;
    // Has to run before describeModule, which finds its types by going through those registered so
    // far.
    tabivo::registerQmlTypes(store, &shell);

    const QString uri = QStringLiteral("Tabivo.Core");
    const QString dir = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("Tabivo/Core"));
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "tabivo-qmltypes: cannot create %s\n", qPrintable(dir));
        return 1;
    }
    QQmlEngine engine;
    const QString typesFile = QStringLiteral("core.qmltypes");
    // The qmldir is written only once the types file it names has been written. Either failure
    // ends with exit code 1, and writeFile has already printed the reason.
    if (!writeFile(dir + u'/' + typesFile, tabivo::qmltypes::describeModule(engine, uri))
        || !writeFile(dir + QStringLiteral("/qmldir"), tabivo::qmltypes::qmldirFor(uri, typesFile)))
        return 1;
    std::printf("%s\n", qPrintable(dir));
    return 0;
}
