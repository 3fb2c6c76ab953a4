/*
 * Passes subscriptions and events on to the event component, wrapping each event's key and user
 * data in a KFEventArgs. Adding and both ways of pushing need the component to exist; removing
 * does not.
 */
#include "framework/core/KFNotification.h"

#include "app/event/EventComponent.h"
#include "framework/core/GameEntryBase.h"

namespace KF {

void KFNotification::AddNotification(int eventId, App::EventHandler handler) {
    // Check comes first so that a handler already there is not subscribed a second time, which
    // would deliver each event to it twice.
    if (!GameEntryBase::Event->Check(eventId, handler)) GameEntryBase::Event->Subscribe(eventId, std::move(handler));
}

void KFNotification::RemoveNotification(int eventId, const App::EventHandler& handler) {
    // At the end of the run the bus may go before its subscribers.
    App::EventComponent* events = GameEntryBase::Event.Get();
    if (events && events->Check(eventId, handler)) events->Unsubscribe(eventId, handler);
}

void KFNotification::Push(App::Sender sender, int eventId, std::string_view key, std::any userData) {
    GameEntryBase::Event->Fire(sender, KFEventArgs::Create(eventId, key, std::move(userData)));
}

void KFNotification::PushNow(App::Sender sender, int eventId, std::string_view key, std::any userData) {
    GameEntryBase::Event->FireNow(sender, KFEventArgs::Create(eventId, key, std::move(userData)));
}

}  // namespace KF
