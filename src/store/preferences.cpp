/*
 * Keeps the application's options in one JSON object file, using QSettings with a custom format
 * for storage. Loading turns each JSON member into a variant and saving turns it back; a value
 * that fits no option type is carried through as raw JSON bytes. The typed readers check the
 * stored type strictly: a missing key gives nothing, a wrong type throws. The constructor moves an
 * unreadable file away before QSettings opens it.
 */
#include "preferences.h"

#include "console.h"
#include "json_dom.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tabivo {

namespace {

QVariant toVariant(const json::Value &value)
{
    if (value.isBool())
        return value.toBool();
    if (value.isInt())
        return QVariant::fromValue<qint64>(value.toInt());
    if (value.isReal())
        return value.toReal();
    if (value.isString())
        return QString::fromStdString(value.toString());
    if (value.isArray()) {
        QStringList texts;
        for (const auto &element : value.toArray()) {
            // One element that is not text makes the whole array raw JSON, so ["A", 1] comes back
            // as bytes and readTextList refuses it. An empty array is an empty list of texts.
            if (!element.isString())
                return QByteArray::fromStdString(json::write(value));
            texts << QString::fromStdString(element.toString());
        }
        return texts;
    }
    // Objects and nulls are not option values; keep them as raw JSON so reads fail on type.
    return QByteArray::fromStdString(json::write(value));
}

json::Value toJson(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt: return std::int64_t(value.toLongLong());
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QStringList: {
        json::Array array;
        for (const auto &text : value.toStringList())
            array.emplace_back(text.toStdString());
        return array;
    }
    // A null in the file, for example, is read as the bytes "null", parsed here and written as
    // null again. Bytes that do not parse are also saved as null.
    case QMetaType::QByteArray: {
        // Raw JSON kept from reading (see toVariant): write it back unchanged.
        if (auto parsed = json::parse(value.toByteArray().toStdString()))
            return *parsed;
        return nullptr;
    }
    // A type without a case above is saved as its text form, so after a reload it is text and only
    // readText accepts it.
    default: return value.toString().toStdString();
    }
}

bool readJsonFile(QIODevice &device, QSettings::SettingsMap &map)
{
    const QByteArray bytes = device.readAll();
    // A blank file counts as readable with no options, so it is neither reported nor set aside.
    if (bytes.trimmed().isEmpty())
        return true;
    std::string error;
    const auto parsed = json::parse(bytes.toStdString(), &error);
    // The top level must be an object; a valid array or bare number fails like broken JSON.
    if (!parsed || !parsed->isObject())
        return false;
    // Only the top level becomes keys. A nested object stays one raw value under its own key.
    for (const auto &[key, value] : parsed->toObject())
        map.insert(QString::fromStdString(key), toVariant(value));
    return true;
}

bool writeJsonFile(QIODevice &device, const QSettings::SettingsMap &map)
{
    json::Object object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.emplace_back(it.key().toStdString(), toJson(it.value()));
    std::string text = json::write(json::Value(std::move(object)));
    text.push_back('\n');
    // A short write returns false, which tells QSettings that saving failed.
    return device.write(text.data(), qint64(text.size())) == qint64(text.size());
}

QSettings::Format jsonFormat()
{
    // Each registration takes up another of the few custom formats QSettings has, so the static
    // makes it happen once per process.
    static const QSettings::Format format = QSettings::registerFormat("json", readJsonFile, writeJsonFile);
    return format;
}

// A file that is not readable JSON would be overwritten by the next write; keep it aside.
void setAsideUnreadable(const QString &path)
{
    QFile file(path);
    // A missing file is the normal first start. One that cannot be opened is left where it is, as
    // its content cannot be judged.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    QSettings::SettingsMap map;
    // The check uses the same reader as QSettings will, so both agree on what is readable; the map
    // itself is thrown away.
    const bool readable = readJsonFile(file, map);
    // The file is closed before the rename, which some platforms refuse for an open file.
    file.close();
    if (readable)
        return;
    // The UTC time in the name keeps files set aside at different seconds apart.
    const QString aside = path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
    QFile::rename(path, aside);
    printLine(QStringLiteral("preferences: %1 is not readable; kept as %2, starting from defaults").arg(path, aside));
}

// These words appear in the error text and match the expected types the readers name. Raw JSON
// bytes are reported as "other value".
const char *typeName(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return "truth value";
    case QMetaType::LongLong:
    case QMetaType::Int: return "integer";
    case QMetaType::Double: return "real";
    case QMetaType::QString: return "text";
    case QMetaType::QStringList: return "list of texts";
    default: return "other value";
    }
}

[[noreturn]] void throwWrongType(const QString &key, const char *expected, const QVariant &value)
{
    throw PreferenceTypeError(QStringLiteral("preference \"%1\": expected %2, found %3")
                                  .arg(key, QLatin1String(expected), QLatin1String(typeName(value)))
                                  .toStdString());
}

} // namespace

Preferences::Preferences(const QString &path)
{
    const QString file = path.isEmpty() ? defaultPath() : path;
    // The folder may not exist on a first start, and saving needs it.
    QDir().mkpath(QFileInfo(file).absolutePath());
    // This must come before QSettings is made, as it reads the file and would later write over it.
    setAsideUnreadable(file);
    m_settings = std::make_unique<QSettings>(file, jsonFormat());
}

QString Preferences::path() const
{
    return m_settings->fileName();
}

QString Preferences::defaultPath()
{
    // The location depends on the application's name as set in Qt, so that must be set before a
    // Preferences is made without a path.
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/tabivo.json");
}

std::optional<bool> Preferences::readBool(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    // Nothing is converted: the text "true" or the number 1 throws here instead of passing as a
    // truth value.
    if (value.typeId() != QMetaType::Bool)
        throwWrongType(key, "truth value", value);
    return value.toBool();
}

std::optional<qint64> Preferences::readInt(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    // Both types are needed. Numbers from the file are 64-bit, while an int passed to write keeps
    // its own type until the file is read again.
    if (value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Int)
        throwWrongType(key, "integer", value);
    return value.toLongLong();
}

std::optional<QString> Preferences::readText(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() != QMetaType::QString)
        throwWrongType(key, "text", value);
    return value.toString();
}

std::optional<QStringList> Preferences::readTextList(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    // An absent key gives nothing, while a stored empty list gives an empty list, so callers can
    // tell "never set" from "none chosen".
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() != QMetaType::QStringList)
        throwWrongType(key, "list of texts", value);
    return value.toStringList();
}

void Preferences::write(const QString &key, const QVariant &value)
{
    // The value is readable at once, but QSettings saves it to the file later. Its variant type
    // matters, as the readers check it.
    m_settings->setValue(key, value);
}

void Preferences::sync()
{
    // Writes pending changes now and takes in those made to the file by others.
    m_settings->sync();
}

} // namespace tabivo
