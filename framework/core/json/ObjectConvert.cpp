/*
 * Converts loose values to concrete types, merges them, and finds methods by name through
 * reflection. Nulls are settled first, by isNull, and give the default; a value of an unsuitable
 * kind throws a FormatError. Numbers and bools run through ToNumber and ConvertScalar, shapes
 * through ToShape. toString and ToJson call each other: toString hands lists and maps to ToJson,
 * which hands back only what is neither, so the exchange ends.
 */
#include "framework/core/json/ObjectConvert.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/TypeName.h"
#include "framework/core/text/FormatArg.h"
#include "framework/core/text/Parse.h"

using namespace Engine;

namespace KF::ObjectConvert {
namespace {

/// Hands the bool, number or text that the value holds to `convert`; a text comes as a string_view.
template <class Convert>
auto ConvertScalar(const LooseValue& obj, Convert convert) {
    // All branches must return the same type, whichever one runs, so a converter whose results
    // differ has to state its return type.
    if (const auto value = As<int64_t>(obj)) return convert(*value);
    if (const auto value = As<int>(obj)) return convert(*value);
    if (const auto value = As<double>(obj)) return convert(*value);
    if (const auto value = As<float>(obj)) return convert(*value);
    if (const auto value = As<bool>(obj)) return convert(*value);
    if (const auto value = As<const char*>(obj)) return convert(std::string_view(*value));
    // Cast by pointer to avoid copying the text. The view points into `obj` and is valid only
    // while that lives.
    if (const auto* value = std::any_cast<std::string>(&obj)) return convert(std::string_view(*value));
    throw FormatError(TypeName(obj.type()), "a number, a bool or a text");
}

int64_t RoundHalfToEven(double value) {
    // Written as a negated "less than" so that NaN, for which every comparison is false, is
    // refused too. 0x1p63 is one more than the largest int64_t.
    if (!(std::abs(value) < 0x1p63)) throw FormatError(ToText(value), "a 64-bit integer");
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::llrint(value);
}

template <class Number>
Number ToNumber(const LooseValue& obj, Number defaultValue) {
    if (isNull(obj)) return defaultValue;
    return ConvertScalar(obj, []<class Held>(Held value) -> Number {
        // Text is parsed, and a fraction bound for an integer is rounded. The rest is a plain
        // cast, which makes any non-zero number true for a bool, even 0.5.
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
    // Shapes have no parsing or rounding of their own: a text or a number throws here.
    const std::optional<Shape> shape = isNull(obj) ? defaultValue : As<Shape>(obj);
    if (!shape) throw FormatError(TypeName(obj.type()), "the kind of vector or rectangle that was asked for");
    return *shape;
}

// Has to list the same types as ConvertScalar. One listed only here would make toString throw, and
// one listed only there would be written as its type name.
bool IsScalar(const LooseValue& obj) {
    const std::type_info& type = obj.type();
    return type == typeid(int64_t) || type == typeid(int) || type == typeid(double) || type == typeid(float) ||
           type == typeid(bool) || type == typeid(const char*) || type == typeid(std::string);
}

/// A vector or rectangle as "(1, 2.5)", or nothing for a value of another kind.
std::optional<std::string> ShapeText(const LooseValue& obj) {
    const auto text = [](std::initializer_list<float> parts) {
        std::string joined;
        for (const float part : parts) joined += (joined.empty() ? "" : ", ") + ToText(part);
        return "(" + joined + ")";
    };
    if (const auto v = As<Vec2>(obj)) return text({v->x, v->y});
    if (const auto v = As<Vec3>(obj)) return text({v->x, v->y, v->z});
    if (const auto v = As<Vec4>(obj)) return text({v->x, v->y, v->z, v->w});
    if (const auto r = As<Rect>(obj)) return text({r->x, r->y, r->width, r->height});
    return std::nullopt;
}

/// Lists and maps as JSON; a value that JSON has no kind for, as its text.
Json ToJson(const LooseValue& obj) {
    // Recurses through shared lists and maps, so none of them may contain itself, or this would
    // not end.
    if (isNull(obj)) return nullptr;
    if (const MapRef<> map = toDictionary(obj)) {
        Json object = Json::object();
        for (const auto& [key, value] : *map) object[key] = ToJson(value);
        return object;
    }
    if (const ListRef<> list = toList(obj)) {
        Json array = Json::array();
        for (const LooseValue& item : *list) array.push_back(ToJson(item));
        return array;
    }
    // Shapes and other objects end up as JSON strings.
    if (!IsScalar(obj)) return toString(obj);
    return ConvertScalar(obj, []<class Held>(Held value) -> Json {
        if constexpr (std::same_as<Held, std::string_view>) {
            return std::string(value);
        } else if constexpr (std::same_as<Held, float>) {
            return WidenFloat(value);
        } else {
            return value;
        }
    });
}

void MergeLists(LooseList<>& into, const LooseList<>& from) {
    for (size_t i = 0; i < from.size(); ++i) {
        // A null leaves the element at that index as it is. Past the end it is skipped without a
        // gap: [1] merged with [9, null, 7] gives [9, 7].
        if (isNull(from[i])) continue;
        // The appended element starts out null, so replaceValue simply assigns to it.
        replaceValue(i < into.size() ? into[i] : into.emplace_back(), from[i]);
    }
}

}  // namespace

bool isNull(const LooseValue& o) {
    const auto* handle = std::any_cast<Owner>(&o);
    // A value counts as null when it is empty, holds a nullptr, or holds an Owner that owns
    // nothing.
    return !o.has_value() || o.type() == typeid(nullptr) || (handle && !*handle);
}

int toInt(const LooseValue& obj, int defaultValue) {
    // Goes through toLong to share its rounding and parsing; 3000000000 then fails the range check
    // instead of wrapping.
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
    if (isNull(obj)) return std::string(defaultValue);
    if (IsScalar(obj)) return ConvertScalar(obj, [](auto value) { return ToText(value); });
    if (toDictionary(obj) || toList(obj)) return DumpJson(ToJson(obj));
    // Anything without a text form of its own gives the name of its type, not an error.
    return ShapeText(obj).value_or(TypeName(obj.type()));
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
    // A single value is wrapped: 5 gives [5]. A list is returned as the same shared list, not a
    // copy.
    return list ? list : std::make_shared<LooseList<>>(1, obj);
}

// Merges `b` into `a` in place, visible through every reference to the same map or list. {x: 1, y:
// {z: 2}} with {y: {z: 3}} gives {x: 1, y: {z: 3}}. A map takes changes from a map only and a list
// from a list only; other kinds are ignored.
void replaceValue(LooseValue& a, const LooseValue& b) {
    if (const MapRef<> map = toDictionary(a)) {
        const MapRef<> other = toDictionary(b);
        if (!other) return;
        // A key that is new to the map is created as null and then assigned, so a nested map added
        // this way is shared with `b`.
        for (const auto& [key, value] : *other) replaceValue((*map)[key], value);
    } else if (const ListRef<> list = toList(a)) {
        if (const ListRef<> other = toList(b)) MergeLists(*list, *other);
    } else {
        // Also assigns a null, so a null in a map of `b` clears a plain value, whereas MergeLists
        // skips nulls.
        a = b;
    }
}

const MethodInfo* getMethodInfo(const Reflective& obj, std::string_view methodString, bool simple) {
    // The empty type list means a method without parameters, unless `simple` is set.
    return getMethodInfo(obj, methodString, {}, simple);
}

const MethodInfo* getMethodInfo(const Reflective& obj, std::string_view methodString,
                                const std::vector<std::type_index>& types, bool simple) {
    for (const MethodInfo& method : obj.GetType().Methods()) {
        // With `simple` the parameters are not compared, and the first method of that name wins
        // among overloads.
        if (method.name == methodString && (simple || method.parameters == types)) return &method;
    }
    return nullptr;
}

const MethodInfo* getMethodInfo(const Reflective& obj, std::string_view methodString, const LooseList<>& os) {
    std::vector<std::type_index> types;
    // The types must match exactly: an int64_t argument does not find an int parameter, and a null
    // argument counts as void.
    for (const LooseValue& argument : os) types.emplace_back(argument.type());
    return getMethodInfo(obj, methodString, types, false);
}

void invokeMethod(Reflective& obj, std::string_view methodString, const LooseList<>& ps) {
    // Does nothing when no method fits; call getMethodInfo first if that matters.
    if (const MethodInfo* method = getMethodInfo(obj, methodString, ps)) method->invoke(obj, ps);
}

std::function<void()> getDelegate(Reflective& obj, std::string_view methodString) {
    const MethodInfo* method = getMethodInfo(obj, methodString, false);
    // The empty function throws when called, so callers have to test the result.
    if (!method) return {};
    // Keeps a Handle instead of a reference and tests it on each call, so a delegate whose target
    // is gone does nothing.
    return [method, target = Handle<Reflective>(obj)] {
        if (target) method->invoke(*target, {});
    };
}

}  // namespace KF::ObjectConvert
