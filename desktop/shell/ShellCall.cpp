/*
 * Reads a call's arguments by position and type, and turns them into JSON. JavaValueToJson and
 * JavaValuesAsJson call each other, so objects held by other objects are written out nested.
 */
#include "desktop/shell/ShellCall.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Desktop {

using namespace Engine;

namespace {

Json JavaValuesAsJson(const JavaArguments& values);

struct JavaValueToJson {
    Json operator()(std::monostate /*null*/) const { return nullptr; }
    Json operator()(const JavaObject& object) const {
        // Tested here because ShellObject::Of throws for a null reference, while a null is a
        // normal value to write out.
        if (!object.reference) return nullptr;
        return {{"class", object.className}, {"values", JavaValuesAsJson(ShellObject::Of(object).values)}};
    }
    Json operator()(const auto& plain) const { return plain; }
};

Json JavaValuesAsJson(const JavaArguments& values) {
    Json list = Json::array();
    for (const JavaValue& value : values) list.push_back(std::visit(JavaValueToJson(), value));
    return list;
}

template <class T>
const T& ArgumentOf(const ShellCall& call, size_t index) {
    // An index past the end gives null just as a wrong type does, so both end in the same error.
    const T* value = index < call.arguments.size() ? std::get_if<T>(&call.arguments[index]) : nullptr;
    if (!value) throw JavaError(fmt::format("Argument {} of {} is missing or of the wrong type.", index, call.method));
    return *value;
}

}  // namespace

ShellObject& ShellObject::Of(const JavaObject& object) {
    if (!object.reference) throw JavaError(fmt::format("A null {} was used.", object.className));
    // The cast is unchecked: the reference must point to a ShellObject.
    return *static_cast<ShellObject*>(object.reference.get());
}

int ShellCall::Int(size_t index) const {
    return ArgumentOf<int32_t>(*this, index);
}

std::string ShellCall::Text(size_t index) const {
    // Only a null that is present reads as empty; a missing argument goes on to ArgumentOf and
    // throws.
    if (index < arguments.size() && std::holds_alternative<std::monostate>(arguments[index])) return {};
    return ArgumentOf<std::string>(*this, index);
}

Json ShellCall::ArgumentsAsJson() const {
    return JavaValuesAsJson(arguments);
}

}  // namespace Desktop
