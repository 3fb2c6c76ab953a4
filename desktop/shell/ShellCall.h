#pragma once

#include "engine/fields/Json.h"
#include "engine/java/JavaValue.h"

namespace Desktop {

/// What the shell keeps for an object that the game had it make.
struct ShellObject {
    /// The constructor's arguments, then those of each method called on it; for an array, its elements.
    Engine::JavaArguments values;

    /// Throws a JavaError for null.
    static ShellObject& Of(const Engine::JavaObject& object);
};

/// One static call that the game made on the shell.
struct ShellCall {
    std::string className;
    std::string method;
    Engine::JavaArguments arguments;

    /// Both throw a JavaError when the argument is missing or of another type. A null text is empty.
    int Int(size_t index) const;
    std::string Text(size_t index) const;

    /// A list, in which an object is {"class": its name, "values": a list again}.
    Engine::Json ArgumentsAsJson() const;
};

}  // namespace Desktop
