/*
 * Delivers events to the handlers subscribed to their id, at once through FireNow or in the next
 * OnFrame through Fire. Both paths end in Dispatch. Handlers that end stay in their list until no
 * dispatch is running, so the indexes of a running loop stay valid.
 */
#include "app/event/EventComponent.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/core/AppError.h"
#include "engine/time/FrameDemand.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(EventComponent);

EventHandler* EventComponent::FindHandler(int id, const EventHandler& handler) const {
    const auto channel = mChannels.find(id);
    if (channel == mChannels.end() || !handler.IsAlive()) return nullptr;
    const auto found = std::ranges::find_if(channel->second, [&](const auto& held) { return *held == handler; });
    return found != channel->second.end() ? found->get() : nullptr;
}

bool EventComponent::Check(int id, const EventHandler& handler) const {
    return FindHandler(id, handler) != nullptr;
}

void EventComponent::Subscribe(int id, EventHandler handler) {
    if (Check(id, handler)) throw AppError(fmt::format("The handler is already subscribed to event {}.", id));
    // Held by pointer, so a handler that is being called stays put when a new subscription makes
    // the vector grow.
    mChannels[id].push_back(std::make_unique<EventHandler>(std::move(handler)));
    mHasGrown = true;
}

void EventComponent::DropEndedHandlers() {
    // Sweeps only if something was subscribed since the last sweep. Without it, ended handlers
    // would pile up on channels that are never dispatched.
    if (mDispatchDepth > 0 || !std::exchange(mHasGrown, false)) return;
    for (auto& [id, handlers] : mChannels) std::erase_if(handlers, [](const auto& held) { return !held->IsAlive(); });
}

void EventComponent::Unsubscribe(int id, const EventHandler& handler) {
    EventHandler* held = FindHandler(id, handler);
    if (!held) throw AppError(fmt::format("The handler is not subscribed to event {}.", id));
    // Only ends the handler; a running Dispatch skips it, and it is erased later.
    held->mOwner = nullptr;
}

size_t EventComponent::SubscriptionCount() const {
    size_t count = 0;
    for (const auto& [id, handlers] : mChannels) count += std::ranges::count_if(handlers, &EventHandler::IsAlive);
    return count;
}

void EventComponent::Fire(Sender sender, Pooled<EventArgs> args) {
    args->mSender = sender;
    mQueue.push_back(std::move(args));
    Engine::FrameDemand::Next();
}

void EventComponent::FireNow(Sender sender, Pooled<EventArgs> args) {
    args->mSender = sender;
    Dispatch(*args);
}

void EventComponent::OnFrame() {
    DropEndedHandlers();
    // By index: handlers add to the queue.
    for (size_t i = 0; i < mQueue.size(); ++i) {
        // Moved out first, since a handler that fires may grow the queue. Such events still go out
        // in this frame: if the first of two fires another, the loop runs to three.
        const Pooled<EventArgs> args = std::move(mQueue[i]);
        Dispatch(*args);
    }
    mQueue.clear();
}

void EventComponent::Dispatch(const EventArgs& args) {
    // Emitted for every event, even one whose channel has no handlers.
    dispatching.Emit(args);
    const auto channel = mChannels.find(args.Id());
    if (channel == mChannels.end()) return;

    Handlers& handlers = channel->second;
    ++mDispatchDepth;
    // The count is fixed up front, so a handler subscribed during this dispatch first hears the
    // next event.
    for (size_t i = 0, count = handlers.size(); i < count; ++i) {
        const EventHandler& handler = *handlers[i];
        if (handler.IsAlive()) Guarded([&] { handler(args); });
    }
    // A FireNow inside a handler raises the depth to 2; erasing there would shift the outer loop's
    // handlers, so it waits for the outermost dispatch.
    if (--mDispatchDepth == 0) std::erase_if(handlers, [](const auto& held) { return !held->IsAlive(); });
}

void EventComponent::OnShutdown() {
    // Events still queued are dropped undelivered.
    mQueue.clear();
    SetEnabled(false);
}

}  // namespace App
