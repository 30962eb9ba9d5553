// The orders this device served last, newest first, for the kitchen's recall: each with its
// table's name, when it was last served here and the entries served here. One per store, made
// on first use and owned by it; the store notes every serve and every entry made to wait again.
// Only the last `kCapacity` orders are kept, in memory: a restart forgets them.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace tabivo {

struct ServedOrder
{
    qint64 orderId = 0;
    QString tableName;
    QDateTime servedAt;
    QList<qint64> entryIds; // in the order they were served, each once
};

class ServedOrders : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype kCapacity = 20;

    // The memory of `store`, made (as its child) when it has none yet.
    static ServedOrders &of(QObject &store);
    explicit ServedOrders(QObject *parent = nullptr);

    const QList<ServedOrder> &orders() const { return m_orders; }
    const ServedOrder *find(qint64 orderId) const;

    // Entries of one order served here at `at`: they join the order's record, which becomes the
    // newest (an order served in parts is one record); the oldest beyond the capacity go.
    void noteServed(qint64 orderId, const QString &tableName, const QList<qint64> &entryIds, const QDateTime &at);
    // Entries of one order waiting again: they leave its record; a record left empty goes.
    void noteWaiting(qint64 orderId, const QList<qint64> &entryIds);
    void forget(qint64 orderId);

    // A recall of the order is under way: it is not started twice.
    bool isRecalling(qint64 orderId) const { return m_recalling.contains(orderId); }
    void setRecalling(qint64 orderId, bool on);

signals:
    void changed();

private:
    QList<ServedOrder> m_orders;
    QList<qint64> m_recalling;
};

} // namespace tabivo
