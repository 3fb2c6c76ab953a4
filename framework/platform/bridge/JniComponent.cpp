/*
 * Carries the platform calls over to static Java methods of two classes: the project's own, named
 * by the constructor's argument, and the framework's, kFrameworkClass. TellShell sends a call
 * without a result and AskShell waits for a typed one. Named actions go through customMethod of
 * the framework class, while the CustomProject forms call a project method by its own name.
 * Exception reports are built first as Java objects and then handed over.
 */
#include "framework/platform/bridge/JniComponent.h"

#include <fmt/format.h>

#include "engine/java/JavaBridge.h"
#include "framework/core/KFConstant.h"
#include "framework/core/text/KFString.h"

namespace KF {

using namespace Engine;

namespace {

constexpr int kVibrationFactor = 3;

// Only the class name of the object is used, because the shell's methods are static. The method is
// found by its text at run time, so the C++ compiler does not notice a misspelled name or a wrong
// argument list.
void TellShell(const JavaObject& shell, const std::string& method, const JavaArguments& arguments = {}) {
    Java().CallStatic(shell.className, method, arguments, JavaResult::Void);
}

/// A null text reads as an empty one.
template <class T>
T AskShell(const JavaObject& shell, const std::string& method, const JavaArguments& arguments = {}) {
    // A type other than bool or int is requested as text, so std::string is the one further type
    // that fits.
    constexpr JavaResult kResult = std::same_as<T, bool>  ? JavaResult::Boolean
                                   : std::same_as<T, int> ? JavaResult::Int
                                                          : JavaResult::Text;
    const JavaValue answer = Java().CallStatic(shell.className, method, arguments, kResult);
    // An answer that holds no T becomes T(): false, 0 or an empty text. Callers cannot tell this
    // from a real answer of the same value.
    return std::holds_alternative<T>(answer) ? std::get<T>(answer) : T();
}

JavaObject ShellStackTrace(const std::string& stackText) {
    const std::string elementClass = "java.lang.StackTraceElement";
    std::vector<JavaObject> elements;
    for (const auto& frame : KFString::ParseStackTraceString(stackText)) {
        // A line that is not a number becomes 0, which keeps the frame. A frame lacking one of the
        // four keys makes at() throw instead.
        const int line = ParseNumber<int>(frame.at("line")).value_or(0);
        // The order follows the StackTraceElement constructor: class, method, file, line.
        elements.push_back(Java().New(elementClass, {frame.at("class"), frame.at("method"), frame.at("file"), line}));
    }
    // The array needs this element type because setStackTrace takes a StackTraceElement[]. With no
    // frames it is empty, which Java accepts.
    return Java().NewArray(elementClass, elements);
}

}  // namespace

JniComponent::JniComponent(const std::string& className)
    : mAndroidObject(Java().New(className, {})), mBaseAndroidObject(Java().New(kFrameworkClass, {})) {}

void JniComponent::InitSdk(int type) {
    TellShell(mAndroidObject, "initSdk", {type});
}

void JniComponent::HideLogo() {
    TellShell(mAndroidObject, "hideLogo");
}

void JniComponent::Vibrate(int time) {
    // The caller's time is tripled before it is sent: 20 reaches the shell as 60.
    TellShell(mAndroidObject, "vibrate", {time * kVibrationFactor});
}

bool JniComponent::IsIphoneX() {
    return AskShell<bool>(mBaseAndroidObject, "isIphoneX");
}

std::string JniComponent::GetChannel() {
    return AskShell<std::string>(mBaseAndroidObject, "getChannel");
}

void JniComponent::Login(int type) {
    TellShell(mAndroidObject, "onLogin", {type});
}

bool JniComponent::IsVisitor() {
    return AskShell<bool>(mAndroidObject, "isVisitor");
}

bool JniComponent::CheckAd(AdsType type, const std::string& placeId) {
    // Enumerators cross the bridge as plain numbers, here and in ShowAd, ToPay and
    // ChangeOrientation. Reordering such an enum changes what the shell is asked for.
    return AskShell<bool>(mBaseAndroidObject, "checkAd", {static_cast<int>(type), placeId});
}

void JniComponent::ShowAd(AdsType type, const std::string& placeId, int px, int py) {
    TellShell(mBaseAndroidObject, "showAd", {static_cast<int>(type), placeId, px, py});
}

void JniComponent::CloseAd(int type) {
    TellShell(mBaseAndroidObject, "closeAd", {type});
}

bool JniComponent::CheckConfigAd(const std::string& adParamJson) {
    // Java names are case-sensitive, and the config-ad methods start with a capital, unlike
    // checkAd and showAd.
    return AskShell<bool>(mBaseAndroidObject, "CheckConfigAd", {adParamJson});
}

void JniComponent::ShowConfigAd(const std::string& adParamJson) {
    TellShell(mBaseAndroidObject, "ShowConfigAd", {adParamJson});
}

void JniComponent::CloseConfigAd(const std::string& adParamJson) {
    TellShell(mBaseAndroidObject, "CloseConfigAd", {adParamJson});
}

void JniComponent::ToPay(int payId, KFPayType payType) {
    TellShell(mBaseAndroidObject, "toPay", {payId, static_cast<int>(payType)});
}

void JniComponent::ToShare(const std::string& title, const std::string& content, const std::string& url) {
    TellShell(mAndroidObject, "toShare", {title, content, url});
}

void JniComponent::OnEventCount(const std::string& eventName, const std::string& paramJson) {
    TellShell(mBaseAndroidObject, "onEventCount", {eventName, paramJson});
}

void JniComponent::OnEventUserProperty(const std::string& eventName, const std::string& param) {
    TellShell(mBaseAndroidObject, "onEventUserProperty", {eventName, param});
}

void JniComponent::OnUserProperty(const std::string& eventName, const std::string& param) {
    TellShell(mBaseAndroidObject, "onUserProperty", {eventName, param});
}

void JniComponent::Rate(int star) {
    TellShell(mAndroidObject, "rate", {star});
}

void JniComponent::CopyToClipboard(const std::string& input) {
    CustomMethod(KFConstant::ActionName::CopyTextToClipboard, input);
}

void JniComponent::DownloadApp(const std::string& url) {
    TellShell(mAndroidObject, "downloadApp", {url});
}

void JniComponent::OnCheckHotfix() {
    TellShell(mAndroidObject, "OnCheckHotfix");
}

int JniComponent::GetVersionCode() {
    // Zero stands for "not asked yet". An answer of 120 is kept and later calls stay on this side
    // of the bridge, while an answer of 0 is asked for again next time.
    if (mVersionCode == 0) mVersionCode = AskShell<int>(mAndroidObject, "getVersionCode");
    return mVersionCode;
}

void JniComponent::ExitGame() {
    CustomMethod(KFConstant::ActionName::ExitGame, "");
}

void JniComponent::OnLoginOut() {
    TellShell(mAndroidObject, "OnLoginOut");
}

void JniComponent::CustomMethod(std::string_view eventName, const std::optional<std::string>& param) {
    // A missing parameter goes over as an empty JavaValue, which is distinct from the empty text
    // that ExitGame sends. The name is copied into a std::string to become a text argument.
    TellShell(mBaseAndroidObject, "customMethod", {std::string(eventName), param ? JavaValue(*param) : JavaValue()});
}

void JniComponent::CustomProjectMethod(const std::string& name, const std::string& param) {
    // Here the name is the Java method itself, not an argument of customMethod, so the project
    // class must have a static method of that name taking one text.
    TellShell(mAndroidObject, name, {param});
}

std::string JniComponent::CustomMethodByString(std::string_view eventName, const std::string& param) {
    return AskShell<std::string>(mBaseAndroidObject, "customMethodByString", {std::string(eventName), param});
}

std::string JniComponent::CustomProjectMethodByString(const std::string& eventName, const std::string& param) {
    return AskShell<std::string>(mAndroidObject, eventName, {param});
}

std::string JniComponent::GetAlbumPath() {
    return AskShell<std::string>(mAndroidObject, "getAlbumPath");
}

void JniComponent::CheckSubscribse(const std::string& skv) {
    TellShell(mAndroidObject, "subscribeState", {skv});
}

void JniComponent::BuylyCatchException(const std::string& content) {
    TellShell(mAndroidObject, "buylyCatchException", {content});
}

void JniComponent::RecordCustomException(const std::string& name, const std::string& reason,
                                         const std::vector<std::string>& stackTrace) {
    // Joined to one text because the other overload splits it into frames again; both forms thus
    // share one way of reporting.
    RecordCustomException(name, reason, fmt::to_string(fmt::join(stackTrace, "\n")));
}

void JniComponent::RecordCustomException(const std::string& name, const std::string& reason,
                                         const std::string& stackTraceString) {
    // The message reads "name:reason", so "Load" and "timeout" give "Load:timeout".
    const JavaObject exception = Java().New("java.lang.Exception", {fmt::format("{}:{}", name, reason)});
    // A new Java exception records the stack of the place that created it. This replaces that with
    // the reported frames, and so must come before logException.
    Java().Call(exception, "setStackTrace", {ShellStackTrace(stackTraceString)}, JavaResult::Void);
    // JNI looks a method up by its exact signature, so the exception is presented as a Throwable
    // and not under its own class.
    TellShell(mBaseAndroidObject, "logException", {exception.As("java.lang.Throwable")});
}

void JniComponent::ChangeOrientation(Orientation orientation) {
    TellShell(mAndroidObject, "ChangeOrientation", {static_cast<int>(orientation)});
}

void JniComponent::StatOpenAppTime(const std::string& key, const std::string& netWork) {
    TellShell(mAndroidObject, "StatOpenAppTime", {key, netWork});
}

}  // namespace KF
