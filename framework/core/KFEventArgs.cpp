/*
 * Takes event objects from the reference pool and sets channel, key and payload together, so that
 * nothing of an earlier use remains in a reused object.
 */
#include "framework/core/KFEventArgs.h"

namespace KF {

App::Pooled<KFEventArgs> KFEventArgs::Create(int eventId, std::string_view eventType, std::any userData) {
    App::Pooled<KFEventArgs> args = App::ReferencePool::Acquire<KFEventArgs>();
    args->RestStatus(eventId, eventType, std::move(userData));
    return args;
}

void KFEventArgs::RestStatus(int eventId, std::string_view eventType, std::any userData) {
    m_eventId = eventId;
    EventType = eventType;
    UserData = std::move(userData);
}

}  // namespace KF
