// Scope of one store action: change signals raised inside it are emitted once each, in the
// order the fields first changed, when the outermost scope ends (also when the action throws).
#pragma once

#include "vantro15store.h"

class StoreAction
{
public:
    explicit StoreAction(Vantro15Store &store) : m_store(store) { ++m_store.m_actionDepth; }
    ~StoreAction()
    {
        if (--m_store.m_actionDepth == 0)
            m_store.flushNotifications();
    }
    StoreAction(const StoreAction &) = delete;
    StoreAction &operator=(const StoreAction &) = delete;

private:
    Vantro15Store &m_store;
};
