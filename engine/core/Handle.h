#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "engine/core/Object.h"

namespace Engine {

class NullHandleError : public std::logic_error {
public:
    NullHandleError() : std::logic_error("A null handle was used.") {}
};

/// A reference that may outlive its object: it reads null once the object is dead, and using a null one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : mObject(object), mId(object ? object->LifeId() : ObjectId()) {}
    Handle(T& object) : Handle(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return mId.IsAlive() ? mObject : nullptr; }
    explicit operator bool() const { return mId.IsAlive(); }

    T* operator->() const {
        if (!mId.IsAlive()) throw NullHandleError();
        return mObject;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* mObject = nullptr;
    ObjectId mId;
};

/// What a tween, timer, subscription, load or routine is bound to. Pass `this`, a node, or a Scope.
using Owner = Handle<const Object>;

}  // namespace Engine
