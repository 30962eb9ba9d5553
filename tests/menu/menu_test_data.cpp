#include "menu_test_data.h"

#include <QFile>

namespace menutest {

MenuStore::MenuStore() : store(std::make_unique<Vantro15Store>(dir.filePath(QStringLiteral("tabivo.json"))))
{
    pushFile(&Vantro15Store::listen_getMenuGroup, QStringLiteral("menu_groups.json"));
    pushFile(&Vantro15Store::listen_getMenuItems, QStringLiteral("menu_items.json"));
    pushFile(&Vantro15Store::listen_getModifier, QStringLiteral("modifiers.json"));
    pushFile(&Vantro15Store::listen_getRequiredModifier, QStringLiteral("required_modifiers.json"));
}

void MenuStore::push(void (Vantro15Store::*handler)(const tabivo::json::DomArray &), const QByteArray &json)
{
    simdjson::dom::parser parser;
    simdjson::dom::element root = parser.parse(json.constData(), size_t(json.size()));
    ((*store).*handler)(root.get_array());
}

void MenuStore::pushFile(void (Vantro15Store::*handler)(const tabivo::json::DomArray &), const QString &file)
{
    QFile f(QStringLiteral(MENU_FIXTURE_DIR "/") + file);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file));
    push(handler, f.readAll());
}

QByteArray MenuStore::itemsJson() const
{
    QFile f(QStringLiteral(MENU_FIXTURE_DIR "/menu_items.json"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace menutest
