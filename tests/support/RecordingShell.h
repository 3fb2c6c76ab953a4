#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/java/JavaBridge.h"

namespace Testing {

/// A native shell that only notes its static calls. It sends no message unless the test posts one.
class RecordingShell : public Engine::JavaBridge {
public:
    struct StaticCall {
        std::string method;
        Engine::JavaArguments arguments;

        const std::string& Text(size_t index) const { return std::get<std::string>(arguments.at(index)); }
    };

    /// The calls since the last time, oldest first.
    std::vector<StaticCall> TakeCalls() { return std::exchange(mCalls, {}); }

    Engine::JavaObject New(const std::string& className, const Engine::JavaArguments& /*arguments*/) override {
        return {className, nullptr};
    }
    Engine::JavaObject NewArray(const std::string& elementClass,
                                std::span<const Engine::JavaObject> /*elements*/) override {
        return {elementClass + "[]", nullptr};
    }
    Engine::JavaValue Call(const Engine::JavaObject& /*object*/, const std::string& /*method*/,
                           const Engine::JavaArguments& /*arguments*/, Engine::JavaResult /*result*/) override {
        return {};
    }
    Engine::JavaValue CallStatic(const std::string& /*className*/, const std::string& method,
                                 const Engine::JavaArguments& arguments, Engine::JavaResult /*result*/) override {
        const StaticCall& call = mCalls.emplace_back(StaticCall{method, arguments});
        return answer ? answer(call) : Engine::JavaValue();
    }

    /// The direct result of each call. Without it, every query reads as false, 0 or empty.
    std::function<Engine::JavaValue(const StaticCall&)> answer;

private:
    std::vector<StaticCall> mCalls;
};

}  // namespace Testing
