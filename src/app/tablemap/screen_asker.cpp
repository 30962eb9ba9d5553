#include "screen_asker.h"

#include "screen_services.h"
#include "vantro15store.h"

#include <QCoreApplication>

#include <utility>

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

// Ready at once when the answer came while the question was being put (a test that answers in
// its handler of questionAsked); otherwise parked until answer() or the asker's end.
struct ScreenAsker::AnswerWait
{
    ScreenAsker *asker;
    int id;

    bool await_ready() const { return asker->m_answers.contains(id); }
    void await_suspend(std::coroutine_handle<> waiting) { asker->m_sleepers.insert(id, waiting); }
    void await_resume() const noexcept {}
};

ScreenAsker::~ScreenAsker()
{
    const auto sleepers = std::exchange(m_sleepers, {});
    for (const auto &waiting : sleepers)
        resumeLater(waiting);
}

void ScreenAsker::resumeLater(std::coroutine_handle<> waiting)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [waiting] { waiting.resume(); }, Qt::QueuedConnection);
}

void ScreenAsker::answer(int ask, const QVariant &value)
{
    // An answer to nothing asked (a second close of one dialog) is ignored.
    if (!m_waiting.remove(ask))
        return;
    m_answers.insert(ask, value);
    if (const auto waiting = m_sleepers.take(ask))
        resumeLater(waiting);
}

QCoro::Task<QVariant> ScreenAsker::ask(QString kind, QString title, QString text)
{
    QPointer<ScreenAsker> self(this);
    const int id = ++m_lastAsk;
    m_waiting.insert(id);
    emit questionAsked(id, kind, title, text);
    if (!self)
        co_return QVariant();
    co_await AnswerWait{this, id};
    // The asker may have gone while the question was open: no answer then.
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
