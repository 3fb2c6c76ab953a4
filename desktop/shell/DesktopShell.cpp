/*
 * Answers the calls that the game makes to its Java side, with no Java behind them. Objects are
 * mere lists of values, while static calls on the project and framework classes go by name to
 * Perform when they return nothing and to Query when they return a value. Ads, purchases, notices
 * and records are passed on to the members that handle them, and replies go back to the game as
 * named messages through Send. A call that neither side knows raises a JavaError.
 */
#include "desktop/shell/DesktopShell.h"

#include <fmt/format.h>

#include "desktop/shell/ShellGameServices.h"
#include "desktop/shell/ShellServices.h"
#include "engine/core/Application.h"
#include "engine/core/Environment.h"
#include "engine/io/Files.h"
#include "engine/render/display/Display.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFConstant.h"
#include "framework/core/data/KFValue.h"
#include "framework/platform/bridge/JniComponent.h"
#include "framework/platform/records/AdParam.h"
#include "framework/platform/records/FBCData.h"
#include "framework/platform/records/NetLoginData.h"

namespace Desktop {

using namespace Engine;

namespace {

namespace Action = KF::KFConstant::ActionName;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

struct ShellAdRequest {
    KF::AdsType type;
    std::string placeId;
};

/// From either form of an ad call: a JSON record, or the kind and perhaps a place.
ShellAdRequest AdRequestOf(const ShellCall& call) {
    // ShowConfigAd, CloseConfigAd and CheckConfigAd carry one JSON record. The others, such as
    // showAd, carry the kind as a number, and the place is left empty when there is no second
    // argument.
    if (call.method.ends_with("ConfigAd")) {
        const auto param = KF::KFModelBase::Create<KF::AdParam>(call.Text(0));
        return {static_cast<KF::AdsType>(param.mType), param.mCpPlaceId};
    }
    return {static_cast<KF::AdsType>(call.Int(0)), call.arguments.size() > 1 ? call.Text(1) : ""};
}

/// "1.2.3" is 10203.
int VersionCodeOf(std::string_view version) {
    // Each part shifts the code by two decimal places: 1, then 102, then 10203. A part that is not
    // a number counts as 0, and the number of parts matters, since "1.2" is 102.
    int code = 0;
    for (const std::string_view part : Split(version, ".")) code = code * 100 + ParseNumber<int>(part).value_or(0);
    return code;
}

}  // namespace

DesktopShell::DesktopShell(ShellOptions options) : mOptions(std::move(options)) {}

// An answer set in advance also marks the run as unattended, which keeps ShowNotice from showing
// anything from then on. Nothing here clears the mark.
void DesktopShell::SetAdAnswer(AdAnswer answer) {
    mAds.SetAnswer(answer);
    mIsUnattended = true;
}

void DesktopShell::SetStoreAnswer(StoreAnswer answer) {
    mStore.SetAnswer(answer);
    mIsUnattended = true;
}

void DesktopShell::Send(std::string method, std::string text) {
    ShellServices::Send(std::move(method), std::move(text));
}

JavaObject DesktopShell::New(const std::string& className, const JavaArguments& arguments) {
    // The constructor's arguments become the object's values, held by a shared pointer so that
    // copies of the JavaObject refer to the same list.
    return {className, std::make_shared<ShellObject>(ShellObject{arguments})};
}

JavaObject DesktopShell::NewArray(const std::string& elementClass, std::span<const JavaObject> elements) {
    // An array is an object of class "X[]" whose values are its elements, in order.
    return New(elementClass + "[]", {elements.begin(), elements.end()});
}

JavaValue DesktopShell::Call(const JavaObject& object, const std::string& method, const JavaArguments& arguments,
                             JavaResult /*result*/) {
    // A reference, so the call changes the object itself. An object made with "a" and then called
    // with "b" holds both, and toString still gives "a", the first value. Methods other than
    // toString only add their arguments and return an empty value, whatever result was asked for.
    JavaArguments& values = ShellObject::Of(object).values;
    if (method == "toString") return values.empty() ? JavaValue() : values.front();
    values.insert(values.end(), arguments.begin(), arguments.end());
    return {};
}

JavaValue DesktopShell::CallStatic(const std::string& className, const std::string& method,
                                   const JavaArguments& arguments, JavaResult result) {
    const ShellCall call{className, method, arguments};
    // Sent out before the call is handled, so listeners also hear of calls that end in a
    // JavaError.
    mCalled.Emit(call);
    if (IsOneOf(className, {KF::JniComponent::kProjectClass, KF::JniComponent::kFrameworkClass})) {
        // The expected result picks the table, so a method that only Query knows fails when it is
        // called as Void, and the other way round.
        if (result == JavaResult::Void) {
            if (Perform(call)) return {};
        } else if (const std::optional<JavaValue> answer = Query(call)) {
            return *answer;
        }
    }
    throw JavaError(fmt::format("The shell has no method {}.{}.", className, method));
}

// False means that no branch knows the name, and CallStatic then throws. True says only that the
// call was taken, not that anything came of it.
bool DesktopShell::Perform(const ShellCall& call) {
    const std::string& method = call.method;
    if (method == "initSdk") {
        // Starting the SDK is what sends the remote configuration and opens the store.
        SendRemoteConfig();
        mStore.Open();
    } else if (method == "toPay") {
        mStore.Pay(call.Int(0));
    } else if (method == "subscribeState") {
        mStore.ReportSubscriptions();
    } else if (method == "onLogin") {
        LogIn();
    } else if (method == "OnLoginOut") {
        // No message goes back; only the answer to isVisitor changes.
        mIsLoggedIn = false;
    } else if (method == "customMethod") {
        PerformCustomAction(call);
    } else if (method == "rate") {
        ShowNotice(ShellNotice::Review);
    } else if (IsOneOf(method, {"toShare", "downloadApp"})) {
        ShowNotice(ShellNotice::Unavailable);
    } else if (IsOneOf(method, {"onEventCount", "onEventUserProperty", "onUserProperty", "StatOpenAppTime",
                                "logException", "buylyCatchException"})) {
        mJournal.Record(call);
    } else {
        // A desktop has nothing to do for the last four.
        return PerformAdCall(call) || IsOneOf(method, {"hideLogo", "vibrate", "ChangeOrientation", "OnCheckHotfix"});
    }
    return true;
}

// False only when the name is not that of an ad call, so that Perform can go on to its remaining
// names. The outcome of showing or closing is not returned.
bool DesktopShell::PerformAdCall(const ShellCall& call) {
    const bool isShow = IsOneOf(call.method, {"showAd", "ShowConfigAd"});
    if (!isShow && !IsOneOf(call.method, {"closeAd", "CloseConfigAd"})) return false;
    const auto [type, placeId] = AdRequestOf(call);
    isShow ? mAds.Show(type, placeId) : mAds.Close(type, placeId);
    return true;
}

/// Like a phone's shell, it passes over an action that it has no use for.
void DesktopShell::PerformCustomAction(const ShellCall& call) {
    const std::string action = call.Text(0);
    const std::string parameter = call.Text(1);
    if (action == Action::CopyTextToClipboard) {
        // A run may have no display, and the text is then dropped.
        if (Host().display) Host().display->SetClipboardText(parameter);
    } else if (action == Action::ExitGame) {
        Application::RequestQuit();
    } else if (action == Action::PrivacyPolicy) {
        // Any parameter but "subscribe" leads to the privacy notice.
        ShowNotice(parameter == "subscribe" ? ShellNotice::Terms : ShellNotice::Privacy);
    } else if (action == Action::GotoReview) {
        ShowNotice(ShellNotice::Review);
    } else if (IsOneOf(action, {Action::LeaderboardScores, Action::ShowSavedGamesUI})) {
        ShowNotice(ShellNotice::Unavailable);
    } else if (IsOneOf(action, {Action::LogNormal, Action::LogPerfStart, Action::LogPerfStop})) {
        // An entry without a parameter is taken but not recorded.
        if (!parameter.empty()) mJournal.Record(call);
    } else {
        ShellGameServices::Perform(action, parameter);
    }
}

// No value means that the method is unknown, which is different from an answer that is false or
// empty.
std::optional<JavaValue> DesktopShell::Query(const ShellCall& call) const {
    const std::string& method = call.method;
    // Only the kind of ad decides; the place in the request is not looked at.
    if (IsOneOf(method, {"checkAd", "CheckConfigAd"})) return mAds.HasFill(AdRequestOf(call).type);
    if (method == "isIphoneX") return mOptions.notch;
    if (method == "isVisitor") return !mIsLoggedIn;
    if (method == "getChannel") return KF::GameEntryBase::KFConfig->ChannelName;
    if (method == "getVersionCode") return VersionCodeOf(Device().version);
    if (method == "getAlbumPath") return fmt::format("{}/Pictures", Files::kExternalStoragePath);
    // Every action gets a text, so unlike an unknown method, an unknown action raises no error
    // here.
    if (method == "customMethodByString") return std::string(call.Text(0) == Action::JoinQQGroup ? "False" : "");
    return std::nullopt;
}

void DesktopShell::SendRemoteConfig() {
    KF::KFArray<KF::FBCData> entries;
    // Each value is sent as a String entry, whatever it looks like. With nothing configured the
    // message still goes out, with an empty list.
    for (const auto& [key, value] : mOptions.remoteConfig) {
        KF::FBCData& entry = entries.mValue.emplace_back();
        entry.mDataType = KF::KFDataType::String;
        entry.mKey = key;
        entry.mValue = value;
    }
    Send("FireBaseRemoteConfigData", ToJson(entries));
}

void DesktopShell::LogIn() {
    // Set before the message goes, so that isVisitor already answers false to whoever handles it.
    // Logging in asks the player nothing and uses the device's identifier.
    mIsLoggedIn = true;
    Send("LoginData", KF::NetLoginData(Device().uniqueIdentifier, "").Serialization());
}

void DesktopShell::ShowNotice(ShellNotice notice) {
    // Without this test an unattended run would put up notices that no one is there to dismiss.
    if (!mIsUnattended) mScreen.ShowNotice(notice);
}

}  // namespace Desktop
