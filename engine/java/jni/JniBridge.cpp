/*
 * Starts or joins the process's one Java machine, makes objects and calls methods in it, and takes
 * in the texts that Java sends back. An operation opens a JniScope, finds its class and method by
 * name and signature, converts the arguments, and checks for a Java exception before it uses a
 * result. Messages run the other way: SendFromJava finds the current bridge through a target
 * guarded by a mutex and posts to it. MakeJniBridge sets that target last, so a message that comes
 * sooner goes to the previous bridge or is dropped.
 */
#include "engine/java/jni/JniBridge.h"

#include <fmt/format.h>

#include "engine/java/jni/JniScope.h"

namespace Engine {
namespace {

constexpr char kMessageClass[] = "com.kf.engine.Messages";

/// Java's threads find the bridge here. It belongs to the process, as the machine does.
struct MessageTarget {
    std::mutex mutex;
    std::weak_ptr<JavaBridge> bridge;
};

MessageTarget& TheMessageTarget() {
    static MessageTarget target;
    return target;
}

// Runs on whichever Java thread calls it, so it works with the environment passed in, which is
// valid on that thread, and not with the bridge's own. The weak pointer yields nothing once the
// bridge is gone, and the message is then dropped. The lock is held through Post, so Post must not
// make a new bridge.
void JNICALL SendFromJava(JNIEnv* env, jclass /*sender*/, jstring node, jstring method, jstring text) {
    const JniScope scope(*env);
    MessageTarget& target = TheMessageTarget();
    const std::lock_guard lock(target.mutex);
    if (const auto bridge = target.bridge.lock()) {
        bridge->Post(scope.ReadText(node), scope.ReadText(method), scope.ReadText(text));
    }
}

JNIEnv& StartMachine(std::span<const std::filesystem::path> classPath) {
    std::string pathOption = "-Djava.class.path=";
    for (const auto& entry : classPath) pathOption += (&entry == classPath.data() ? "" : ":") + entry.string();
    // The option points into pathOption's buffer, so this comes after the loop, whose appends may
    // move it, and the string must live until the machine is created. Two entries, a.jar and
    // b.jar, give "-Djava.class.path=a.jar:b.jar".
    JavaVMOption option{pathOption.data(), nullptr};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, 1, &option, JNI_FALSE};

    JavaVM* machine = nullptr;
    void* env = nullptr;
    jsize running = 0;
    JNI_GetCreatedJavaVMs(&machine, 1, &running);
    // JNI allows one machine in a process, so a running one is joined and classPath has no effect
    // on it. Attaching a thread that is already attached just yields its environment.
    const jint status =
        running > 0 ? machine->AttachCurrentThread(&env, nullptr) : JNI_CreateJavaVM(&machine, &env, &arguments);
    if (status != JNI_OK) throw JavaError(fmt::format("The Java machine did not start (error {}).", status));
    return *static_cast<JNIEnv*>(env);
}

/// JNI's functions for calling a method on a Target: an object, or a class.
template <class Target>
struct JniCalls {
    template <class Result>
    using Function = Result (JNIEnv::*)(Target, jmethodID, const jvalue*);

    jmethodID (JNIEnv::*find)(jclass, const char*, const char*);
    Function<void> toVoid;
    Function<jboolean> toBoolean;
    Function<jint> toInt;
    Function<jobject> toObject;
};

// The forms ending in A take an array of jvalue instead of variable arguments, which suits a list
// whose length is known only at run time.
constexpr JniCalls<jobject> kInstanceCalls{&JNIEnv::GetMethodID, &JNIEnv::CallVoidMethodA, &JNIEnv::CallBooleanMethodA,
                                           &JNIEnv::CallIntMethodA, &JNIEnv::CallObjectMethodA};
constexpr JniCalls<jclass> kStaticCalls{&JNIEnv::GetStaticMethodID, &JNIEnv::CallStaticVoidMethodA,
                                        &JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallStaticIntMethodA,
                                        &JNIEnv::CallStaticObjectMethodA};

class JniBridge : public JavaBridge {
public:
    explicit JniBridge(JNIEnv& env) : mEnv(env) {
        const JniScope scope(mEnv);
        std::string name = "send";
        // Only the types of the three values matter here. The result must match the Java
        // declaration of send, or the registration fails.
        std::string signature = JniScope::Signature({"", "", ""}, JavaResult::Void);
        const JNINativeMethod send{name.data(), signature.data(), reinterpret_cast<void*>(&SendFromJava)};
        mEnv.RegisterNatives(scope.FindClass(kMessageClass), &send, 1);
        scope.Check(kMessageClass);
    }

    JavaObject New(const std::string& className, const JavaArguments& arguments) override {
        const JniScope scope(mEnv);
        jclass type = scope.FindClass(className);
        jmethodID constructor =
            mEnv.GetMethodID(type, "<init>", JniScope::Signature(arguments, JavaResult::Void).c_str());
        // A missing constructor leaves an exception pending and a null id. It has to be dealt with
        // here, since JNI forbids most calls while an exception is pending.
        scope.Check(className);
        jobject object = mEnv.NewObjectA(type, constructor, scope.ToJava(arguments).data());
        scope.Check(className);
        return scope.Keep(object, className);
    }

    JavaObject NewArray(const std::string& elementClass, std::span<const JavaObject> elements) override {
        const JniScope scope(mEnv);
        const auto size = static_cast<jsize>(elements.size());
        jobjectArray array = mEnv.NewObjectArray(size, scope.FindClass(elementClass), nullptr);
        scope.Check(elementClass);
        for (jsize i = 0; i < size; ++i) {
            // The array starts out full of nulls. An element of the wrong class raises an
            // ArrayStoreException, so each store is checked before the next.
            mEnv.SetObjectArrayElement(array, i, JniScope::ObjectOf(elements[i]));
            scope.Check(elementClass);
        }
        return scope.Keep(array, elementClass + "[]");
    }

    JavaValue Call(const JavaObject& object, const std::string& method, const JavaArguments& arguments,
                   JavaResult result) override {
        if (!object.reference) throw JavaError(fmt::format("{} was called on a null {}.", method, object.className));
        const JniScope scope(mEnv);
        jobject target = JniScope::ObjectOf(object);
        // The lookup uses the object's actual class, not its className, so methods of a result
        // that Invoke labelled java.lang.Object can still be called.
        return Invoke(scope, kInstanceCalls, target, mEnv.GetObjectClass(target), method, arguments, result);
    }

    JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArguments& arguments,
                         JavaResult result) override {
        const JniScope scope(mEnv);
        jclass type = scope.FindClass(className);
        return Invoke(scope, kStaticCalls, type, type, method, arguments, result);
    }

private:
    template <class Target>
    JavaValue Invoke(const JniScope& scope, const JniCalls<Target>& calls, Target target, jclass type,
                     const std::string& method, const JavaArguments& arguments, JavaResult result) {
        const std::string signature = JniScope::Signature(arguments, result);
        // The id belongs to this exact signature: an int argument finds a method that takes int,
        // not one that takes long. The error therefore names both, as in "setCount(I)V".
        jmethodID id = (mEnv.*calls.find)(type, method.c_str(), signature.c_str());
        scope.Check(method + signature);

        const std::vector<jvalue> values = scope.ToJava(arguments);
        JavaValue answer;
        jobject object = nullptr;
        switch (result) {
            case JavaResult::Void: (mEnv.*calls.toVoid)(target, id, values.data()); break;
            // The comparison yields a bool, so the answer takes JavaValue's bool alternative; a
            // bare jboolean is an unsigned char.
            case JavaResult::Boolean: answer = (mEnv.*calls.toBoolean)(target, id, values.data()) != JNI_FALSE; break;
            case JavaResult::Int: answer = (mEnv.*calls.toInt)(target, id, values.data()); break;
            case JavaResult::Text:
            case JavaResult::Object: object = (mEnv.*calls.toObject)(target, id, values.data()); break;
        }
        scope.Check(method);
        // The declared class is not known here, so the label is the general one. Passed on as an
        // argument, such an object matches only a parameter declared as Object.
        if (result == JavaResult::Object) return scope.Keep(object, "java.lang.Object");
        // A null text comes back as the same default JavaValue as a Void call, which keeps it
        // apart from an empty text.
        return object ? scope.ReadText(object) : answer;
    }

    // Belongs to the thread that made the bridge. JNI does not let other threads use it, so calls
    // must come from that thread.
    JNIEnv& mEnv;
};

}  // namespace

std::shared_ptr<JavaBridge> MakeJniBridge(std::span<const std::filesystem::path> classPath) {
    auto bridge = std::make_shared<JniBridge>(StartMachine(classPath));
    MessageTarget& target = TheMessageTarget();
    const std::lock_guard lock(target.mutex);
    target.bridge = bridge;
    return bridge;
}

}  // namespace Engine
