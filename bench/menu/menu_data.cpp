/*
 * Builds a menu push by copying one template dish as JSON text and rewriting some of its fields
 * for each item. menuPush loads the template once, then sends each copy through withValue, with a
 * picture from noisePng among the new values. Fields it does not rewrite keep the template's
 * values.
 */
#include "menu_data.h"

#include "json_dom.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace benchmenu {

namespace {

QByteArray noisePng(int bytes, quint32 seed)
{
    // Three bytes per pixel: 102400 bytes asked for give side 184, so 101568 raw bytes.
    const int side = int(std::sqrt(bytes / 3.0));
    QImage image(side, side, QImage::Format_RGB888);
    QRandomGenerator random(seed);
    for (int y = 0; y < side; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < side * 3; ++x)
            line[x] = uchar(random.bounded(256));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// One dish of the screens' fixture menu as compact JSON text, to copy with new values.
QString templateItem()
{
    QFile file(QStringLiteral(MENU_TEMPLATE));
    file.open(QIODevice::ReadOnly);
    const QByteArray text = file.readAll();
    simdjson::dom::parser parser;
    const simdjson::dom::element root = parser.parse(text.constData(), size_t(text.size()));
    return QString::fromStdString(simdjson::to_string(root.at(0).at(0)));
}

QString withValue(QString item, const char *key, const QString &value)
{
    // The quotes around the key keep "name" from matching "name1". The quoted alternative is tried
    // before the open-ended one, so a comma inside a string does not end the match.
    const QRegularExpression field(QStringLiteral("\"%1\":(null|\"[^\"]*\"|[^,}]*)").arg(QLatin1String(key)));
    return item.replace(field, QStringLiteral("\"%1\":%2").arg(QLatin1String(key), value));
}

} // namespace

QByteArray menuPush(int items, int perGroup, int pictureBytes)
{
    const QString base = templateItem();
    QStringList records;
    for (int i = 0; i < items; ++i) {
        QString item = withValue(base, "menuItemId", QString::number(1000 + i));
        // With perGroup 10, items 0 to 9 get group 1 and item 10 gets group 2; perGroup must not
        // be 0.
        item = withValue(item, "menuGroupId", QString::number(1 + i / perGroup));
        item = withValue(item, "position", QString::number(i));
        item = withValue(item, "name", QStringLiteral("\"Dish %1\"").arg(i));
        item = withValue(item, "price", QStringLiteral("%1.5").arg(5 + i % 30));
        const QByteArray picture = noisePng(pictureBytes, quint32(i + 1)).toBase64();
        item = withValue(item, "largeMenuImage", QStringLiteral("\"%1\"").arg(QLatin1String(picture)));
        records << item;
    }
    return QStringLiteral("[[%1]]").arg(records.join(u',')).toUtf8();
}

} // namespace benchmenu
