/*
 * Keeps the chosen reply mode and translates modes to and from their names through one table. It
 * signals the release of held sends and counts them, but answers nothing itself.
 */
#include "order_replies.h"

namespace tabivo::posdemo {
namespace {

struct ModeName
{
    OrderReplyMode mode;
    const char *name;
};

// Both lookups read this table, so a new mode needs a row here, or its name is refused and
// modeName() returns an empty text.
constexpr ModeName modeNames[] = {
    {OrderReplyMode::Normal, "normal"},       {OrderReplyMode::Delay, "delay"},
    {OrderReplyMode::Withhold, "withhold"},   {OrderReplyMode::Error, "error"},
    {OrderReplyMode::LostReply, "lostReply"},
};

} // namespace

void OrderReplies::set(OrderReplyMode mode, int delayMs)
{
    m_mode = mode;
    m_delayMs = delayMs;
}

void OrderReplies::release()
{
    // The held count is not reset here; each holdEnded() call lowers it by one.
    emit released();
}

bool OrderReplies::parseMode(const QString &text, OrderReplyMode *mode)
{
    for (const ModeName &entry : modeNames) {
        if (text == QLatin1String(entry.name)) {
            *mode = entry.mode;
            return true;
        }
    }
    return false;
}

QString OrderReplies::modeName(OrderReplyMode mode)
{
    for (const ModeName &entry : modeNames) {
        if (entry.mode == mode)
            return QLatin1String(entry.name);
    }
    return {};
}

} // namespace tabivo::posdemo
