/*
 * Joins the game to the platform's shell in both directions. Outgoing calls go through Platform(),
 * which builds the bridge on first use. Incoming messages enter at ReceiveMessage, which finds the
 * method by name and passes it the text. Requests with a later answer leave a callback in one of
 * two maps, where it is taken out and run once when the answer comes. Parameter maps are pooled:
 * ParamDic lends one, and sending it as JSON returns it.
 */
#include "framework/platform/PlatformComponentBase.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/fields/Json.h"
#include "framework/core/KFConstant.h"
#include "framework/core/KFDebug.h"
#include "framework/core/text/KFString.h"
#include "framework/core/time/DateTime.h"
#include "framework/platform/bridge/JniComponent.h"
#include "framework/platform/records/KFShowBannerData.h"

namespace KF {

using namespace Engine;

namespace {

// Bounds the memory that the pool keeps; maps returned beyond this number are simply destroyed.
constexpr size_t kMaxPooledParamMaps = 20;

// Held outside the component, so that every instance shares the class name and the mark that the
// SDK has been started.
struct PlatformStatics {
    bool isInit = false;
    std::string mClassName{JniComponent::kProjectClass};
};

struct NativeEntryPoint {
    std::string_view name;
    void (PlatformComponentBase::*method)(const std::string&);
};

// The names are the ones that arrive with the messages, so they must match exactly. A new message
// that carries text needs a row here.
constexpr NativeEntryPoint kNativeEntryPoints[] = {
    {"AdStatusListen", &PlatformComponentBase::AdStatusListen},
    {"OnVideoAdReward", &PlatformComponentBase::OnVideoAdReward},
    {"PaymentDataList", &PlatformComponentBase::PaymentDataList},
    {"PaymentReturnData", &PlatformComponentBase::PaymentReturnData},
    {"RecheckReturnData", &PlatformComponentBase::RecheckReturnData},
    {"LoginData", &PlatformComponentBase::LoginData},
    {"RefreshSubscribeData", &PlatformComponentBase::RefreshSubscribeData},
    {"FireBaseRemoteConfigData", &PlatformComponentBase::FireBaseRemoteConfigData},
    {"OnGetSnapshot", &PlatformComponentBase::OnGetSnapshot},
    {"OnGetMultipleSnapshots", &PlatformComponentBase::OnGetMultipleSnapshots},
    {"PlatformCallBack", &PlatformComponentBase::PlatformCallBack},
    {"DoCustomCallBack", &PlatformComponentBase::DoCustomCallBack},
    {"IsOpenDebug", &PlatformComponentBase::IsOpenDebug},
    {"SimulateBackgroundAction", &PlatformComponentBase::SimulateBackgroundAction},
    {"BuylyCatchException", &PlatformComponentBase::BuylyCatchException},
    {"CatchException", &PlatformComponentBase::CatchException},
};

// Gives false for an unknown name, so that the caller can tell it from a handled message. The two
// messages compared by hand call methods that take no text and so do not fit the table.
bool CallEntryPoint(PlatformComponentBase& platform, std::string_view method, const std::string& text) {
    const auto* entry = std::ranges::find(kNativeEntryPoints, method, &NativeEntryPoint::name);
    if (entry != std::end(kNativeEntryPoints)) {
        (platform.*entry->method)(text);
    } else if (method == "EnterForeground") {
        platform.EnterForeground();
    } else if (method == "RecoveryCheckNetWork") {
        platform.RecoveryCheckNetWork();
    } else {
        return false;
    }
    return true;
}

// Reads just the name out of an answer; the callback receives the whole text and takes the rest
// from it.
struct CustomAnswer {
    std::optional<std::string> callBackName;

    void ListFields(Fields& fields) { fields("callBackName", callBackName); }
};

}  // namespace

ENGINE_COMPONENT(PlatformComponentBase);

// Defined here, where the included headers complete the bridge and record classes; a unique_ptr
// cannot destroy a class that is only declared.
PlatformComponentBase::PlatformComponentBase() = default;
PlatformComponentBase::~PlatformComponentBase() = default;

void PlatformComponentBase::ListFields(Fields& fields) {
    fields("IsDebug", IsDebug);
    fields("IsGPLogin", IsGPLogin);
    fields("DoShowNativeBanner", DoShowNativeBanner);
    fields("DoShowBanner", DoShowBanner);
    fields("BannerIsShowed", BannerIsShowed);
    fields("NativeBannerIsShowed", NativeBannerIsShowed);
    fields("BannerPlaceId", BannerPlaceId);
    fields("NativeBannerPlaceId", NativeBannerPlaceId);
    fields("EnumNetWorkState", EnumNetWorkState);
}

bool PlatformComponentBase::ReceiveMessage(std::string_view method, const std::string& text) {
    try {
        return CallEntryPoint(*this, method, text);
    } catch (const FieldError& error) {
        // A damaged message was still meant for this component, so it is logged and counts as
        // handled. Exceptions of other kinds pass through to the caller.
        Log::Error("The native message '{}' is damaged: {}.", method, error.what());
        return true;
    }
}

// Gives a reference, so the name can be changed through it. A change must come before the first
// call to Platform() to have a part in building the bridge.
std::string& PlatformComponentBase::ClassName() {
    return PerRun<PlatformStatics>().mClassName;
}

PlatformInterface& PlatformComponentBase::Platform() {
    if (!mPlatform) InitPlatform();
    return *mPlatform;
}

void PlatformComponentBase::InitPlatform() {
    // Must run before the bridge is made, since the bridge is built with the name that stands
    // after this call.
    ChangingClassName();
    mPlatform = std::make_unique<JniComponent>(ClassName());
}

void PlatformComponentBase::InitSdk(int type) {
    // The mark is set before the call, so a second call does nothing, even with another type or
    // from another instance.
    if (!std::exchange(PerRun<PlatformStatics>().isInit, true)) Platform().InitSdk(type);
}

void PlatformComponentBase::HideLogo() {
    Platform().HideLogo();
}

void PlatformComponentBase::Vibrate(int time) {
    Platform().Vibrate(time);
}

bool PlatformComponentBase::IsIphoneX() {
    return Platform().IsIphoneX();
}

void PlatformComponentBase::CheckVersion() {
    Platform().CheckVersion();
}

std::string PlatformComponentBase::GetChannel() {
    return Platform().GetChannel();
}

void PlatformComponentBase::ToShare(const std::string& title, const std::string& content, const std::string& url) {
    Platform().ToShare(title, content, url);
}

void PlatformComponentBase::Rate(int star) {
    Platform().Rate(star);
}

void PlatformComponentBase::CopyToClipboard(const std::string& input) {
    Platform().CopyToClipboard(input);
}

void PlatformComponentBase::DownloadApp(const std::string& url) {
    Platform().DownloadApp(url);
}

int PlatformComponentBase::GetVersionCode() {
    return Platform().GetVersionCode();
}

void PlatformComponentBase::ExitGame() {
    Platform().ExitGame();
}

std::string PlatformComponentBase::GetIDFVAndUA() {
    return Platform().GetIDFVAndUA();
}

void PlatformComponentBase::SendGameWinNum(int num) {
    Platform().SendGameWinNum(num);
}

void PlatformComponentBase::OpenPrivateService(const std::string& typeStr) {
    Platform().OpenPrivateService(typeStr);
}

// The caller owns the map it gets. One that is not handed back costs the pool a map and nothing
// more.
ParamMap PlatformComponentBase::ParamDic() {
    if (mParamList.empty()) return {};
    ParamMap map = std::move(mParamList.front());
    mParamList.erase(mParamList.begin());
    return map;
}

void PlatformComponentBase::RecycleDic(ParamMap map) {
    if (mParamList.size() == kMaxPooledParamMaps) return;
    // Emptied before it is stored, so that the next user does not send the parameters of an
    // earlier call.
    map.clear();
    mParamList.push_back(std::move(map));
}

std::string PlatformComponentBase::TakeJson(ParamMap map) {
    // The text has to be made first, because recycling clears the map.
    std::string json = KFString::ToJson(map);
    RecycleDic(std::move(map));
    return json;
}

void PlatformComponentBase::CustomMethod(std::string_view eventName, const std::string& paramJoson) {
    // Log lines bound for the shell are not logged here a second time. Any action whose name
    // contains the LogNormal name is left out as well.
    if (eventName.find(KFConstant::ActionName::LogNormal) == std::string_view::npos) {
        KFDebug::LogD("CustomMethod eventName: {0} , param:  {1}", eventName, paramJoson);
    }
    Platform().CustomMethod(eventName, paramJoson);
}

void PlatformComponentBase::CustomMethod(std::string_view eventName, ParamMap param) {
    CustomMethod(eventName, TakeJson(std::move(param)));
}

std::string PlatformComponentBase::CustomMethodByString(std::string_view eventName, const std::string& paramJoson) {
    // Unlike CustomMethod, this logs every action, and the answer too, since it is there as soon
    // as the bridge returns.
    KFDebug::LogD("CustomMethodByString call eventName: {0} , paramJoson:  {1}", eventName, paramJoson);
    std::string answer = Platform().CustomMethodByString(eventName, paramJoson);
    KFDebug::LogD("CustomMethodByString retString: {0}", answer);
    return answer;
}

std::string PlatformComponentBase::CustomMethodByString(std::string_view eventName, ParamMap param) {
    return CustomMethodByString(eventName, TakeJson(std::move(param)));
}

void PlatformComponentBase::CustomMethodByCallBack(std::string_view eventName, const std::string& paramJoson,
                                                   const std::string& callBackName, TextCallback callback) {
    // Registered before the request goes out, because the shell may answer during the call. The
    // name is not added to the parameters, so the caller must put it there if the shell is to send
    // it back.
    AddCustomCallBack(callBackName, std::move(callback));
    CustomMethod(eventName, paramJoson);
}

void PlatformComponentBase::AddCustomCallBack(const std::string& registerName, TextCallback callback) {
    // An empty callback is ignored and leaves an earlier one under that name in place; a real one
    // replaces it.
    if (callback) mCustomCallBacks[registerName] = std::move(callback);
}

void PlatformComponentBase::DoCustomCallBack(const std::string& data) {
    const std::optional<std::string> name = FromJson<CustomAnswer>(data).callBackName;
    // An answer that names no callback is dropped without a log entry.
    if (!name) return;
    KFDebug::LogD("DoCustomCallBack callBackName: {0}, data: {1}", *name, data);
    // Taken out before it runs, so it answers once and may register itself again under the same
    // name. A name nobody waits for is ignored.
    if (const auto pending = mCustomCallBacks.extract(*name)) pending.mapped()(data);
}

void PlatformComponentBase::PlatformCallBack(const std::string& param) {
    DoCustomCallBack(param);
}

std::string PlatformComponentBase::NewCallBackName(std::string_view action) {
    // Two requests may fall within one tick, and the clock may be set back.
    mLastCallBackTick = std::max(DateTime::Now().Ticks(), mLastCallBackTick + 1);
    // With a last tick of 500, a clock still at 500 gives 501, and one set back to 300 then gives
    // 502, so names for one action do not repeat within this component.
    return fmt::format("{}_{}", action, mLastCallBackTick);
}

// Does nothing when no callback waits under the key. The record is only lent for the length of the
// call.
void PlatformComponentBase::Answer(const std::string& key, const KFModelBase* record) {
    // Taken out first, so that the callback may make the next request under the same key.
    if (const auto pending = mCallBacks.extract(key)) pending.mapped()(record);
}

}  // namespace KF
