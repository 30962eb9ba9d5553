#include "link_fixture.h"

LinkFixture::LinkFixture(QObject *parent) : QObject(parent)
{
    // As the store's link does: pressing ends the wait and starts connecting.
    m_watch.setReconnect([this] {
        ++m_reconnects;
        m_watch.noteRetry(std::nullopt);
        m_watch.notePhase(tabivo::LinkWatch::Phase::Connecting);
        emit reconnectsChanged();
    });
    reset();
}

void LinkFixture::reset()
{
    m_watch.notePhase(tabivo::LinkWatch::Phase::Down);
    m_clock = std::make_shared<tabivo::signalr::ManualTimerSource>();
    m_watch.setClock(m_clock);
    m_reconnects = 0;
    emit reconnectsChanged();
}

void LinkFixture::advance(int ms)
{
    m_clock->advance(std::chrono::milliseconds(ms));
}

void LinkFixture::connected()
{
    // In the link's order: the handshake's answer arrives, then the link is up.
    m_watch.noteMessage();
    m_watch.noteRetry(std::nullopt);
    m_watch.notePhase(tabivo::LinkWatch::Phase::Connected);
}

void LinkFixture::waitForRetry(int ms)
{
    m_watch.notePhase(tabivo::LinkWatch::Phase::Down);
    m_watch.noteRetry(std::chrono::milliseconds(ms));
}
