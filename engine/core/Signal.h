#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/Handle.h"

namespace Engine {

/// A list of listeners, called in the order they connected. A listener may connect, disconnect, throw or destroy the
/// signal; one connected during an emit hears only later ones.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    /// The listener stays until its owner dies or disconnects.
    void Connect(Owner owner, std::function<void(Args...)> listener) {
        if (!mState) mState = std::make_shared<State>();
        mState->Sweep();
        mState->slots.push_back(std::make_unique<Slot>(Slot{owner, std::move(listener)}));
    }

    /// `clicked.Connect(this, &HomeForm::OnShop)`
    template <class T, class Base, class... Params>
    void Connect(T* object, void (Base::*method)(Params...)) {
        Connect(object, [object, method](Args... args) { (object->*method)(args...); });
    }

    /// Removes every listener of that owner.
    void Disconnect(Owner owner) {
        if (!mState) return;
        for (auto& slot : mState->slots) {
            if (slot->owner == owner) slot->owner = nullptr;
        }
    }

    void Clear() {
        if (!mState) return;
        for (auto& slot : mState->slots) slot->owner = nullptr;
    }

    bool HasListeners() const {
        return mState && std::ranges::any_of(mState->slots, [](const auto& slot) { return bool(slot->owner); });
    }

    void Emit(Args... args) const {
        const std::shared_ptr<State> state = mState;
        if (!state) return;
        ++state->emitting;
        for (size_t i = 0, count = state->slots.size(); i < count; ++i) {
            const Slot& slot = *state->slots[i];
            if (slot.owner) Guarded([&] { slot.listener(args...); });
        }
        --state->emitting;
    }

private:
    struct Slot {
        Owner owner;
        std::function<void(Args...)> listener;
    };

    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        int emitting = 0;

        void Sweep() {
            if (emitting == 0) std::erase_if(slots, [](const auto& slot) { return !slot->owner; });
        }
    };

    std::shared_ptr<State> mState;
};

}  // namespace Engine
