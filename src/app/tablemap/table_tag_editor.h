// The table tag dialog's rules: the delivery services, whether the current order's tag carries a
// service's mark, and what a tap on a service does to the tag and the field.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class Vantro15Store;

namespace tabivo::tablemap {

inline const QStringList kDeliveryServices = {
    QStringLiteral("Uber Eats"), QStringLiteral("Menulog"),     QStringLiteral("Deliveroo"), QStringLiteral("EASI"),
    QStringLiteral("DoorDash"),  QStringLiteral("HungryPanda"), QStringLiteral("Other")};

// The new tag (and field text) after a tap on `service`: an empty tag becomes "#" + service + " ";
// otherwise the marks of the services named in `field` leave the tag, and "#" + service + " " is
// appended.
QString tagAfterService(const QString &tag, const QString &field, const QString &service);

class TableTagEditor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QStringList services READ services CONSTANT)
    // The current order's tag; empty when it has none.
    Q_PROPERTY(QString tag READ tag NOTIFY tagChanged)
public:
    using QObject::QObject;

    QObject *store() const;
    void setStore(QObject *store);
    QStringList services() const { return kDeliveryServices; }
    QString tag() const;

    // A service tile: changes the current order's tag and yields the field's new text.
    Q_INVOKABLE QString pressService(const QString &field, const QString &service);
    Q_INVOKABLE void setTag(const QString &text);

signals:
    void storeChanged();
    void tagChanged();

private:
    QPointer<Vantro15Store> m_store;
};

} // namespace tabivo::tablemap
