#pragma once

#include <optional>

#include "framework/core/json/LooseValue.h"
#include "framework/core/json/TypeInfo.h"

/// Reads one loose value as a given type. A null gives the default. A value of the wrong kind throws a FormatError,
/// except where a list or map was asked for: then the result is null, and where a text was: every value has one.
namespace KF::ObjectConvert {

/// Also true for a handle whose object is dead.
bool isNull(const LooseValue& o);

/// Halves round to the even neighbour.
int toInt(const LooseValue& obj, int defaultValue = 0);
int64_t toLong(const LooseValue& obj, int64_t defaultValue = 0);
float toFloat(const LooseValue& obj, float defaultValue = 0);
double toDouble(const LooseValue& obj, double defaultValue = 0);
bool toBool(const LooseValue& obj, bool defaultValue = false);
/// A list or map as JSON, a vector or rectangle as "(x, y)", and a value of any other kind as its type's name.
std::string toString(const LooseValue& obj, std::string_view defaultValue = {});
Engine::Vec2 toVector2(const LooseValue& obj, Engine::Vec2 defaultValue = {});
Engine::Vec3 toVector3(const LooseValue& obj, Engine::Vec3 defaultValue = {});
Engine::Vec4 toVector4(const LooseValue& obj, Engine::Vec4 defaultValue = {});
Engine::Rect toRect(const LooseValue& obj, Engine::Rect defaultValue = {});

/// No value unless it holds exactly a T.
template <class T>
std::optional<T> As(const LooseValue& obj) {
    const T* held = std::any_cast<T>(&obj);
    return held ? std::optional(*held) : std::nullopt;
}

template <class T = LooseValue>
MapRef<T> toDictionary(const LooseValue& obj, std::type_identity_t<MapRef<T>> defaultValue = nullptr) {
    return isNull(obj) ? defaultValue : As<MapRef<T>>(obj).value_or(nullptr);
}

template <class T = LooseValue>
ListRef<T> toList(const LooseValue& obj, std::type_identity_t<ListRef<T>> defaultValue = nullptr) {
    return isNull(obj) ? defaultValue : As<ListRef<T>>(obj).value_or(nullptr);
}

/// A value that is no list is put into a new one.
ListRef<> toObjectList(const LooseValue& obj, ListRef<> defaultValue = nullptr);

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

/// Merges `b` into `a`, in place and to any depth. A list or map only takes its own kind; a null in a list of `b`
/// changes nothing.
void replaceValue(LooseValue& a, const LooseValue& b);

// With `simple` the name alone decides; otherwise the parameters must match too. Null when there is no such method.
const MethodInfo* getMethodInfo(const Reflective& obj, std::string_view methodString, bool simple);
const MethodInfo* getMethodInfo(const Reflective& obj, std::string_view methodString,
                                const std::vector<std::type_index>& types, bool simple);
const MethodInfo* getMethodInfo(const Reflective& obj, std::string_view methodString, const LooseList<>& os);
/// Does nothing when no method of that name takes those arguments.
void invokeMethod(Reflective& obj, std::string_view methodString, const LooseList<>& ps = {});
/// The method without parameters, bound to the object; empty when there is none. It does nothing once the object is
/// dead.
std::function<void()> getDelegate(Reflective& obj, std::string_view methodString);

template <class T>
std::optional<T> invokeStaticMethod(const TypeInfo& type, std::string_view methodString) {
    return As<T>(type.CallStatic(methodString));
}

template <class T>
std::optional<T> getStaticProperty(const TypeInfo& type, std::string_view propertyName) {
    return As<T>(type.ReadStatic(propertyName));
}

}  // namespace KF::ObjectConvert
