#pragma once

#include <typeinfo>

#include "app/pool/ReferencePool.h"
#include "engine/core/Handle.h"

namespace App {

/// Whoever fired an event; may be null.
using Sender = Engine::Handle<const Engine::Object>;

/// What an event carries. It goes back to the pool after the last handler, so a handler copies what it keeps.
class EventArgs : public Reference {
public:
    /// The channel that the event is dispatched on.
    virtual int Id() const = 0;
    Sender GetSender() const { return mSender; }

private:
    friend class EventComponent;

    Sender mSender;
};

/// Negative, so that it never meets a numbered channel, and the same in every run.
int EventIdOf(const std::type_info& type);

/// The base of an event that has a channel to itself: `struct SavedEventArgs : TypedEventArgs<SavedEventArgs> {...};`
template <class Derived>
class TypedEventArgs : public EventArgs {
public:
    static inline const int EventId = EventIdOf(typeid(Derived*));

    int Id() const override { return EventId; }
    void Clear() override { static_cast<Derived&>(*this) = Derived(); }
};

}  // namespace App
