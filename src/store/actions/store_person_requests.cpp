// Requests a person makes on a screen (staff calls, bill requests, serves, last orders, table
// moves). One that cannot go out because the link is still down after its reconnection attempt is
// not queued: the screens tell the person, who repeats it once the link is back.
#include "console.h"
#include "vantro15store.h"

#include <QPointer>

using tabivo::printLine;

QString Vantro15Store::notSentMessage()
{
    return QString::fromUtf8(tabivo::strings::msg_notSent);
}

void Vantro15Store::reportNotSent(const QString &method)
{
    printLine(QStringLiteral("****** ") + method + QStringLiteral(" ERROR no hub connection"));
    emit requestNotSent(notSentMessage());
}

QCoro::Task<bool> Vantro15Store::sendPersonRequest(QString method, tabivo::json::Array args)
{
    QPointer<Vantro15Store> self(this);
    try {
        if (!checkConnection()) {
            auto connecting = startConnect();
            co_await std::move(connecting);
        }
    } catch (const std::exception &error) {
        printLine(QStringLiteral("****** ") + method + QStringLiteral(" ERROR ") + QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return false;
    if (!checkConnection()) {
        reportNotSent(method);
        co_return false;
    }
    // Connected: the request goes out at once.
    auto request = invokeRequest(method, std::move(args));
    co_await std::move(request);
    co_return true;
}
