/*
 * Wraps one exchange with the Java machine: it opens a frame for local references, converts values
 * both ways, and turns Java exceptions into JavaErrors. Signature and ToJava work as a pair, since
 * the descriptor written for an argument must agree with the jvalue member that is filled for it.
 * What ToJava and FindClass return dies with the frame, so an object that must last goes through
 * Keep first.
 */
#include "engine/java/jni/JniScope.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/text/Utf8.h"

namespace Engine {
namespace {

// The number of references for which PushLocalFrame guarantees room.
constexpr int kLocalReferences = 16;
constexpr std::string_view kTextDescriptor = "Ljava/lang/String;";

std::string WithSlashes(std::string className) {
    std::ranges::replace(className, '.', '/');
    return className;
}

std::string ClassDescriptor(const std::string& className) {
    // Each pair of brackets becomes one leading "[": "java.lang.String[][]" gives
    // "[[Ljava/lang/String;".
    if (className.ends_with("[]")) return "[" + ClassDescriptor(className.substr(0, className.size() - 2));
    return fmt::format("L{};", WithSlashes(className));
}

std::string ValueDescriptor(const JavaValue& value) {
    if (const auto* object = std::get_if<JavaObject>(&value)) return ClassDescriptor(object->className);
    // In the order of JavaValue's alternatives.
    constexpr std::array<std::string_view, 7> kDescriptors{kTextDescriptor, "Z", "I", "J", "F", "D", kTextDescriptor};
    // An empty value is declared as a String. To pass null for another class, use a JavaObject
    // with a null reference, which still carries its className.
    return std::string(kDescriptors.at(value.index()));
}

}  // namespace

JniScope::JniScope(JNIEnv& env) : mEnv(env) {
    mEnv.PushLocalFrame(kLocalReferences);
    // When the push fails, this throws from the constructor, so the destructor does not run and no
    // outer frame is popped by mistake.
    Check("A local frame");
}

JniScope::~JniScope() {
    mEnv.PopLocalFrame(nullptr);
}

void JniScope::Check(std::string_view what) const {
    if (!mEnv.ExceptionCheck()) return;
    jthrowable error = mEnv.ExceptionOccurred();
    // Must come before the lookups below, as JNI does not allow them while an exception is
    // pending. The error object stays usable through its local reference.
    mEnv.ExceptionClear();
    jmethodID describe = mEnv.GetMethodID(mEnv.GetObjectClass(error), "toString", "()Ljava/lang/String;");
    jobject description = mEnv.CallObjectMethod(error, describe);
    // toString may throw as well. Clearing that leaves the machine with nothing pending when the
    // JavaError goes up.
    mEnv.ExceptionClear();
    throw JavaError(fmt::format("{} failed: {}", what, ReadText(description)));
}

jclass JniScope::FindClass(const std::string& className) const {
    jclass found = mEnv.FindClass(WithSlashes(className).c_str());
    Check(className);
    return found;
}

std::vector<jvalue> JniScope::ToJava(const JavaArguments& arguments) const {
    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) values.push_back(ToJava(argument));
    return values;
}

jvalue JniScope::ToJava(const JavaValue& value) const {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* number = std::get_if<int32_t>(&value)) return {.i = *number};
    if (const auto* number = std::get_if<int64_t>(&value)) return {.j = *number};
    if (const auto* number = std::get_if<float>(&value)) return {.f = *number};
    if (const auto* number = std::get_if<double>(&value)) return {.d = *number};
    if (const auto* object = std::get_if<JavaObject>(&value)) return {.l = ObjectOf(*object)};
    // Must stand before the text case, where std::get would throw for an empty value.
    if (std::holds_alternative<std::monostate>(value)) return {.l = nullptr};

    // By way of UTF-16, because what JNI calls UTF-8 spells a zero and everything beyond 16 bits differently.
    const std::u16string units = Utf8::ToUtf16(std::get<std::string>(value));
    jstring text = mEnv.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    Check("A text");
    return {.l = text};
}

std::string JniScope::ReadText(jobject text) const {
    if (!text) return {};
    auto* const string = static_cast<jstring>(text);
    std::u16string units(mEnv.GetStringLength(string), u'\0');
    // Copies the units into our own buffer, so there is nothing to release. The object must really
    // be a String, as the cast does not check.
    mEnv.GetStringRegion(string, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return Utf8::FromUtf16(units);
}

JavaObject JniScope::Keep(jobject object, std::string className) const {
    if (!object) return {std::move(className), nullptr};
    // Captures the environment's address and not the scope, which is gone by the time the last
    // copy of the JavaObject releases the global reference. That release must happen on the
    // environment's own thread.
    const auto release = [env = &mEnv](jobject reference) { env->DeleteGlobalRef(reference); };
    return {std::move(className), std::shared_ptr<void>(mEnv.NewGlobalRef(object), release)};
}

std::string JniScope::Signature(const JavaArguments& arguments, JavaResult result) {
    // Indexed by JavaResult, so it must keep the enum's order. A long and a text with a Boolean
    // result give "(JLjava/lang/String;)Z".
    constexpr std::array<std::string_view, 5> kResults{"V", "Z", "I", kTextDescriptor, "Ljava/lang/Object;"};
    std::string parameters;
    for (const JavaValue& argument : arguments) parameters += ValueDescriptor(argument);
    return fmt::format("({}){}", parameters, kResults.at(static_cast<size_t>(result)));
}

}  // namespace Engine
