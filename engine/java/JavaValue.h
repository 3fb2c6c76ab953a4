#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// A class or method is missing, or the Java side threw.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object on the Java side, which lives as long as any copy of this.
struct JavaObject {
    /// With dots, as "java.util.HashMap"; an array's ends in "[]". It is the type that a method is looked up by when
    /// the object is an argument.
    std::string className;
    /// Only the bridge that made it knows what this holds. Empty for null.
    std::shared_ptr<void> reference;

    /// The same object, for a parameter that is declared as one of its base classes.
    JavaObject As(std::string baseClass) const { return {std::move(baseClass), reference}; }

    bool operator==(const JavaObject&) const = default;
};

/// An argument or a result. The empty alternative is a null text, or the result of a method without one.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

/// What a method is declared to return; Object means java.lang.Object itself.
enum class JavaResult { Void, Boolean, Int, Text, Object };

}  // namespace Engine
