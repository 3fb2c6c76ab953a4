#pragma once

#include <any>
#include <string_view>

#include "app/event/EventHandler.h"
#include "framework/core/KFEventArgs.h"

namespace KF {

/// The application's event bus. A handler is a member function `void OnNotification(const KFEventArgs& event)` of an
/// Engine::Object, and is known by that object and function: subscribing it twice, or removing it when it is not there,
/// does nothing. A subscription ends with its object.
class KFNotification {
public:
    /// `AddNotification(channel, this, &Form::OnNotification)`
    template <class T, class Method>
    static void AddNotification(int eventId, T* object, Method method) {
        AddNotification(eventId, App::EventHandler(object, method));
    }
    template <class T, class Method>
    static void RemoveNotification(int eventId, T* object, Method method) {
        RemoveNotification(eventId, App::EventHandler(object, method));
    }
    template <class T, class Method>
    static void SubscribeNotification(int eventId, T* object, Method method) {
        AddNotification(eventId, object, method);
    }
    template <class T, class Method>
    static void UnsubscribeNotification(int eventId, T* object, Method method) {
        RemoveNotification(eventId, object, method);
    }

    static void AddNotification(int eventId, App::EventHandler handler);
    static void RemoveNotification(int eventId, const App::EventHandler& handler);

    /// Delivered at the next drain of the queue; from a handler, later in the same drain. The sender may be null.
    static void Push(App::Sender sender, int eventId, std::string_view key, std::any userData = {});
    /// Delivered before the call returns.
    static void PushNow(App::Sender sender, int eventId, std::string_view key, std::any userData = {});
};

}  // namespace KF
