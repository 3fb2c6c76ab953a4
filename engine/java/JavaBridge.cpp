/*
 * Carries messages from any thread to components in the scene: Post queues them under the mutex
 * and wakes the display, and DeliverMessages later hands them out in order.
 */
#include "engine/java/JavaBridge.h"

#include "engine/core/Environment.h"
#include "engine/core/Log.h"
#include "engine/render/display/Display.h"
#include "engine/scene/Scene.h"

namespace Engine {

void JavaBridge::Post(std::string nodePath, std::string method, std::string text) {
    {
        const std::lock_guard lock(mMutex);
        mMessages.push_back({std::move(nodePath), std::move(method), std::move(text)});
    }
    // The display outlives every thread that may post.
    if (Host().display) Host().display->Wake();
}

bool JavaBridge::HasMessages() {
    const std::lock_guard lock(mMutex);
    return !mMessages.empty();
}

void JavaBridge::DeliverMessages() {
    std::vector<Message> due;
    {
        const std::lock_guard lock(mMutex);
        // Taking the whole queue frees the mutex before receivers run, so one that calls Post does
        // not deadlock.
        due.swap(mMessages);
    }
    for (const Message& message : due) Guarded([&] { Deliver(message); });
}

void JavaBridge::Deliver(const Message& message) {
    const Node* node = Scene::Current().Find(message.nodePath);
    auto* receiver = node ? node->GetComponent<MessageReceiver>() : nullptr;
    // A missing node, a node without a receiver and an unknown method all end in the same error.
    if (!receiver || !receiver->ReceiveMessage(message.method, message.text)) {
        Log::Error("The native message '{}' has no receiver on '{}'.", message.method, message.nodePath);
    }
}

JavaBridge& Java() {
    if (!Host().java) throw JavaError("The program runs without a native shell.");
    return *Host().java;
}

}  // namespace Engine
