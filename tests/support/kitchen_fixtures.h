// Small fixtures for the kitchen tests: records written as JSON text, parsed with simdjson and
// read by the records' own readers, as the order pushes deliver them.
#pragma once

#include "json_dom.h"
#include "menu_item.h"
#include "order_entry.h"
#include "order_master.h"
#include "table_master.h"

#include <QString>
#include <QTest>

#include <memory>
#include <vector>

namespace tabivo::test {

// Parses JSON text and keeps every parser alive as long as the test holds its elements.
class Dom
{
public:
    json::Element parse(const QString &text)
    {
        m_texts.push_back(std::make_unique<std::string>(text.toStdString()));
        m_parsers.push_back(std::make_unique<simdjson::dom::parser>());
        json::Element root;
        if (m_parsers.back()->parse(*m_texts.back()).get(root) != simdjson::SUCCESS)
            qFatal("test JSON does not parse: %s", qPrintable(text));
        return root;
    }
    json::DomArray array(const QString &text)
    {
        json::DomArray array;
        if (parse(text).get_array().get(array) != simdjson::SUCCESS)
            qFatal("test JSON is not an array: %s", qPrintable(text));
        return array;
    }

private:
    std::vector<std::unique_ptr<std::string>> m_texts;
    std::vector<std::unique_ptr<simdjson::dom::parser>> m_parsers;
};

// A record reader repeats no key: the first value of a key wins, so `extra` members override.
inline QString entryJson(qint64 entryId, qint64 orderId, qint64 menuItemId, const QString &extra = {})
{
    return QStringLiteral(R"({%4%5"orderEntryId":%1,"orderId":%2,"menuItemId":%3,)"
                          R"("menuItemName":"item %3","quantity":1.0,"isServed":false,)"
                          R"("lastEditTime":"2026-12-15T11:00:00","servedTime":null})")
        .arg(entryId)
        .arg(orderId)
        .arg(menuItemId)
        .arg(extra, extra.isEmpty() ? "" : ",");
}

inline QString orderJson(qint64 orderId, qint64 tableId, const QString &extra = {})
{
    return QStringLiteral(R"({%3%4"orderId":%1,"tableId":%2,"orderStatus":0,"isPrinted":false})")
        .arg(orderId)
        .arg(tableId)
        .arg(extra, extra.isEmpty() ? "" : ",");
}

// A menu item printed on the given kitchen printers (1 to 12).
inline QString menuItemJson(qint64 menuItemId, std::initializer_list<int> printers)
{
    QString members = QStringLiteral(R"("menuItemId":%1,"name":"item %1","price":5.0)").arg(menuItemId);
    for (int printer : printers)
        members += QStringLiteral(R"(,"printer%1":true)").arg(printer);
    return QLatin1Char('{') + members + QLatin1Char('}');
}

inline QString tableJson(qint64 tableId, const QString &name, int status = 1)
{
    return QStringLiteral(R"({"tableMasterId":%1,"name":"%2","status":%3})").arg(tableId).arg(name).arg(status);
}

template<typename Record>
Record read(Dom &dom, const QString &text)
{
    return Record::fromJson(dom.parse(text));
}

// The twelve printer texts with only the given printers (1 to 12) followed.
inline QStringList printers(std::initializer_list<int> followed)
{
    QStringList list(12, QStringLiteral("false"));
    for (int printer : followed)
        list[printer - 1] = QStringLiteral("true");
    return list;
}

} // namespace tabivo::test
