#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "app/core/Manager.h"
#include "app/event/EventHandler.h"
#include "engine/core/Signal.h"

namespace App {

/// The event pool. Handlers of a channel run in the order they subscribed; one may fire, unsubscribe or throw, and one
/// subscribed during a dispatch hears only later events. A subscription ends with its object. Main thread only.
class EventComponent : public Manager {
public:
    bool Check(int id, const EventHandler& handler) const;
    /// `Subscribe(id, {this, &Form::OnEvent})`. Throws an AppError when the handler is already subscribed.
    void Subscribe(int id, EventHandler handler);
    /// Throws an AppError when the handler is not subscribed.
    void Unsubscribe(int id, const EventHandler& handler);
    size_t SubscriptionCount() const;

    /// Delivered when the queue is next drained, which is once a frame and goes on until it is empty.
    void Fire(Sender sender, Pooled<EventArgs> args);
    /// Delivered before the call returns.
    void FireNow(Sender sender, Pooled<EventArgs> args);

    /// Every event, just before its handlers get it.
    Engine::Signal<const EventArgs&> dispatching;

    Stage ShutdownStage() const override { return Stage::Events; }

protected:
    void OnShutdown() override;

private:
    /// The handlers stay in place while one of them runs, whatever is added.
    using Handlers = std::vector<std::unique_ptr<EventHandler>>;

    void OnFrame() override;
    EventHandler* FindHandler(int id, const EventHandler& handler) const;
    void DropEndedHandlers();
    void Dispatch(const EventArgs& args);

    std::unordered_map<int, Handlers> mChannels;
    std::vector<Pooled<EventArgs>> mQueue;
    int mDispatchDepth = 0;
    bool mHasGrown = false;
};

/// Queues a copy of a typed event with the scene's event pool.
template <class Args>
void FireEvent(EventComponent& events, Sender sender, Args args) {
    Pooled<Args> pooled = ReferencePool::Acquire<Args>();
    *pooled = std::move(args);
    events.Fire(sender, std::move(pooled));
}

}  // namespace App
