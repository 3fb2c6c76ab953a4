/*
 * Turns the game's wishes into named actions for the shell and handles the shell's messages about
 * debugging and the background. The outgoing methods go through CustomMethod when no answer is
 * needed and through CustomMethodByString when the shell's text is wanted at once. Exception
 * reports also go to the bridge directly. Going to the background pauses the game and silences two
 * sound groups, and coming back undoes both from the volumes saved on the way out.
 */
#include "app/core/BaseComponent.h"
#include "app/sound/SoundComponent.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConstant.h"
#include "framework/core/KFDebug.h"
#include "framework/core/text/FormatArg.h"
#include "framework/core/text/Parse.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/bridge/PlatformInterface.h"

namespace KF {

using namespace Engine;

namespace {

constexpr char kPrivacyPage[] = "privacy";
constexpr char kSubscribePage[] = "subscribe";
constexpr char kMusicGroupName[] = "Music";
constexpr char kSoundGroupName[] = "Sound";

/// Gives the volume that the group had.
float ExchangeGroupVolume(std::string_view groupName, float volume) {
    App::SoundGroup* group = GameEntryBase::Sound->GetSoundGroup(groupName);
    // A missing group reports 0. Writing that 0 back later does no harm as long as the group is
    // still missing.
    if (!group) return 0;
    const float previous = group->Volume();
    group->SetVolume(volume);
    return previous;
}

}  // namespace

bool PlatformComponentBase::IsIpad() const {
    // Three letters are compared without regard to case, so "iPad13,4" matches through "iPa". A
    // model shorter than three letters differs in length and gives false.
    const std::string_view start = Trim(Device().model).substr(0, 3);
    return std::ranges::equal(start, std::string_view("ipa"), {}, [](unsigned char c) { return std::tolower(c); });
}

void PlatformComponentBase::GotoReview(int star) {
    CustomMethod(KFConstant::ActionName::GotoReview, std::to_string(star));
}

// Waits for the shell's text. An answer that cannot be read as a boolean is logged and counts as
// not joined.
bool PlatformComponentBase::JoinQQGroup(const std::string& key) {
    const std::string answer = CustomMethodByString(KFConstant::ActionName::JoinQQGroup, key);
    const std::optional<bool> joined = TryParseBool(answer);
    if (!joined) Log::Warning("The shell's answer to 'JoinQQGroup' is not true or false: '{}'.", answer);
    return joined.value_or(false);
}

// One action serves the privacy and the subscription page, and the argument picks between them.
// CustomMethod sends the request without an answer, while the two Url getters send the same pair
// through CustomMethodByString and return the text.
void PlatformComponentBase::PrivacyPolicy() {
    CustomMethod(KFConstant::ActionName::PrivacyPolicy, kPrivacyPage);
}

std::string PlatformComponentBase::GetPrivacyPolicyUrl() {
    return CustomMethodByString(KFConstant::ActionName::PrivacyPolicy, kPrivacyPage);
}

void PlatformComponentBase::OpenSubscribeUrl() {
    CustomMethod(KFConstant::ActionName::PrivacyPolicy, kSubscribePage);
}

std::string PlatformComponentBase::GetSubscribeUrl() {
    return CustomMethodByString(KFConstant::ActionName::PrivacyPolicy, kSubscribePage);
}

void PlatformComponentBase::CMPPolicy(const std::string& param) {
    CustomMethod(KFConstant::ActionName::CMPPolicy, param);
}

void PlatformComponentBase::CMPPolicyRequest() {
    CMPPolicy("request");
}

void PlatformComponentBase::CMPPolicyReset() {
    CMPPolicy("reset");
}

// Uses the same action as the request and the reset, but through the call that returns the shell's
// text.
std::string PlatformComponentBase::CMPPolicyStatus() {
    return CustomMethodByString(KFConstant::ActionName::CMPPolicy, "consentStatus");
}

std::string PlatformComponentBase::GetDeviceLevel() {
    return CustomMethodByString(KFConstant::ActionName::GetDeviceLevel, "");
}

void PlatformComponentBase::SetAdBlockingStatus(bool isAdBlocking) {
    // The one action whose booleans are in lower case.
    CustomMethod(KFConstant::ActionName::AdBlocking, isAdBlocking ? "true" : "false");
}

void PlatformComponentBase::ShowSplashStatus(bool isShow) {
    CustomMethod("ShowSplashStatus", ToText(isShow));
}

void PlatformComponentBase::LogNormal(const std::string& param) {
    CustomMethod(KFConstant::ActionName::LogNormal, param);
}

void PlatformComponentBase::LogPerfStart(const std::string& param) {
    CustomMethod(KFConstant::ActionName::LogPerfStart, param);
}

void PlatformComponentBase::LogPerfStop(const std::string& param) {
    CustomMethod(KFConstant::ActionName::LogPerfStop, param);
}

void PlatformComponentBase::LocalNotification(const std::string& title, const std::string& content, int64_t time) {
    // The map comes from the pool, and CustomMethod puts it back once it has been turned into
    // JSON, so it must not be used after the move.
    ParamMap param = ParamDic();
    param["title"] = title;
    param["content"] = content;
    // The map holds text only, so the number travels as decimal digits.
    param["time_long"] = std::to_string(time);
    CustomMethod(KFConstant::ActionName::LocalNotification, std::move(param));
}

void PlatformComponentBase::RecordCustomException(const std::string& name, const std::string& reason,
                                                  const std::string& stackTraceString) {
    // Logging or reporting may itself raise a report and lead back here. While the flag is set
    // such a nested call returns at once, which stops endless recursion, and the nested report is
    // dropped.
    if (std::exchange(mIsRecordingException, true)) return;
    Guarded([&] {
        KFDebug::LogEST(stackTraceString, "{0}-{1}", name, reason);
        LogNormal(stackTraceString);
        Platform().RecordCustomException(name, reason, stackTraceString);
    });
    // Reached only when Guarded returns; until then further reports are ignored.
    mIsRecordingException = false;
}

void PlatformComponentBase::IsOpenDebug(const std::string& ret) {
    // Exactly "1" turns debugging on; any other text, "true" included, turns it off.
    IsDebug = ret == "1";
}

void PlatformComponentBase::SimulateBackgroundAction(const std::string& dataStr) {
    KFDebug::LogD("SimulateBackgroundAction{0}", dataStr);
    // Any text but "1" means the foreground.
    const bool inBackground = dataStr == "1";
    // A repeated message must not save or restore the silence in place of the real volumes.
    if (std::exchange(mIsInBackground, inBackground) == inBackground) return;

    if (inBackground) {
        GameEntryBase::Base->PauseGame();
        // With music at 0.8, this saves 0.8 and sets 0, and the return to the foreground sets 0.8
        // again.
        _MusicVolume = ExchangeGroupVolume(kMusicGroupName, 0);
        _SoundVolume = ExchangeGroupVolume(kSoundGroupName, 0);
    } else {
        GameEntryBase::Base->ResumeGame();
        // The volume handed back here is the silence set before, so it is dropped.
        ExchangeGroupVolume(kMusicGroupName, _MusicVolume);
        ExchangeGroupVolume(kSoundGroupName, _SoundVolume);
    }
}

}  // namespace KF
