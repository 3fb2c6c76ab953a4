#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "app/event/EventArgs.h"

namespace App {

/// A member function `void T::OnEvent(const SomeEventArgs&)` bound to its object. Two are equal when the object and the
/// function are, however often they were built.
class EventHandler {
public:
    template <class T, class Base, class Args>
    EventHandler(T* object, void (Base::*method)(const Args&))
        : mOwner(object),
          mCall([object, method](const EventArgs& args) { (object->*method)(dynamic_cast<const Args&>(args)); }) {
        static_assert(sizeof(method) <= sizeof(mMethod));
        std::memcpy(mMethod.data(), &method, sizeof(method));
    }

    /// A function that has no identity of its own: an owner has at most one on each channel.
    EventHandler(Engine::Owner owner, std::function<void(const EventArgs&)> call)
        : mOwner(owner), mCall(std::move(call)) {}

    /// False once its object is dead.
    bool IsAlive() const { return bool(mOwner); }
    void operator()(const EventArgs& args) const { mCall(args); }
    bool operator==(const EventHandler& other) const { return mOwner == other.mOwner && mMethod == other.mMethod; }

private:
    friend class EventComponent;

    Engine::Owner mOwner;
    std::array<std::byte, 2 * sizeof(void*)> mMethod{};
    std::function<void(const EventArgs&)> mCall;
};

}  // namespace App
