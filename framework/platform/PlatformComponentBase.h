#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Manager.h"
#include "app/pool/ReferencePool.h"
#include "engine/java/JavaBridge.h"
#include "framework/platform/ParamMap.h"
#include "framework/platform/records/AdParamStruct.h"
#include "framework/platform/records/EnumNetWorkState.h"
#include "framework/platform/records/KFPayType.h"

namespace Engine {
struct LocalUser;
}

namespace KF {

class FBCData;
class KFAdData;
class KFModelBase;
class KFPayData;
class KFShowBannerData;
class NetLoginData;
class PlatformInterface;

// A callback waits for the shell however long that takes, so it captures a Handle and never a bare `this`.
using AdCallback = std::function<void(const KFAdData&)>;
using PayCallback = std::function<void(const KFPayData&)>;
/// Null when the login gave no account.
using LoginCallback = std::function<void(const NetLoginData*)>;
using TextCallback = std::function<void(const std::string&)>;

/// The program's one way to the native shell: ads, payments, login, remote configuration, analytics, leaderboards,
/// saved games and named custom calls. The shell answers later, by a message that names one of the entry points.
/// An entry point throws a FieldError for a damaged answer, before it changes anything.
class PlatformComponentBase : public App::Manager, public Engine::MessageReceiver {
public:
    /// Where the scene keeps the component, and so where the shell sends its messages.
    static constexpr std::string_view kNodePath = "Builtin/Platform";

    PlatformComponentBase();
    ~PlatformComponentBase() override;

    void ListFields(Engine::Fields& fields) override;
    bool ReceiveMessage(std::string_view method, const std::string& text) override;

    /// Made on first use.
    PlatformInterface& Platform();
    virtual void ChangingClassName() {}
    virtual void InitPlatform();
    /// Only the first call of a run does anything.
    virtual void InitSdk(int type);

    void HideLogo();
    virtual void Vibrate(int time);
    bool IsIphoneX();
    void CheckVersion();
    std::string GetChannel();
    void ToShare(const std::string& title, const std::string& content, const std::string& url);
    void Rate(int star);
    void CopyToClipboard(const std::string& input);
    void DownloadApp(const std::string& url);
    int GetVersionCode();
    void ExitGame();
    std::string GetIDFVAndUA();
    virtual void SendGameWinNum(int num);
    virtual void OpenPrivateService(const std::string& typeStr);

    /// An empty map from the pool, to be moved back into RecycleDic.
    ParamMap ParamDic();
    void RecycleDic(ParamMap map);

    // Custom calls. The forms that take a map recycle it.
    void CustomMethod(std::string_view eventName, const std::string& paramJoson);
    void CustomMethod(std::string_view eventName, ParamMap param);
    std::string CustomMethodByString(std::string_view eventName, const std::string& paramJoson);
    std::string CustomMethodByString(std::string_view eventName, ParamMap param);
    void CustomMethodByCallBack(std::string_view eventName, const std::string& paramJoson,
                                const std::string& callBackName, TextCallback callback);
    void AddCustomCallBack(const std::string& registerName, TextCallback callback);
    void DoCustomCallBack(const std::string& data);
    void PlatformCallBack(const std::string& param);

    // Ads. While a full-screen one is showing, the next is refused at once with CALL_FALIED.
    virtual bool CheckAd(AdsType type, const std::string& placeId);
    virtual void ShowAd(AdsType type, const std::string& placeId, AdCallback callback, int px, int py);
    virtual void CloseAd(AdsType type);
    virtual void ShowBanner(AdsType /*type*/) {}
    virtual void AdStatusListen(const std::string& dataStr);
    void AdStatusListen(const KFAdData& adData);
    virtual void OnVideoAdReward(const std::string& dataStr);
    virtual bool CheckConfigAd(const AdParamStruct& param);
    virtual void ShowConfigAd(const AdParamStruct& param, AdCallback callback);
    virtual void CloseConfigAd(AdsType type, const std::string& placeId);

    // The banner stack. A form pushes one entry as it opens, with or without a banner, and pops it as it closes.
    void SetChangeBannerCpPlaceId(std::string bannerId, std::string nativeId);
    std::string GetBannerCpPlaceId(AdsType type) const;
    void ShowBottomBanner(int uiFormId, AdsType adType, const std::string& sceneId, int gameCount, int roundCount,
                          int stage);
    void NotShowBanner(int uiFormId);
    /// Refused for a form that is not on top.
    void CloseBottomBanner(int uiFormId);

    // Payments and login. Each product has one pending callback, which gets the answer of its mPayId.
    virtual void ToPay(int pId, PayCallback callback);
    virtual void ToPay(int pId, KFPayType payType, PayCallback callback);
    virtual void PaymentDataList(const std::string& dataStr);
    virtual void PaymentReturnData(const std::string& dataStr);
    virtual void RecheckReturnData(const std::string& dataStr);
    virtual void RefreshSubscribeData(const std::string& /*data*/) {}
    /// A pending login keeps its first callback.
    void Login(LoginCallback callback, int type);
    virtual void LoginData(const std::string& data);
    bool IsVisitor();
    void OnLoginOut();

    // Remote configuration. A missing key reads as 0, "" or false; so does a malformed value, which is logged.
    virtual void FireBaseRemoteConfigData(const std::string& dataStr);
    int GetConfigInt(std::string_view key) const;
    int64_t GetConfigLong(std::string_view key) const;
    /// Reads no more than 32 bits.
    int64_t GetConfigOldLong(std::string_view key) const;
    std::string GetConfigStr(std::string_view key) const;
    double GetConfigDouble(std::string_view key) const;
    bool GetConfigBool(std::string_view key) const;
    std::string GetConfigJson(std::string_view key) const;
    std::shared_ptr<FBCData> GetFBCData(std::string_view key) const;

    /// The map, which may be null, stays the caller's; `isShuShu` adds an entry to it.
    void SendEvent(const std::string& eventName, ParamMap* param, bool isShuShu);
    void SendEvent(const std::string& eventName, const std::string& Jsonparam);
    void OnEventUserProperty(const std::string& eventName, const std::string& param);
    void OnUserProperty(const std::string& eventName, const std::string& param);
    virtual void ShuShuEvent(const std::string& eventName, const std::string& paramJson);
    virtual void ShuShuPublicEvent(const std::string& paramJson);
    virtual void ShuShuActionPublicEvent(const std::string& paramJson);
    virtual void ShuShuUserProperties(const std::string& paramJson);

    /// What the device says now; the field EnumNetWorkState is what UpdateNetWork last found.
    KF::EnumNetWorkState GetNetWorkState() const;
    bool GetNetWorkIsOpen() const;
    void UpdateNetWork();
    virtual void RecoveryCheckNetWork();
    virtual void EnterForeground();
    bool IsIpad() const;

    void GotoReview(int star);
    bool JoinQQGroup(const std::string& key);
    void PrivacyPolicy();
    std::string GetPrivacyPolicyUrl();
    void OpenSubscribeUrl();
    std::string GetSubscribeUrl();
    void CMPPolicy(const std::string& param);
    void CMPPolicyRequest();
    void CMPPolicyReset();
    std::string CMPPolicyStatus();
    std::string GetDeviceLevel();
    void SetAdBlockingStatus(bool isAdBlocking);
    void ShowSplashStatus(bool isShow);
    void LogNormal(const std::string& param);
    void LogPerfStart(const std::string& param);
    void LogPerfStop(const std::string& param);
    void LocalNotification(const std::string& title, const std::string& content, int64_t time);

    /// A report that arises from another is dropped.
    void RecordCustomException(const std::string& name, const std::string& reason, const std::string& stackTraceString);
    void BuylyCatchException(const std::string& /*content*/) {}
    void CatchException(const std::string& /*content*/) {}
    void IsOpenDebug(const std::string& ret);
    /// "1" pauses and silences the game while the shell shows something over it; any other text ends that.
    virtual void SimulateBackgroundAction(const std::string& dataStr);

    // Leaderboards and saved games. A callback gets the shell's whole answer, once.
    virtual void SubmitScore(int type, int64_t score, const std::string& leaderBoardId);
    virtual void LeaderboardsData(int type);
    /// Only an iPhone has anyone to sign in; elsewhere the callback is never called.
    virtual void LocalUserAuthenticate(std::function<void()> callback);
    virtual void GetMyScore(const std::string& /*leaderboardID*/, std::function<void(int64_t)> /*callback*/) {}
    virtual void LoadTopScores(int type, const std::string& timeSpan, const std::string& collection, int maxResults,
                               bool forceReload, TextCallback callback);
    virtual void SubmitScoreByCallBack(int type, int64_t score, TextCallback callback);
    virtual void LoadCurrentPlayerScore(int type, const std::string& timeSpan, const std::string& collection,
                                        TextCallback callback);
    virtual void LoadPlayerCenteredScores(int type, const std::string& timeSpan, const std::string& collection,
                                          int maxResults, bool forceReload, TextCallback callback);
    virtual void GetLeaderboardPlayIcon(const std::string& playerId, TextCallback callback);
    virtual void ShowSavedGamesUI();
    virtual void OnGetSnapshot(const std::string& json);
    virtual void OnGetMultipleSnapshots(const std::string& json);
    virtual void WriteSnapshot(const std::string& saveData, TextCallback callback);
    virtual void ResolvedSnapshot(bool isSaveConflict, TextCallback callback);
    virtual void LoadSnapshot(const std::string& saveName);
    virtual void LoadSnapshotByPlayerId();

    /// Set by the shell; it opens the log's gate.
    bool IsDebug = false;
    /// The last login answer carried an account.
    bool IsGPLogin = false;
    /// The banner stack, top entry last.
    std::vector<App::Pooled<KFShowBannerData>> ShowBannerFormList;
    /// A show was asked for and is not confirmed yet.
    bool DoShowNativeBanner = false;
    bool DoShowBanner = false;
    bool BannerIsShowed = false;
    bool NativeBannerIsShowed = false;
    std::string BannerPlaceId;
    std::string NativeBannerPlaceId;
    KF::EnumNetWorkState EnumNetWorkState = KF::EnumNetWorkState::No;

protected:
    /// The project's class in the shell. ChangingClassName may set another.
    static std::string& ClassName();

    /// Answers a request that is not passed on to the shell.
    static void RefuseAd(AdsType type, const std::string& placeId, const AdCallback& callback);
    /// Signs in to the device's game centre, on an iPhone only; a refusal is written at debug level. `onNotStarted`
    /// hears a request that could not even start.
    static void SignInOnIphone(std::function<void(const Engine::LocalUser&)> onSignedIn,
                               const std::function<void()>& onNotStarted);
    /// OnVideoAdReward for a parsed answer: opens the lock and calls whoever asked.
    void AnswerAd(const KFAdData& adData);
    /// Calls whoever is buying the answer's product.
    void AnswerPayment(const KFPayData& payData);

    std::unique_ptr<PlatformInterface> mPlatform;
    /// The ad lock.
    bool mIsShowingAd = false;
    /// Seconds after which the next request forces the lock open.
    float mUnlockShowTime = 30;

private:
    using ResultCallback = std::function<void(const KFModelBase*)>;

    void Answer(const std::string& key, const KFModelBase* record);
    std::string TakeJson(ParamMap map);
    std::string NewCallBackName(std::string_view action);
    void RequestAnswer(std::string_view action, ParamMap param, TextCallback callback);
    ParamMap ScoreParams(int type, int64_t score);
    ParamMap LeaderboardParams(int type, const std::string& timeSpan, const std::string& collection);
    ParamMap PageParams(int type, const std::string& timeSpan, const std::string& collection, int maxResults,
                        bool forceReload);

    bool AdmitAd(AdsType type, const std::string& placeId, AdCallback callback);
    bool ForceStaleAdLock();

    std::string BannerRequest(AdsType type, const KFShowBannerData& entry) const;
    bool IsBannerReady(AdsType type, const KFShowBannerData& entry);
    AdsType ChooseBanner(const KFShowBannerData& entry);
    void ShowTargetBanner(KFShowBannerData& entry);
    void HandBannerBack(const KFShowBannerData& last, KFShowBannerData& previous);
    void CloseBanner(AdsType type);
    void CloseUnwantedBanner(AdsType type);

    void StartNetCheck();
    void OnNetChecked(bool passed);

    std::map<std::string, ResultCallback> mCallBacks;
    std::map<std::string, TextCallback> mCustomCallBacks;
    int64_t mLastCallBackTick = 0;
    int64_t mShowAdTime = 0;
    int mAloneNotNetCheckCount = 0;
    std::vector<ParamMap> mParamList;
    std::map<std::string, std::shared_ptr<FBCData>, std::less<>> mConfigData;
    bool mIsRecordingException = false;
    bool mIsInBackground = false;
    float _MusicVolume = 0;
    float _SoundVolume = 0;
};

}  // namespace KF
