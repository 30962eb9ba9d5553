/*
 * Keeps carts by place in memory and mirrors them to a JSON file so they survive a restart. The
 * constructor loads the file; each change to the list then calls save(), which turns the whole
 * list into text on the caller's thread and leaves the disk work to a single worker. The worker
 * writes a temporary file and renames it over the old one. sync() waits until the queued writes
 * are done, as the destructor does.
 */
#include "cart_journal.h"

#include "console.h"
#include "json_dom.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace tabivo {

namespace {

// read() refuses any other number, and load() then sets the file aside.
constexpr std::int64_t kFormat = 1;

json::Value linesValue(const QList<OrderEntry> &lines)
{
    json::Array array;
    array.reserve(size_t(lines.size()));
    for (const OrderEntry &line : lines)
        array.push_back(line.toMap());
    return array;
}

json::Value placeValue(const std::optional<qint64> &slot)
{
    // An absent slot is written as null rather than left out, because read() requires the key.
    return slot ? json::Value(std::int64_t(*slot)) : json::Value(nullptr);
}

// Returns a reference into `object`, so it must not outlive that value. A missing key throws,
// which makes read() reject the whole text.
const json::Value &member(const json::Value &object, std::string_view key)
{
    for (const json::Member &m : object.toObject())
        if (m.first == key)
            return m.second;
    throw std::runtime_error("missing \"" + std::string(key) + "\"");
}

// The check is passed as a member function: isInt with "an integer" makes a wrong "orderId" fail
// with the message "orderId" is not an integer.
const json::Value &memberOfKind(const json::Value &object, std::string_view key, bool (json::Value::*is)() const,
                                const char *kind)
{
    const json::Value &value = member(object, key);
    if (!(value.*is)())
        throw std::runtime_error("\"" + std::string(key) + "\" is not " + kind);
    return value;
}

QList<OrderEntry> readLines(const json::Value &object, std::string_view key)
{
    QList<OrderEntry> lines;
    for (const json::Value &line : memberOfKind(object, key, &json::Value::isArray, "a list").toArray())
        lines.append(OrderEntry::fromJson(line));
    return lines;
}

} // namespace

CartJournal::CartJournal(QString path) : m_path(std::move(path))
{
    // A single thread runs the writes in the order they were queued. With more, an older text
    // could land last, and two writers would share the same temporary file.
    m_writer.setMaxThreadCount(1);
    load();
}

// The pointer leads into m_carts, so it holds only until the list next changes; null means the
// place has no cart.
const JournalCart *CartJournal::find(const CartPlace &place) const
{
    for (const JournalCart &cart : m_carts)
        if (cart.place == place)
            return &cart;
    return nullptr;
}

void CartJournal::put(const JournalCart &cart)
{
    // A cart replaces the one at its place and also any with the same positive order id. If order
    // 7 moves from table 3 to table 5, putting it at 5 drops the entry at 3. Ids of 0 or less do
    // not match each other, and an empty cart only removes.
    m_carts.removeIf([&](const JournalCart &kept) {
        return kept.place == cart.place || (cart.orderId > 0 && kept.orderId == cart.orderId);
    });
    if (!cart.isEmpty())
        m_carts.append(cart);
    save();
}

void CartJournal::forget(const CartPlace &place)
{
    m_carts.removeIf([&](const JournalCart &kept) { return kept.place == place; });
    save();
}

void CartJournal::clear()
{
    m_carts.clear();
    save();
}

std::string CartJournal::write(const QList<JournalCart> &carts)
{
    json::Array list;
    for (const JournalCart &cart : carts) {
        json::Array known;
        for (const qint64 id : cart.knownBefore)
            known.emplace_back(std::int64_t(id));
        // Sorted so that the same ids give the same text whatever order they are iterated in;
        // save() compares texts to skip needless writes.
        std::sort(known.begin(), known.end(),
                  [](const json::Value &a, const json::Value &b) { return a.toInt() < b.toInt(); });
        list.push_back(json::Object{{"tableId", std::int64_t(cart.place.tableId)},
                                    {"takeAwaySlot", placeValue(cart.place.takeAwaySlot)},
                                    {"orderId", std::int64_t(cart.orderId)},
                                    {"lines", linesValue(cart.lines)},
                                    {"inDoubt", linesValue(cart.inDoubt)},
                                    {"knownBefore", std::move(known)}});
    }
    return json::write(json::Object{{"format", kFormat}, {"carts", std::move(list)}});
}

QList<JournalCart> CartJournal::read(std::string_view text)
{
    std::string error;
    const std::optional<json::Value> root = json::parse(text, &error);
    if (!root)
        throw std::runtime_error("not JSON: " + error);
    if (!root->isObject())
        throw std::runtime_error("not a JSON object");
    // The format is checked before any cart is interpreted.
    if (memberOfKind(*root, "format", &json::Value::isInt, "an integer").toInt() != kFormat)
        throw std::runtime_error("unknown format");
    QList<JournalCart> carts;
    // One bad cart throws and discards those already read, so the caller gets the complete list or
    // none.
    for (const json::Value &item : memberOfKind(*root, "carts", &json::Value::isArray, "a list").toArray()) {
        if (!item.isObject())
            throw std::runtime_error("a cart is not a JSON object");
        JournalCart cart;
        cart.place.tableId = memberOfKind(item, "tableId", &json::Value::isInt, "an integer").toInt();
        const json::Value &slot = member(item, "takeAwaySlot");
        if (!slot.isNull() && !slot.isInt())
            throw std::runtime_error("\"takeAwaySlot\" is not an integer");
        if (slot.isInt())
            cart.place.takeAwaySlot = slot.toInt();
        cart.orderId = memberOfKind(item, "orderId", &json::Value::isInt, "an integer").toInt();
        cart.lines = readLines(item, "lines");
        cart.inDoubt = readLines(item, "inDoubt");
        for (const json::Value &id : memberOfKind(item, "knownBefore", &json::Value::isArray, "a list").toArray()) {
            if (!id.isInt())
                throw std::runtime_error("an id of \"knownBefore\" is not an integer");
            cart.knownBefore.insert(id.toInt());
        }
        carts.append(std::move(cart));
    }
    return carts;
}

void CartJournal::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    try {
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        const QByteArray text = file.readAll();
        file.close();
        m_carts = read(std::string_view(text.constData(), size_t(text.size())));
        // Remembering the loaded text lets a save() that produces the same text skip the disk.
        m_written = std::string(text.constData(), size_t(text.size()));
    } catch (const std::exception &error) {
        file.close();
        const QString aside = m_path + QStringLiteral(".unreadable-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
        // Renaming moves the unreadable file out of the way of the next save, which would
        // otherwise replace it. The UTC time in the name tells such copies apart.
        QFile::rename(m_path, aside);
        m_carts.clear();
        printLine(QStringLiteral("cart journal: %1 is not readable (%2); kept as %3, no unsent lines restored")
                      .arg(m_path, QString::fromUtf8(error.what()), aside));
    }
}

namespace {

// Console lines belong to the application's thread.
void reportFromWriter(const QString &line)
{
    // Queued to the application object because this runs on the worker; without an application the
    // line is dropped.
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [line] { printLine(line); }, Qt::QueuedConnection);
}

void writeFile(const QString &path, const std::string &text, const std::function<bool()> &beforeRename)
{
    // Empty text stands for no carts, and the file is then removed rather than written.
    if (text.empty()) {
        QFile::remove(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The temporary file sits beside the target, so the rename stays in one directory and replaces
    // the old journal in a single step.
    const QString temporary = path + QStringLiteral(".new");
    QFile file(temporary);
    // Each step runs only if the one before succeeded. fsync comes before the rename so that the
    // journal's name does not point to data still unwritten after a power cut; on failure the old
    // file stays.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.flush()
        && ::fsync(file.handle()) == 0;
    file.close();
    if (!written) {
        reportFromWriter(
            QStringLiteral("****** cart journal ERROR cannot write %1: %2").arg(temporary, file.errorString()));
        return;
    }
    // The hook can stop the write here, leaving the old journal in place and the finished
    // temporary file beside it.
    if (beforeRename && !beforeRename())
        return;
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0)
        reportFromWriter(QStringLiteral("****** cart journal ERROR cannot replace %1").arg(path));
}

} // namespace

CartJournal::~CartJournal()
{
    sync();
}

void CartJournal::sync()
{
    m_writer.waitForDone();
}

void CartJournal::save()
{
    std::string text = m_carts.isEmpty() ? std::string() : write(m_carts);
    if (text == m_written)
        return;
    m_written = text;
    // Path, text and hook are captured by value, so the worker reads no member while the caller
    // goes on changing the carts.
    m_writer.start([path = m_path, text = std::move(text), hook = m_beforeRename] { writeFile(path, text, hook); });
}

} // namespace tabivo
