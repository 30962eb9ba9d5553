/*
 * Turns command line arguments, and an optional JSON file of options, into a list of typed
 * key-value writes, and applies such a list to the preferences. parse() checks everything first
 * and returns either the whole list or a refusal without writes, so a bad value cannot leave a
 * device half set up; store() is the separate step that writes. Line options pass through the
 * converter in their kOptions row, file members through kFileKeys, and both share the address and
 * number checks. A table name is stored unresolved until resolveWaitingTable() swaps it for an id.
 */
#include "provisioning.h"

#include "console.h"
#include "json_dom.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <functional>
#include <limits>

namespace tabivo::provisioning {

namespace {

// What a value given on the command line becomes, or why it is refused.
struct Converted
{
    // One option may need several keys, as "staff" sets both appType and kioskTable.
    QList<Write> writes;
    QString reason; // empty: accepted
};

// The reason must not be empty, since an empty one is how callers recognise an accepted value.
Converted refuse(const QString &reason)
{
    return {{}, reason};
}

struct Option
{
    const char *name;
    const char *value; // shown in the help
    const char *help;
    // A std::function, so that a row can hold a named converter such as device() or the lambda of
    // a TABIVO_SWITCH row.
    std::function<Converted(const QString &)> convert;
};

// The match is exact: "On", "true" and "1" give nothing, which truthOption() turns into a refusal.
std::optional<bool> onOff(const QString &text)
{
    if (text == QLatin1String("on"))
        return true;
    if (text == QLatin1String("off"))
        return false;
    return std::nullopt;
}

Converted truthOption(const QString &key, const QString &text)
{
    const auto value = onOff(text);
    if (!value)
        return refuse(QStringLiteral("\"%1\" is neither on nor off").arg(text));
    // Stored as a bool and not as the text "on", because readBool() throws for a value of another
    // type.
    return {{{key, *value}}, {}};
}

// "host:port" with a port from 1 to 65535; the settings screen edits the same text.
QString serverProblem(const QString &address)
{
    // The last colon splits the text. A result of -1 means no colon and 0 an empty host; both are
    // refused.
    const qsizetype colon = address.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0 || address.contains(QLatin1Char(' ')))
        return QStringLiteral("\"%1\" is not HOST:PORT").arg(address);
    bool ok = false;
    // toInt() clears ok for an empty, non-numeric or overflowing text, so "pos:" fails on ok and
    // "pos:0" on the range.
    const int port = address.mid(colon + 1).toInt(&ok);
    if (!ok || port < 1 || port > 65535)
        return QStringLiteral("\"%1\" has no port from 1 to 65535").arg(address);
    return {};
}

// A comma-separated list of whole numbers from `low` to `high`, each once.
std::optional<QList<qint64>> numberList(const QString &text, qint64 low, qint64 high, QString *reason)
{
    // The reason is written only when nothing is returned, and must point to a text.
    QList<qint64> numbers;
    // split() keeps empty parts, so "", "1," and "1,,2" each hold a part that is no number and are
    // refused.
    for (const QString &part : text.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 number = part.trimmed().toLongLong(&ok);
        if (!ok || number < low || number > high) {
            *reason = QStringLiteral("\"%1\" is not a number from %2 to %3").arg(part.trimmed()).arg(low).arg(high);
            return std::nullopt;
        }
        // Compared as numbers, so "3,03" lists 3 twice.
        if (numbers.contains(number)) {
            *reason = QStringLiteral("%1 is listed twice").arg(number);
            return std::nullopt;
        }
        numbers.append(number);
    }
    return numbers;
}

// The length of the stored printList. The help text of --printers and the "twelve" in
// fileMember()'s message spell it out and must follow a change here.
constexpr qint64 kPrinterCount = 12;
constexpr qint64 kLargestId = std::numeric_limits<qint32>::max();

// Kiosk and kitchen write only the type and leave a stored fixed table as it is.
Converted device(const QString &text)
{
    if (text == QLatin1String("staff")) // a staff device has no fixed table
        return {{{QStringLiteral("appType"), qint64(2)}, {QStringLiteral("kioskTable"), qint64(-1)}}, {}};
    if (text == QLatin1String("kiosk"))
        return {{{QStringLiteral("appType"), qint64(0)}}, {}};
    if (text == QLatin1String("kitchen"))
        return {{{QStringLiteral("appType"), qint64(1)}}, {}};
    return refuse(QStringLiteral("\"%1\" is not one of staff, kiosk, kitchen").arg(text));
}

// Only a blank name can be refused here; whether such a table exists is not known before the
// tables arrive.
Converted table(const QString &text)
{
    const QString name = text.trimmed();
    if (name.isEmpty())
        return refuse(QStringLiteral("the table name is empty"));
    // The old fixed table goes at once: until the name is resolved the device has none.
    return {{{kTableNameKey, name}, {QStringLiteral("kioskTable"), qint64(-1)}}, {}};
}

Converted server(const QString &text)
{
    const QString problem = serverProblem(text);
    if (!problem.isEmpty())
        return refuse(problem);
    return {{{QStringLiteral("server"), text}}, {}};
}

// Gives the complete list, not just the chosen printers: "1,3" becomes twelve texts with "true" at
// indexes 0 and 2 and "false" elsewhere. "none" skips the parsing and leaves them all "false".
Converted printers(const QString &text)
{
    QStringList list(kPrinterCount, QStringLiteral("false"));
    if (text != QLatin1String("none")) {
        QString reason;
        const auto numbers = numberList(text, 1, kPrinterCount, &reason);
        if (!numbers)
            return refuse(reason);
        // Printers count from 1 and indexes from 0; numberList()'s range keeps number - 1 within 0
        // to 11.
        for (const qint64 number : *numbers)
            list[number - 1] = QStringLiteral("true");
    }
    return {{{QStringLiteral("printList"), list}}, {}};
}

// A list writes both keys, because the ids alone would leave a stored assignAllTable true. "all"
// leaves the stored list of ids untouched.
Converted assignedTables(const QString &text)
{
    if (text == QLatin1String("all"))
        return {{{QStringLiteral("assignAllTable"), true}}, {}};
    QString reason;
    const auto ids = numberList(text, 1, kLargestId, &reason);
    if (!ids)
        return refuse(reason);
    QStringList list;
    for (const qint64 id : *ids)
        list.append(QString::number(id));
    return {{{QStringLiteral("assignAllTable"), false}, {QStringLiteral("assignedTableList"), list}}, {}};
}

// Builds one kOptions row for an on/off option. The key goes into QStringLiteral, so it must be a
// string literal.
#define TABIVO_SWITCH(option, key, text)                                                                     \
    {                                                                                                        \
        option, "on|off", text, [](const QString &value) { return truthOption(QStringLiteral(key), value); } \
    }

// helpText() prints the rows in this order. A name must be unique and must not appear in the Qt
// lists below, because parse() tests those first and would skip it. A new key needs a row in
// kFileKeys too before the options file may hold it.
const Option kOptions[] = {
    {"device", "staff|kiosk|kitchen", "what the device is: a staff device, a guest kiosk or a kitchen viewer", device},
    {"table", "NAME", "the fixed table, by its name; resolved to its id when the tables arrive", table},
    {"server", "HOST:PORT", "the POS server's address", server},
    {"printers", "N,N,...|none", "the kitchen printers (1 to 12) this device follows", printers},
    {"assigned-tables", "ID,ID,...|all", "the tables this device follows, by table id", assignedTables},
    TABIVO_SWITCH("kiosk-mode", "kioskMode", "full screen, no window decorations, no way out, pointer hidden"),
    TABIVO_SWITCH("hide-total-price", "hide_total_price", "hide the order's total"),
    TABIVO_SWITCH("takeaway", "use_takeaway", "offer take-away orders"),
    TABIVO_SWITCH("all-menu-group", "show_AllmenuGroup", "show the group of all menu items"),
    TABIVO_SWITCH("staff-images", "show_ImageStaff", "show item pictures on the staff device"),
    TABIVO_SWITCH("warning", "showWarning", "show warnings"),
    TABIVO_SWITCH("no-item-popup", "doNotPopUp", "do not open an item's details when it is chosen"),
    TABIVO_SWITCH("delivery", "useDelivery", "offer delivery orders"),
    TABIVO_SWITCH("ignore-table-layout", "ignoreTableLayout", "show tables as a grid, not the floor plan"),
    TABIVO_SWITCH("other-language", "use_otherLanguage", "show the second name column"),
    TABIVO_SWITCH("no-haptics", "disableHaptic", "no vibration"),
};
#undef TABIVO_SWITCH

// The pointer refers to a row of the static table, so it needs no release. It is null for an
// unknown name and also for "options", which has no row.
const Option *findOption(const QString &name)
{
    for (const Option &option : kOptions)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

// Qt reads these itself (with one dash or two); those in the first list take a value.
const QStringList kQtValueOptions = {
    QStringLiteral("platform"),         QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),  QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),     QStringLiteral("display"),
    QStringLiteral("geometry"),         QStringLiteral("style"),
    QStringLiteral("stylesheet"),       QStringLiteral("session"),
    QStringLiteral("qwindowcontainer"),
};
// These are skipped alone; a flag put in the list above would make parse() swallow the argument
// after it.
const QStringList kQtFlagOptions = {QStringLiteral("reverse"), QStringLiteral("nograb"), QStringLiteral("dograb")};

// The options file's keys and what each may hold.
enum class Kind { Truth, Integer, Text, TextList };

struct FileKey
{
    const char *key;
    Kind kind;
};

// Keys match exactly, letter case included, and a key without a row here gets the whole file
// refused.
const FileKey kFileKeys[] = {
    {"server", Kind::Text},
    {"appType", Kind::Integer},
    {"kioskTable", Kind::Integer},
    {"kioskTableName", Kind::Text},
    {"kioskMode", Kind::Truth},
    {"hide_total_price", Kind::Truth},
    {"use_takeaway", Kind::Truth},
    {"show_AllmenuGroup", Kind::Truth},
    {"show_ImageStaff", Kind::Truth},
    {"showWarning", Kind::Truth},
    {"doNotPopUp", Kind::Truth},
    {"useDelivery", Kind::Truth},
    {"ignoreTableLayout", Kind::Truth},
    {"use_otherLanguage", Kind::Truth},
    {"disableHaptic", Kind::Truth},
    {"assignAllTable", Kind::Truth},
    {"assignedTableList", Kind::TextList},
    {"printList", Kind::TextList},
};

const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Truth: return "a truth value";
    case Kind::Integer: return "an integer";
    case Kind::Text: return "a text";
    case Kind::TextList: return "a list of texts";
    }
    return "";
}

// One member of the --options file, checked as the settings screen would have stored it.
Converted fileMember(const QString &key, const json::Value &value)
{
    const auto known = std::find_if(std::begin(kFileKeys), std::end(kFileKeys),
                                    [&](const FileKey &k) { return key == QLatin1String(k.key); });
    if (known == std::end(kFileKeys))
        return refuse(QStringLiteral("\"%1\" is not an option").arg(key));
    // Defined after the end check because it reads known->kind.
    const auto wrongKind = [&] {
        return refuse(QStringLiteral("\"%1\" must be %2").arg(key, QLatin1String(kindName(known->kind))));
    };
    switch (known->kind) {
    case Kind::Truth:
        if (!value.isBool())
            return wrongKind();
        return {{{key, value.toBool()}}, {}};
    case Kind::Integer:
        if (!value.isInt())
            return wrongKind();
        // Kind::Integer alone would let any integer through. kioskTable has no such limit, so a
        // file can give -1 for no fixed table.
        if (key == QLatin1String("appType") && (value.toInt() < 0 || value.toInt() > 2))
            return refuse(QStringLiteral("\"appType\" must be 0 (kiosk), 1 (kitchen) or 2 (staff)"));
        return {{{key, qint64(value.toInt())}}, {}};
    case Kind::Text: {
        if (!value.isString())
            return wrongKind();
        // A kioskTableName passes untrimmed and may be empty: matchTableName() trims it later, and
        // an empty one counts as no name waiting.
        const QString text = QString::fromStdString(value.toString());
        if (key == QLatin1String("server") && !serverProblem(text).isEmpty())
            return refuse(QStringLiteral("\"server\": ") + serverProblem(text));
        return {{{key, text}}, {}};
    }
    case Kind::TextList: {
        if (!value.isArray())
            return wrongKind();
        QStringList list;
        for (const json::Value &element : value.toArray()) {
            if (!element.isString())
                return wrongKind();
            list.append(QString::fromStdString(element.toString()));
        }
        if (key == QLatin1String("printList")) {
            const bool truthTexts = std::all_of(list.cbegin(), list.cend(), [](const QString &t) {
                return t == QLatin1String("true") || t == QLatin1String("false");
            });
            // The list is positional, so a shorter or longer one is refused and not filled up.
            if (list.size() != kPrinterCount || !truthTexts)
                return refuse(QStringLiteral("\"printList\" must hold twelve texts \"true\" or \"false\""));
        } else {
            QString reason;
            // Joined with commas to reuse the range and duplicate check of --assigned-tables:
            // ["4", "9"] is checked as "4,9". An empty list has to bypass it, since its joined
            // text would split into one empty part and be refused.
            if (!list.isEmpty() && !numberList(list.join(QLatin1Char(',')), 1, kLargestId, &reason))
                return refuse(QStringLiteral("\"assignedTableList\": ") + reason);
        }
        return {{{key, list}}, {}};
    }
    }
    return wrongKind();
}

Converted optionsFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("cannot read \"%1\": %2").arg(path, file.errorString()));
    std::string error;
    const auto parsed = json::parse(file.readAll().toStdString(), &error);
    if (!parsed || !parsed->isObject())
        return refuse(QStringLiteral("\"%1\" is not a JSON object of options").arg(path));
    // Returned only once each member has passed; a refusal halfway drops what was gathered.
    Converted all;
    QSet<QString> seen;
    for (const auto &[name, value] : parsed->toObject()) {
        const QString key = QString::fromStdString(name);
        // Two writes for one key would let the later silently replace the earlier.
        if (seen.contains(key))
            return refuse(QStringLiteral("\"%1\" is given twice in \"%2\"").arg(key, path));
        seen.insert(key);
        Converted member = fileMember(key, value);
        if (!member.reason.isEmpty())
            return refuse(QStringLiteral("in \"%1\": %2").arg(path, member.reason));
        all.writes.append(member.writes);
    }
    return all;
}

// The closing words of the message hold because parse() stores nothing itself and a refusal
// carries no writes.
Outcome refused(const QString &option, const QString &reason)
{
    return {
        Outcome::Kind::Refused, QStringLiteral("tabivo: %1 refused: %2; nothing was stored").arg(option, reason), {}};
}

bool isStaffType(const QVariant &value)
{
    return value.toLongLong() == 2;
}

} // namespace

// Walks the arguments from left to right and stops at the first refusal, --help or --version: a
// bad argument before --help is refused, one after it is not looked at. Conflicts between options
// are checked after the loop, so it does not matter where --options stands on the line.
Outcome parse(const QStringList &arguments)
{
    // Kept apart from the file's writes until the end, so that a key set by both can be found.
    QList<Write> lineWrites;
    QList<Write> fileWrites;
    QSet<QString> given;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return {Outcome::Kind::Help, helpText(), {}};
        if (argument == QLatin1String("--version"))
            return {Outcome::Kind::Version, {}, {}};
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-") || argument == QLatin1String("--"))
            return refused(QStringLiteral("\"%1\"").arg(argument), QStringLiteral("not an option"));

        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        std::optional<QString> inlineValue;
        // Split at the first equals sign only: "--table=A=1" gives the name "table" and the value
        // "A=1".
        if (const qsizetype equals = name.indexOf(QLatin1Char('=')); equals >= 0) {
            inlineValue = name.mid(equals + 1);
            name.truncate(equals);
        }
        if (kQtFlagOptions.contains(name))
            continue;
        if (kQtValueOptions.contains(name)) {
            // Steps over a separate value; otherwise the "offscreen" of "-platform offscreen"
            // would be refused as not an option.
            if (!inlineValue)
                ++i;
            continue;
        }
        const QString shown = QStringLiteral("--") + name;
        const Option *option = findOption(name);
        // From here on a null option means --options.
        if (!option && name != QLatin1String("options"))
            return refused(shown, QStringLiteral("unknown option (see tabivo --help)"));
        if (given.contains(name))
            return refused(shown, QStringLiteral("given twice"));
        // Noted without dashes or value, so "-server" and "--server=pos:80" count as the same
        // option.
        given.insert(name);
        if (!inlineValue) {
            if (i + 1 >= arguments.size())
                return refused(shown, QStringLiteral("needs a value"));
            // Taken as it stands, even with a leading dash; advancing i keeps the loop from
            // reading the value as an option.
            inlineValue = arguments[++i];
        }
        if (!option) {
            Converted file = optionsFile(*inlineValue);
            if (!file.reason.isEmpty())
                return refused(shown, file.reason);
            fileWrites = file.writes;
            continue;
        }
        Converted converted = option->convert(*inlineValue);
        if (!converted.reason.isEmpty())
            return refused(shown, converted.reason);
        lineWrites.append(converted.writes);
    }

    // The line and the file must not both decide one option.
    for (const Write &line : lineWrites)
        for (const Write &file : fileWrites)
            if (line.first == file.first)
                return refused(QStringLiteral("--options"),
                               QStringLiteral("\"%1\" is also set on the command line").arg(line.first));

    // The check above compares stored keys, not option names: --device staff also writes
    // kioskTable, so a file holding kioskTable conflicts with it. Past that check no key comes
    // from both sides, so neither half overrides the other.
    QList<Write> writes = fileWrites + lineWrites;
    const auto typeWrite = std::find_if(writes.cbegin(), writes.cend(),
                                        [](const Write &w) { return w.first == QLatin1String("appType"); });
    // An empty name asks for no table, so a file with an empty kioskTableName can go with a staff
    // device.
    const bool namesTable = std::any_of(writes.cbegin(), writes.cend(), [](const Write &w) {
        return w.first == kTableNameKey && !w.second.toString().isEmpty();
    });
    // Tested on the joined list, so a staff type from the file is also caught against a --table on
    // the line.
    if (namesTable && typeWrite != writes.cend() && isStaffType(typeWrite->second))
        return refused(QStringLiteral("--table"), QStringLiteral("a staff device has no fixed table"));
    return {Outcome::Kind::Run, {}, writes};
}

QString helpText()
{
    QString text =
        QStringLiteral("Usage: tabivo [OPTION VALUE]...\n"
                       "Restaurant ordering client. The options below are written to the options file before the\n"
                       "window opens, as if set on the settings screen, and stay there for later starts. A bad value,\n"
                       "an option given twice or an option set both here and in the --options file is refused, and\n"
                       "then nothing is stored (exit status 2).\n\n");
    // The three texts go into one arg() call, which replaces all places in one pass; a "%1" inside
    // a text would stay as it is.
    for (const Option &option : kOptions)
        text += QStringLiteral("  --%1 %2\n      %3\n")
                    .arg(QLatin1String(option.name), QLatin1String(option.value), QLatin1String(option.help));
    // Written by hand because these three have no row in kOptions.
    text += QStringLiteral(
                "  --options FILE\n      copy the options of FILE, a JSON object in the options file's own format\n"
                "  --help\n      show this text\n"
                "  --version\n      show the version\n\n"
                "The options file: %1\n")
                .arg(Preferences::defaultPath());
    return text;
}

void store(Preferences &preferences, const QList<Write> &writes)
{
    for (const auto &[key, value] : writes)
        preferences.write(key, value);
    // write() does not wait, so one sync() after the last write forces them all out before the
    // window opens.
    preferences.sync();
}

TableMatch matchTableName(const QString &name, const QList<TableMaster> &tables)
{
    const QString wanted = name.trimmed();
    QList<qint64> ids;
    // A table without an id cannot be the answer and does not count as a second match either.
    for (const TableMaster &table : tables)
        if (table.mTableMasterID && table.mName.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            ids.append(*table.mTableMasterID);
    if (ids.size() == 1)
        return {ids.first(), QStringLiteral("provisioning: table \"%1\" is table id %2").arg(wanted).arg(ids.first())};
    if (ids.isEmpty())
        return {std::nullopt,
                QStringLiteral("provisioning ERROR no table is named \"%1\"; no fixed table").arg(wanted)};
    // Two or more matches give no id rather than the first one: with ids 3 and 8 both named "Bar",
    // neither is chosen.
    return {
        std::nullopt,
        QStringLiteral("provisioning ERROR %1 tables are named \"%2\"; no fixed table").arg(ids.size()).arg(wanted)};
}

std::optional<TableMatch> resolveWaitingTable(Preferences &preferences, const QList<TableMaster> &tables)
{
    std::optional<QString> name;
    try {
        // Throws when the key holds another type. That is printed and then treated as no name
        // waiting, with the stored value left in place.
        name = preferences.readText(kTableNameKey);
    } catch (const std::exception &error) {
        printLine(QStringLiteral("provisioning ERROR ") + QString::fromUtf8(error.what()));
        return std::nullopt;
    }
    if (!name || name->isEmpty())
        return std::nullopt;
    TableMatch match = matchTableName(*name, tables);
    // -1 means no fixed table, the same value that device() and table() write.
    preferences.write(QStringLiteral("kioskTable"), match.id.value_or(-1));
    // Cleared after a failed match too, so later arrivals of tables do not try the name again.
    preferences.write(kTableNameKey, QString());
    printLine(match.line);
    return match;
}

} // namespace tabivo::provisioning
