#include "screen_asker.h"

#include "screen_services.h"
#include "vantro15store.h"

#include <QCoroSignal>

namespace tabivo::tablemap {

QObject *ScreenAsker::store() const
{
    return m_store.data();
}

void ScreenAsker::setStore(QObject *store)
{
    auto *typed = qobject_cast<Vantro15Store *>(store);
    if (typed == m_store)
        return;
    m_store = typed;
    emit storeChanged();
}

QObject *ScreenAsker::services() const
{
    return m_services.data();
}

void ScreenAsker::setServices(QObject *services)
{
    if (services == m_services)
        return;
    m_services = services;
    emit servicesChanged();
}

Vantro15Store *ScreenAsker::typedStore() const
{
    return m_store.data();
}

ScreenServices *ScreenAsker::typedServices() const
{
    return qobject_cast<ScreenServices *>(m_services.data());
}

void ScreenAsker::answer(int ask, const QVariant &value)
{
    // An answer to nothing asked (a second close of one dialog) is ignored.
    if (!m_waiting.remove(ask))
        return;
    m_answers.insert(ask, value);
    emit answered(ask);
}

QCoro::Task<QVariant> ScreenAsker::ask(QString kind, QString title, QString text)
{
    QPointer<ScreenAsker> self(this);
    const int id = ++m_lastAsk;
    m_waiting.insert(id);
    emit questionAsked(id, kind, title, text);
    while (self && !m_answers.contains(id)) {
        auto next = qCoro(this, &ScreenAsker::answered);
        co_await std::move(next);
    }
    if (!self)
        co_return QVariant();
    co_return m_answers.take(id);
}

void ScreenAsker::hapticResponse()
{
    if (auto *services = typedServices())
        services->hapticResponse();
}

} // namespace tabivo::tablemap
