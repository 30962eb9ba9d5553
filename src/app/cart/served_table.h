// The table the order screen serves (the first table whose id is `selectTableId`), as the screen
// reads it: whether it is known and opened, its name, its call and bill flags and the customer
// count text of the button bar. Each change writes the screen's two log lines.
#pragma once

#include <QObject>
#include <QString>

class Vantro15Store;

namespace tabivo::cart {

class ServedTable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool known READ known NOTIFY changed)
    Q_PROPERTY(bool opened READ opened NOTIFY changed)
    // The table's status; -1 when the table is unknown or has none.
    Q_PROPERTY(int status READ status NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool callStaff READ callStaff NOTIFY changed)
    Q_PROPERTY(bool requestBill READ requestBill NOTIFY changed)
    Q_PROPERTY(QString customerCount READ customerCount NOTIFY changed)
public:
    static void setDefaultStore(Vantro15Store *store);
    explicit ServedTable(QObject *parent = nullptr);
    ServedTable(Vantro15Store &store, QObject *parent = nullptr);

    bool known() const { return m_known; }
    bool opened() const { return m_opened; }
    int status() const { return m_status; }
    QString name() const { return m_name; }
    bool callStaff() const { return m_callStaff; }
    bool requestBill() const { return m_requestBill; }
    QString customerCount() const { return m_customerCount; }

signals:
    void changed();

private:
    void follow(Vantro15Store &store);
    void refresh();

    Vantro15Store *m_store = nullptr;
    bool m_known = false;
    bool m_opened = false;
    int m_status = -1;
    QString m_name;
    bool m_callStaff = false;
    bool m_requestBill = false;
    QString m_customerCount;
};

} // namespace tabivo::cart
