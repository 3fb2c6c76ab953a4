#pragma once

#include <optional>

#include <jni.h>

#include "engine/java/JavaValue.h"

namespace Engine {

/// One call's dealings with the Java machine. The local references that it makes are freed at its end.
class JniScope {
public:
    explicit JniScope(JNIEnv& env);
    ~JniScope();
    JniScope(const JniScope&) = delete;
    JniScope& operator=(const JniScope&) = delete;

    /// Turns a pending Java exception into a JavaError that names `what`.
    void Check(std::string_view what) const;
    jclass FindClass(const std::string& className) const;
    std::vector<jvalue> ToJava(const JavaArguments& arguments) const;
    /// Empty for null.
    std::string ReadText(jobject text) const;
    /// A reference that outlives the scope.
    JavaObject Keep(jobject object, std::string className) const;

    static jobject ObjectOf(const JavaObject& object) { return static_cast<jobject>(object.reference.get()); }
    /// "(ILjava/lang/String;)V"
    static std::string Signature(const JavaArguments& arguments, JavaResult result);

private:
    jvalue ToJava(const JavaValue& value) const;

    JNIEnv& mEnv;
};

}  // namespace Engine
