// Helpers shared by the record tests: samples from tests/fixtures/records, a DOM that lives as long
// as the test needs its elements, and a pinned local time zone with summer time, so local and
// universal times never coincide by accident.
#pragma once

#include "fixture_file.h"

#include <json_dom.h>

#include <QByteArray>
#include <QTest>

#include <ctime>
#include <memory>
#include <string>

namespace tabivo::test {

inline QByteArray fixture(const char *name)
{
    return testsupport::readFixture(QStringLiteral("records/") + QLatin1String(name));
}

// Parses JSON text and keeps the parser alive for the elements it hands out.
class Dom
{
public:
    json::Element parse(std::string_view text)
    {
        m_parsers.push_back(std::make_unique<simdjson::dom::parser>());
        json::Element root;
        if (m_parsers.back()->parse(text.data(), text.size()).get(root) != simdjson::SUCCESS)
            qFatal("test JSON does not parse: %.*s", int(text.size()), text.data());
        return root;
    }
    json::Element parse(const QByteArray &text) { return parse(std::string_view(text.data(), text.size())); }
    json::Element parse(const char *text) { return parse(std::string_view(text)); }
    json::Element parse(const std::string &text) { return parse(std::string_view(text)); }

private:
    std::vector<std::unique_ptr<simdjson::dom::parser>> m_parsers;
};

// Central European time: +01:00 in winter, +02:00 in summer.
inline void pinTimeZone()
{
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
}

} // namespace tabivo::test
