#pragma once

#include <mutex>
#include <span>
#include <string_view>

#include "engine/java/JavaValue.h"

namespace Engine {

/// A component that the Java side may call by name.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;

    /// False when it has no method of that name.
    virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

/// The way to the Java classes that host the game, and back. Calls are made on the main thread and throw a JavaError
/// when they fail. A method is chosen by its name, the types of the arguments and the type of the result.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual JavaObject New(const std::string& className, const JavaArguments& arguments) = 0;
    virtual JavaObject NewArray(const std::string& elementClass, std::span<const JavaObject> elements) = 0;
    virtual JavaValue Call(const JavaObject& object, const std::string& method, const JavaArguments& arguments,
                           JavaResult result) = 0;
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const JavaArguments& arguments, JavaResult result) = 0;

    /// Queues a message for the MessageReceiver on the node of that path. Any thread may call this.
    void Post(std::string nodePath, std::string method, std::string text);
    /// For Runtime, at the start of a frame. What a receiver posts waits for the next one.
    void DeliverMessages();
    bool HasMessages();

private:
    struct Message {
        std::string nodePath;
        std::string method;
        std::string text;
    };

    static void Deliver(const Message& message);

    std::mutex mMutex;
    std::vector<Message> mMessages;
};

/// The running engine's bridge. Throws a JavaError when the host gave it none.
JavaBridge& Java();

}  // namespace Engine
