#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "app/event/EventArgs.h"

namespace KF {

/// An event of the bus: a channel, a key within it and a payload. It is cleared after the last handler.
class KFEventArgs : public App::EventArgs {
public:
    KFEventArgs() = default;
    explicit KFEventArgs(std::string_view eventType) : EventType(eventType) {}
    KFEventArgs(int eventId, std::string_view eventType, std::any userData)
        : EventType(eventType), UserData(std::move(userData)), m_eventId(eventId) {}

    static App::Pooled<KFEventArgs> Create(int eventId, std::string_view eventType, std::any userData);
    /// No channel is renamed, so the map stays empty and every id is its own.
    static inline const std::map<int, int> m_myEventId;
    static int GetEventId(int id) { return id; }

    int Id() const override { return m_eventId; }
    void Clear() override { RestStatus(0, {}, {}); }
    void RestStatus(int eventId, std::string_view eventType, std::any userData);

    /// Throws std::bad_any_cast unless the payload is exactly a T.
    template <class T>
    const T& Payload() const {
        return std::any_cast<const T&>(UserData);
    }

    std::string EventType;
    std::any UserData;

private:
    int m_eventId = 0;
};

}  // namespace KF
