// How the demo POS answers "sendOrder", so tests can provoke what a slow or stuck POS does:
// reply at once, after a delay, only when released (withheld), or with an error. A held send
// is taken into the POS only when its reply goes out, as a busy POS would do. A lost reply is
// the other way round: the order is taken at once and only its answer is held back (until
// released), as when the link fails between the POS taking an order and its answer arriving.
#pragma once

#include <QObject>
#include <QString>

namespace tabivo::posdemo {

enum class OrderReplyMode { Normal, Delay, Withhold, Error, LostReply };

class OrderReplies : public QObject
{
    Q_OBJECT
public:
    OrderReplyMode mode() const { return m_mode; }
    int delayMs() const { return m_delayMs; }
    int heldCount() const { return m_held; }
    void set(OrderReplyMode mode, int delayMs = 0);

    // Releases every withheld send: each is taken and answered.
    void release();
    void holdStarted() { ++m_held; }
    void holdEnded() { --m_held; }

    static bool parseMode(const QString &text, OrderReplyMode *mode);
    static QString modeName(OrderReplyMode mode);

signals:
    void released();

private:
    OrderReplyMode m_mode = OrderReplyMode::Normal;
    int m_delayMs = 0;
    int m_held = 0;
};

} // namespace tabivo::posdemo
