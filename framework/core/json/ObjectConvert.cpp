#include "framework/core/json/ObjectConvert.h"

#include <cmath>

#include "engine/core/TypeName.h"
#include "framework/core/text/FormatArg.h"
#include "framework/core/text/Parse.h"

using namespace Engine;

namespace KF::ObjectConvert {
namespace {

/// Hands the bool, number or text that the value holds to `convert`; a text comes as a string_view.
template <class Convert>
auto ConvertScalar(const LooseValue& obj, Convert convert) {
    if (const auto value = As<int64_t>(obj)) return convert(*value);
    if (const auto value = As<int>(obj)) return convert(*value);
    if (const auto value = As<double>(obj)) return convert(*value);
    if (const auto value = As<float>(obj)) return convert(*value);
    if (const auto value = As<bool>(obj)) return convert(*value);
    if (const auto value = As<const char*>(obj)) return convert(std::string_view(*value));
    if (const auto* value = std::any_cast<std::string>(&obj)) return convert(std::string_view(*value));
    throw FormatError(TypeName(obj.type()), "a number, a bool or a text");
}

int64_t RoundHalfToEven(double value) {
    if (!(std::abs(value) < 0x1p63)) throw FormatError(ToText(value), "a 64-bit integer");
    return std::llrint(value);
}

template <class Number>
Number ToNumber(const LooseValue& obj, Number defaultValue) {
    if (isNull(obj)) return defaultValue;
    return ConvertScalar(obj, []<class Held>(Held value) -> Number {
        if constexpr (std::same_as<Held, std::string_view>) {
            return Parse<Number>(value);
        } else if constexpr (std::floating_point<Held> && std::same_as<Number, int64_t>) {
            return RoundHalfToEven(value);
        } else {
            return static_cast<Number>(value);
        }
    });
}

template <class Shape>
Shape ToShape(const LooseValue& obj, const Shape& defaultValue) {
    const std::optional<Shape> shape = isNull(obj) ? defaultValue : As<Shape>(obj);
    if (!shape) throw FormatError(TypeName(obj.type()), "the kind of vector or rectangle that was asked for");
    return *shape;
}

void MergeLists(LooseList<>& into, const LooseList<>& from) {
    for (size_t i = 0; i < from.size(); ++i) {
        if (isNull(from[i])) continue;
        replaceValue(i < into.size() ? into[i] : into.emplace_back(), from[i]);
    }
}

}  // namespace

bool isNull(const LooseValue& o) {
    const auto* handle = std::any_cast<Owner>(&o);
    return !o.has_value() || o.type() == typeid(nullptr) || (handle && !*handle);
}

int toInt(const LooseValue& obj, int defaultValue) {
    const int64_t wide = toLong(obj, defaultValue);
    if (!std::in_range<int>(wide)) throw FormatError(ToText(wide), "a 32-bit integer");
    return static_cast<int>(wide);
}

int64_t toLong(const LooseValue& obj, int64_t defaultValue) {
    return ToNumber(obj, defaultValue);
}

float toFloat(const LooseValue& obj, float defaultValue) {
    return static_cast<float>(toDouble(obj, defaultValue));
}

double toDouble(const LooseValue& obj, double defaultValue) {
    return ToNumber(obj, defaultValue);
}

bool toBool(const LooseValue& obj, bool defaultValue) {
    return ToNumber(obj, defaultValue);
}

std::string toString(const LooseValue& obj, std::string_view defaultValue) {
    return isNull(obj) ? std::string(defaultValue) : ConvertScalar(obj, [](auto value) { return ToText(value); });
}

Vec2 toVector2(const LooseValue& obj, Vec2 defaultValue) {
    return ToShape(obj, defaultValue);
}

Vec3 toVector3(const LooseValue& obj, Vec3 defaultValue) {
    return ToShape(obj, defaultValue);
}

Vec4 toVector4(const LooseValue& obj, Vec4 defaultValue) {
    return ToShape(obj, defaultValue);
}

Rect toRect(const LooseValue& obj, Rect defaultValue) {
    return ToShape(obj, defaultValue);
}

ListRef<> toObjectList(const LooseValue& obj, ListRef<> defaultValue) {
    if (isNull(obj)) return defaultValue;
    const ListRef<> list = toList(obj);
    return list ? list : std::make_shared<LooseList<>>(1, obj);
}

void replaceValue(LooseValue& a, const LooseValue& b) {
    if (const MapRef<> map = toDictionary(a)) {
        const MapRef<> other = toDictionary(b);
        if (!other) return;
        for (const auto& [key, value] : *other) replaceValue((*map)[key], value);
    } else if (const ListRef<> list = toList(a)) {
        if (const ListRef<> other = toList(b)) MergeLists(*list, *other);
    } else {
        a = b;
    }
}

const MethodInfo* getMethodInfo(const Reflective& obj, std::string_view methodString, bool simple) {
    return getMethodInfo(obj, methodString, {}, simple);
}

const MethodInfo* getMethodInfo(const Reflective& obj, std::string_view methodString,
                                const std::vector<std::type_index>& types, bool simple) {
    for (const MethodInfo& method : obj.GetType().Methods()) {
        if (method.name == methodString && (simple || method.parameters == types)) return &method;
    }
    return nullptr;
}

const MethodInfo* getMethodInfo(const Reflective& obj, std::string_view methodString, const LooseList<>& os) {
    std::vector<std::type_index> types;
    for (const LooseValue& argument : os) types.emplace_back(argument.type());
    return getMethodInfo(obj, methodString, types, false);
}

void invokeMethod(Reflective& obj, std::string_view methodString, const LooseList<>& ps) {
    if (const MethodInfo* method = getMethodInfo(obj, methodString, ps)) method->invoke(obj, ps);
}

std::function<void()> getDelegate(Reflective& obj, std::string_view methodString) {
    const MethodInfo* method = getMethodInfo(obj, methodString, false);
    if (!method) return {};
    return [method, target = Handle<Reflective>(obj)] {
        if (target) method->invoke(*target, {});
    };
}

}  // namespace KF::ObjectConvert
