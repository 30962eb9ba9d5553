// The persisted options: a key-value store of texts, integers, truth values and lists of texts.
// It is a QSettings file in a JSON format of our own, so each value keeps its type (the INI
// format would turn every value into text, and a wrong type could no longer be told apart).
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>

namespace tabivo {

// A stored value whose type is not the one its key is read with.
class PreferenceTypeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Preferences
{
public:
    // `path` empty: "tabivo.json" in the platform's configuration folder for this application.
    explicit Preferences(const QString &path = QString());

    QString path() const;

    // Nothing when the key is missing; throws PreferenceTypeError for a value of another type.
    std::optional<bool> readBool(const QString &key) const;
    std::optional<qint64> readInt(const QString &key) const;
    std::optional<QString> readText(const QString &key) const;
    std::optional<QStringList> readTextList(const QString &key) const;

    // Written in the background; the caller neither waits nor looks at the result.
    void write(const QString &key, const QVariant &value);
    // Forces pending writes to the file (tests, shutdown).
    void sync();

    static QString defaultPath();

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace tabivo
