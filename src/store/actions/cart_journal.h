// The unsent lines of each table's cart, kept in a file in the application's data folder so that
// a restart or a crash does not lose what a person put in a cart. Every change rewrites the whole
// file through a temporary file renamed over the old one, so a crash mid-write leaves the last
// whole state; the writing (with its wait for the disk) happens on a thread of its own, in order,
// so a cart change never waits for it. A file that cannot be read is set aside with a console
// line and never stops the start.
#pragma once

#include "order_entry.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tabivo {

// Where a cart belongs: a table, or a take-away slot (table -100; no slot for a new order).
struct CartPlace
{
    qint64 tableId = -1;
    std::optional<qint64> takeAwaySlot;
    friend bool operator==(const CartPlace &, const CartPlace &) = default;
};

struct JournalCart
{
    CartPlace place;
    qint64 orderId = 0; // the order the lines belong to once the POS server has one
    QList<OrderEntry> lines; // unsent lines, in cart order
    // The lines of a send that ended without an answer, as sent, and the ids of the entries the
    // POS server held when it began: whether they reached it is still to be checked.
    QList<OrderEntry> inDoubt;
    QSet<qint64> knownBefore;

    bool isEmpty() const { return lines.isEmpty() && inDoubt.isEmpty(); }
};

class CartJournal
{
public:
    explicit CartJournal(QString path);
    ~CartJournal(); // waits for the writes under way

    const QString &path() const { return m_path; }
    const QList<JournalCart> &carts() const { return m_carts; }
    // The cart kept for `place`, or null.
    const JournalCart *find(const CartPlace &place) const;
    // Keeps `cart` for its place, replacing what was kept there; an empty cart is forgotten. An
    // order's lines belong to one place: a cart with an order id replaces that order's lines
    // kept under another place (the order moved). The file is written when anything changed.
    void put(const JournalCart &cart);
    void forget(const CartPlace &place);
    // Forgets every cart.
    void clear();

    // Waits until every change so far is on disk.
    void sync();
    // Tests: runs between writing the temporary file and renaming it over the journal; false
    // stops there, as a crash at that moment would.
    void setBeforeRenameHook(std::function<bool()> hook) { m_beforeRename = std::move(hook); }

    // The file's text for `carts`, and back; reading throws std::runtime_error on any fault.
    static std::string write(const QList<JournalCart> &carts);
    static QList<JournalCart> read(std::string_view text);

private:
    void load();
    void save();

    QString m_path;
    QList<JournalCart> m_carts;
    std::string m_written; // the text on disk, so an unchanged journal is not written again
    std::function<bool()> m_beforeRename;
    QThreadPool m_writer; // one thread: the writes happen in the order of the changes
};

} // namespace tabivo
