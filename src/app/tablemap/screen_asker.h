// The questions a table flow puts to the person and the pages it opens, as signals the page's
// QML answers: a flow asks, waits for the answer, and goes on. The kinds of question:
// "alert" (Ok), "okCancel", "yesNo", "selectOrder" (text: the table id) and "customerCount".
#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariant>

#include <coroutine>

class Vantro15Store;

namespace tabivo {
class ScreenServices;
}

namespace tabivo::tablemap {

class ScreenAsker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
    // The button feedback and the bell (`Util`); without it there is none.
    Q_PROPERTY(QObject *services READ services WRITE setServices NOTIFY servicesChanged)
public:
    using QObject::QObject;
    // A question still open when the asker goes wakes its flow with no answer, so the flow ends
    // instead of waiting forever.
    ~ScreenAsker() override;

    QObject *store() const;
    void setStore(QObject *store);
    QObject *services() const;
    void setServices(QObject *services);

    // The answer to question `ask`: the button's value, or undefined when the dialog closed
    // without one.
    Q_INVOKABLE void answer(int ask, const QVariant &value);

signals:
    void storeChanged();
    void servicesChanged();
    void questionAsked(int ask, const QString &kind, const QString &title, const QString &text);
    void navigateRequested(const QString &route);

protected:
    QCoro::Task<QVariant> ask(QString kind, QString title, QString text);
    void hapticResponse();
    Vantro15Store *typedStore() const;
    ScreenServices *typedServices() const;

private:
    struct AnswerWait;
    // Resumes a waiting flow from the event loop, never inside the call that answered.
    static void resumeLater(std::coroutine_handle<> waiting);

    QPointer<Vantro15Store> m_store;
    QPointer<QObject> m_services;
    int m_lastAsk = 0;
    QSet<int> m_waiting;
    QHash<int, QVariant> m_answers;
    QHash<int, std::coroutine_handle<>> m_sleepers;
};

} // namespace tabivo::tablemap
