#include "qmltypes_writer.h"

#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QTextStream>
#include <QtQml/private/qqmlmetatype_p.h>

#include <algorithm>
#include <map>

namespace tabivo::qmltypes {
namespace {

// Classes the imported Qt modules describe already; a chain of base classes stops at them.
bool describedByQt(const QByteArray &className)
{
    static const QByteArray known[] = {"QObject", "QAbstractItemModel", "QAbstractListModel", "QQuickItem"};
    return std::find(std::begin(known), std::end(known), className) != std::end(known);
}

struct Described
{
    const QMetaObject *metaObject = nullptr;
    QStringList exports;
    bool singleton = false;
    bool creatable = false;
};

const QMetaObject *metaObjectOf(QQmlEngine &engine, const QQmlType &type)
{
    if (type.metaObject())
        return type.metaObject();
    const QByteArray uri = type.module().toUtf8();
    const QByteArray name = type.elementName().toUtf8();
    const int id =
        qmlTypeId(uri.constData(), type.version().majorVersion(), type.version().minorVersion(), name.constData());
    QObject *instance = type.isSingleton() ? engine.singletonInstance<QObject *>(id) : nullptr;
    return instance ? instance->metaObject() : nullptr;
}

// Number types the QML tools know only as JavaScript numbers.
QByteArray qmlNumberName(const QByteArray &name)
{
    static const QByteArray wide[] = {"qlonglong", "qulonglong", "qint64", "quint64", "qsizetype", "qreal"};
    static const QByteArray narrow[] = {"uint", "short", "ushort", "qint16", "quint16", "qint32", "quint32"};
    if (std::find(std::begin(wide), std::end(wide), name) != std::end(wide))
        return "double";
    if (std::find(std::begin(narrow), std::end(narrow), name) != std::end(narrow))
        return "int";
    return name;
}

// A C++ type name as qmltypes writes it, with the pointer and list marks as separate flags.
QString typeFields(QByteArray name)
{
    name = qmlNumberName(name);
    QString flags;
    if (name.startsWith("QQmlListProperty<")) {
        name = name.mid(17, name.size() - 18);
        flags += QStringLiteral("; isList: true");
    }
    if (name.endsWith('*')) {
        name.chop(1);
        flags += QStringLiteral("; isPointer: true");
    }
    return QStringLiteral("type: \"%1\"").arg(QString::fromLatin1(name)) + flags;
}

void writeParameters(QTextStream &out, const QMetaMethod &method)
{
    const QList<QByteArray> names = method.parameterNames();
    const QList<QByteArray> types = method.parameterTypes();
    for (qsizetype i = 0; i < types.size(); ++i)
        out << "            Parameter { name: \"" << names.value(i) << "\"; " << typeFields(types[i]) << " }\n";
}

void writeMethods(QTextStream &out, const QMetaObject *meta)
{
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const bool isSignal = method.methodType() == QMetaMethod::Signal;
        if (!isSignal && method.access() != QMetaMethod::Public)
            continue;
        out << "        " << (isSignal ? "Signal" : "Method") << " {\n";
        out << "            name: \"" << method.name() << "\"\n";
        if (method.returnMetaType().id() != QMetaType::Void && method.returnMetaType().isValid())
            out << "            " << typeFields(method.typeName()) << "\n";
        writeParameters(out, method);
        out << "        }\n";
    }
}

void writeProperties(QTextStream &out, const QMetaObject *meta)
{
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        out << "        Property { name: \"" << property.name() << "\"; " << typeFields(property.typeName());
        if (!property.isWritable())
            out << "; isReadonly: true";
        if (property.hasNotifySignal())
            out << "; notify: \"" << property.notifySignal().name() << "\"";
        out << "; index: " << (i - meta->propertyOffset()) << " }\n";
    }
}

void writeEnums(QTextStream &out, const QMetaObject *meta)
{
    for (int i = meta->enumeratorOffset(); i < meta->enumeratorCount(); ++i) {
        const QMetaEnum metaEnum = meta->enumerator(i);
        QStringList values;
        for (int k = 0; k < metaEnum.keyCount(); ++k)
            values << QStringLiteral("\"%1\"").arg(QString::fromLatin1(metaEnum.key(k)));
        // The qmltypes reader of Qt 6.4 takes a name and values only (no scoped flag).
        out << "        Enum { name: \"" << metaEnum.name() << "\"; values: [" << values.join(QStringLiteral(", "))
            << "] }\n";
    }
}

void writeComponent(QTextStream &out, const Described &type)
{
    const QMetaObject *meta = type.metaObject;
    out << "    Component {\n";
    out << "        file: \"tabivo\"\n";
    out << "        name: \"" << meta->className() << "\"\n";
    // A namespace's meta-object (enumerations only) has no QObject behind it.
    const bool isObject = meta->inherits(&QObject::staticMetaObject);
    out << "        accessSemantics: \"" << (isObject ? "reference" : "none") << "\"\n";
    if (meta->superClass())
        out << "        prototype: \"" << meta->superClass()->className() << "\"\n";
    if (!type.exports.isEmpty()) {
        out << "        exports: [" << type.exports.join(QStringLiteral(", ")) << "]\n";
        out << "        isCreatable: " << (type.creatable ? "true" : "false") << "\n";
        if (type.singleton)
            out << "        isSingleton: true\n";
        QStringList revisions(type.exports.size(), QStringLiteral("256"));
        out << "        exportMetaObjectRevisions: [" << revisions.join(QStringLiteral(", ")) << "]\n";
    }
    writeEnums(out, meta);
    writeProperties(out, meta);
    writeMethods(out, meta);
    out << "    }\n";
}

} // namespace

QString describeModule(QQmlEngine &engine, const QString &uri)
{
    std::map<QByteArray, Described> classes; // by class name, so the output is stable
    for (const QQmlType &type : QQmlMetaType::qmlAllTypes()) {
        if (QString(type.module()) != uri || type.isComposite())
            continue;
        const QMetaObject *meta = metaObjectOf(engine, type);
        if (!meta)
            continue;
        Described &described = classes[meta->className()];
        described.metaObject = meta;
        described.exports << QStringLiteral("\"%1/%2 1.0\"").arg(uri, type.elementName());
        described.singleton = described.singleton || type.isSingleton();
        described.creatable = described.creatable || (type.isCreatable() && !type.isSingleton());
        for (const QMetaObject *base = meta->superClass(); base && !describedByQt(base->className());
             base = base->superClass())
            classes[base->className()].metaObject = base;
    }
    QString text;
    QTextStream out(&text);
    out << "import QtQuick.tooling 1.2\n\n"
        << "// Written by tabivo-qmltypes from the types registered at run time; do not edit.\n"
        << "Module {\n";
    for (const auto &[name, described] : classes)
        writeComponent(out, described);
    out << "}\n";
    return text;
}

QString qmldirFor(const QString &uri, const QString &typesFile)
{
    return QStringLiteral("module %1\ntypeinfo %2\ndepends QtQml\ndepends QtQml.Models\ndepends QtQuick\n")
        .arg(uri, typesFile);
}

} // namespace tabivo::qmltypes
