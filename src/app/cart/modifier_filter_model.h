// The modifier grid of the line edit dialog: the menu's modifiers whose name contains the chosen
// prefix text (exact, case-sensitive), in menu order; every modifier for no prefix or "All".
#pragma once

#include <QSortFilterProxyModel>

class Vantro15Store;

namespace tabivo::cart {

class ModifierFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix NOTIFY prefixChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    static void setDefaultStore(Vantro15Store *store);

    explicit ModifierFilterModel(QObject *parent = nullptr);
    ModifierFilterModel(Vantro15Store &store, QObject *parent = nullptr);

    QString prefix() const { return m_prefix; }
    void setPrefix(const QString &prefix);
    int count() const { return rowCount(); }

    // The rule itself, for one name.
    static bool shows(const QString &name, const QString &prefix);

signals:
    void prefixChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void follow(Vantro15Store &store);

    QString m_prefix;
    int m_nameRole = -1;
};

} // namespace tabivo::cart
