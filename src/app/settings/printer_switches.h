// The twelve kitchen printer switches of the settings: titled by `printNames`, on while
// `toBoolean` of the matching `printList` entry holds (a missing entry is off).
#pragma once

#include <QAbstractListModel>

class Vantro15Store;

namespace tabivo {

class PrinterSwitches : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { TitleRole = Qt::UserRole + 1, OnRole };
    static constexpr int kPrinters = 12;

    explicit PrinterSwitches(Vantro15Store &store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A switch changed by the user.
    Q_INVOKABLE void setOn(int printer, bool on);

private:
    void refresh(int role);
    Vantro15Store &m_store;
};

} // namespace tabivo
