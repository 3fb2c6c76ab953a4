/*
 * Converts values between C++ and the Java objects that cross the JNI bridge: JSON in both
 * directions, and maps, lists and single boxed values towards Java. The conversions run through
 * Java(), and containers are filled one entry per call. Both map builders share PutInShellMap, and
 * C++ text becomes a Java string in ShellString.
 */
#include <nlohmann/json.hpp>

#include "engine/core/TypeName.h"
#include "engine/java/JavaBridge.h"
#include "framework/core/KFDebug.h"
#include "framework/platform/bridge/JniComponent.h"

namespace KF {

using namespace Engine;

namespace {

constexpr char kJavaObjectClass[] = "java.lang.Object";
constexpr char kJavaHashMapClass[] = "java.util.HashMap";
constexpr char kJavaIntegerClass[] = "java.lang.Integer";

JavaObject ShellString(const std::string& text) {
    return Java().New("java.lang.String", {text});
}

// HashMap.put takes plain Objects once generics are erased, so key and value are passed as
// java.lang.Object instead of as their own classes.
void PutInShellMap(const JavaObject& map, const std::string& key, const JavaObject& value) {
    Java().Call(map, "put", {ShellString(key).As(kJavaObjectClass), value.As(kJavaObjectClass)}, JavaResult::Object);
}

}  // namespace

JavaObject JniComponent::ToShellJsonObject(const Json& object) {
    return Java().New("org.json.JSONObject", {DumpJson(object)});
}

// Takes the object's toString text, which for a JSONObject is its JSON, and parses it again. An
// array parses too, but the is_object check refuses it.
Json JniComponent::JsonObjectFromShell(const JavaObject& object) {
    const JavaValue answer = Java().Call(object, "toString", {}, JavaResult::Text);
    const auto* text = std::get_if<std::string>(&answer);
    Json json = ParseJson(text ? *text : "");
    if (!json.is_object()) throw FieldError("an object was expected");
    return json;
}

std::optional<JavaObject> JniComponent::ToShellObject(const std::any& value) {
    // any_cast on a pointer gives null unless the stored type matches exactly, so nothing is
    // widened: 1.5f becomes a Float, not a Double, and a literal stored as const char* falls
    // through to the log.
    if (const auto* number = std::any_cast<int32_t>(&value)) return Java().New(kJavaIntegerClass, {*number});
    if (const auto* number = std::any_cast<int64_t>(&value)) return Java().New("java.lang.Long", {*number});
    if (const auto* number = std::any_cast<float>(&value)) return Java().New("java.lang.Float", {*number});
    if (const auto* number = std::any_cast<double>(&value)) return Java().New("java.lang.Double", {*number});
    if (const auto* text = std::any_cast<std::string>(&value)) return ShellString(*text);
    if (const auto* flag = std::any_cast<bool>(&value)) return Java().New(kJavaIntegerClass, {*flag ? 1 : 0});
    KFDebug::LogD("不支持加入{0}类型,此kv对被丢弃", TypeName(value.type()));
    return std::nullopt;
}

JavaObject JniComponent::ToShellHashMap(const OrderedMap<std::string, std::any>& map) {
    JavaObject shellMap = Java().New(kJavaHashMapClass, {});
    for (const auto& [key, value] : map) {
        if (const auto converted = ToShellObject(value)) PutInShellMap(shellMap, key, *converted);
    }
    return shellMap;
}

JavaObject JniComponent::ToShellHashMap(const ParamMap* map) {
    JavaObject shellMap = Java().New(kJavaHashMapClass, {});
    if (map) {
        for (const auto& [key, value] : *map) PutInShellMap(shellMap, key, ShellString(value));
    }
    return shellMap;
}

JavaObject JniComponent::ToShellList(std::span<const std::string> texts) {
    JavaObject list = Java().New("java.util.ArrayList", {});
    for (const std::string& text : texts) {
        // ArrayList.add appends, so the list keeps the order of the span.
        Java().Call(list, "add", {ShellString(text).As(kJavaObjectClass)}, JavaResult::Boolean);
    }
    return list;
}

}  // namespace KF
