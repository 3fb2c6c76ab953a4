/*
 * Sends leaderboard and saved-game requests to the native shell and passes snapshot answers on to
 * GPSaveGameService. The helpers fill a pooled map with text values. From there a request goes
 * either to CustomMethod, which registers no callback here, or to RequestAnswer, which adds a
 * callback name to the map and registers the callback under it. Signing in takes another path,
 * through Social::Authenticate, and does so on an iPhone only.
 */
#include "engine/core/Device.h"
#include "engine/core/Social.h"
#include "framework/core/KFConstant.h"
#include "framework/core/KFDebug.h"
#include "framework/core/text/FormatArg.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/bridge/PlatformInterface.h"
#include "framework/platform/services/GPSaveGameService.h"

namespace KF {

using namespace Engine;

// The same name goes into the JSON and into the registration, and that is how an answer finds its
// callback. It has to be in the map before TakeJson, which takes the map over and leaves nothing
// here to add to.
void PlatformComponentBase::RequestAnswer(std::string_view action, ParamMap param, TextCallback callback) {
    const std::string name = NewCallBackName(action);
    param["callBackName"] = name;
    CustomMethodByCallBack(action, TakeJson(std::move(param)), name, std::move(callback));
}

// The shell gets each value as text, with the C++ type as a suffix of the key. A type of 2 and a
// score of 1500 become type_int "2" and score_long "1500", so changing a parameter's type means
// changing its key as well.
ParamMap PlatformComponentBase::ScoreParams(int type, int64_t score) {
    ParamMap param = ParamDic();
    param["type_int"] = std::to_string(type);
    param["score_long"] = std::to_string(score);
    return param;
}

ParamMap PlatformComponentBase::LeaderboardParams(int type, const std::string& timeSpan,
                                                  const std::string& collection) {
    ParamMap param = ParamDic();
    param["type_int"] = std::to_string(type);
    param["timeSpan"] = timeSpan;
    param["collection"] = collection;
    return param;
}

// Extends the LeaderboardParams map, so a key added there reaches the paged requests too.
ParamMap PlatformComponentBase::PageParams(int type, const std::string& timeSpan, const std::string& collection,
                                           int maxResults, bool forceReload) {
    ParamMap param = LeaderboardParams(type, timeSpan, collection);
    param["maxResults_int"] = std::to_string(maxResults);
    param["forceReload_boolean"] = ToText(forceReload);
    return param;
}

// Uses the same action as SubmitScoreByCallBack; the request differs only in having no
// callBackName. The leaderboard ID is ignored, and the type alone tells the shell which board is
// meant.
void PlatformComponentBase::SubmitScore(int type, int64_t score, const std::string& /*leaderBoardId*/) {
    CustomMethod(KFConstant::ActionName::SubmitScore, ScoreParams(type, score));
}

void PlatformComponentBase::SubmitScoreByCallBack(int type, int64_t score, TextCallback callback) {
    RequestAnswer(KFConstant::ActionName::SubmitScore, ScoreParams(type, score), std::move(callback));
}

void PlatformComponentBase::LeaderboardsData(int type) {
    ParamMap param = ParamDic();
    param["type_int"] = std::to_string(type);
    CustomMethod(KFConstant::ActionName::LeaderboardScores, std::move(param));
}

void PlatformComponentBase::LoadTopScores(int type, const std::string& timeSpan, const std::string& collection,
                                          int maxResults, bool forceReload, TextCallback callback) {
    RequestAnswer(KFConstant::ActionName::LoadTopScores,
                  PageParams(type, timeSpan, collection, maxResults, forceReload), std::move(callback));
}

void PlatformComponentBase::LoadCurrentPlayerScore(int type, const std::string& timeSpan, const std::string& collection,
                                                   TextCallback callback) {
    RequestAnswer(KFConstant::ActionName::LoadCurrentPlayerScore, LeaderboardParams(type, timeSpan, collection),
                  std::move(callback));
}

void PlatformComponentBase::LoadPlayerCenteredScores(int type, const std::string& timeSpan,
                                                     const std::string& collection, int maxResults, bool forceReload,
                                                     TextCallback callback) {
    RequestAnswer(KFConstant::ActionName::LoadPlayerCenteredScores,
                  PageParams(type, timeSpan, collection, maxResults, forceReload), std::move(callback));
}

void PlatformComponentBase::GetLeaderboardPlayIcon(const std::string& playerId, TextCallback callback) {
    ParamMap param = ParamDic();
    param["playerId"] = playerId;
    RequestAnswer(KFConstant::ActionName::GetLeaderboardPlayIcon, std::move(param), std::move(callback));
}

// The callback runs after a successful sign-in only. A failed sign-in, or one that could not
// start, ends in a debug log line, so a caller must not wait on the callback to continue.
void PlatformComponentBase::LocalUserAuthenticate(std::function<void()> callback) {
    SignInOnIphone(
        [callback = std::move(callback)](const LocalUser& user) {
            KFDebug::LogD("Username: {0}  \nUser ID: {1} \nIsUnderage:  {2}", user.name, user.id, user.underage);
            if (callback) callback();
        },
        [] { KFDebug::LogD("game center Authentication error"); });
}

void PlatformComponentBase::SignInOnIphone(std::function<void(const LocalUser&)> onSignedIn,
                                           const std::function<void()>& onNotStarted) {
    // Off the iPhone neither function is called, not even onNotStarted.
    if (Device().platform != DevicePlatform::IPhone) return;

    // The sign-in function is moved into the closure because the answer may come after this method
    // has returned. It is called without a check for emptiness, so callers must pass a real
    // function; LocalUserAuthenticate does so by wrapping its optional callback in a lambda.
    auto onDone = [onSignedIn = std::move(onSignedIn)](const std::optional<LocalUser>& user) {
        if (!user) return KFDebug::LogD("game center Authentication failed");
        KFDebug::LogD("game center Authentication successful");
        onSignedIn(*user);
    };
    try {
        Social::Authenticate(std::move(onDone));
    } catch (const std::exception&) {
        // Runs before SignInOnIphone returns, which is why a reference to onNotStarted is enough.
        onNotStarted();
    }
}

void PlatformComponentBase::ShowSavedGamesUI() {
    // Goes to the platform directly, since there is no map to fill; JniComponent turns
    // std::nullopt into an empty JavaValue rather than a text.
    Platform().CustomMethod(KFConstant::ActionName::ShowSavedGamesUI, std::nullopt);
}

void PlatformComponentBase::WriteSnapshot(const std::string& saveData, TextCallback callback) {
    ParamMap param = ParamDic();
    param["saveData"] = saveData;
    RequestAnswer(KFConstant::ActionName::WriteSnapshot, std::move(param), std::move(callback));
}

void PlatformComponentBase::ResolvedSnapshot(bool isSaveConflict, TextCallback callback) {
    ParamMap param = ParamDic();
    param["isSaveConflict_boolean"] = ToText(isSaveConflict);
    RequestAnswer(KFConstant::ActionName::ResolvedSnapshot, std::move(param), std::move(callback));
}

void PlatformComponentBase::LoadSnapshot(const std::string& saveName) {
    ParamMap param = ParamDic();
    param["saveName"] = saveName;
    CustomMethod(KFConstant::ActionName::LoadSnapshot, std::move(param));
}

void PlatformComponentBase::LoadSnapshotByPlayerId() {
    // The qualified name switches off virtual dispatch, so a subclass that overrides LoadSnapshot
    // does not change this request.
    PlatformComponentBase::LoadSnapshot("");
}

void PlatformComponentBase::OnGetSnapshot(const std::string& json) {
    // The text is handed over unparsed; reading it is left to the service.
    GPSaveGameService::Instance().OnGetSnapshot(json);
}

void PlatformComponentBase::OnGetMultipleSnapshots(const std::string& json) {
    GPSaveGameService::Instance().OnGetMultipleSnapshots(json);
}

}  // namespace KF
