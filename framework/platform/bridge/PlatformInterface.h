#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/time/Timer.h"
#include "framework/core/Orientation.h"
#include "framework/platform/records/AdsType.h"
#include "framework/platform/records/KFPayType.h"

namespace Engine {
class Node;
}

namespace KF {

class KFAdData;

/// What the platform component asks of a platform. The bodies here are a simulated platform that needs no shell: ads
/// are three panels, the login is the device's identifier, a purchase fails, and the rest does nothing.
class PlatformInterface : public Engine::Object {
public:
    virtual void InitSdk(int type);
    virtual void HideLogo() {}
    virtual void Vibrate(int /*time*/) {}
    virtual void CheckVersion() {}
    virtual bool IsIphoneX() { return false; }
    virtual std::string GetChannel();
    virtual void Login(int type);
    virtual bool IsVisitor() { return false; }
    virtual bool CheckAd(AdsType type, const std::string& placeId);
    virtual void ShowAd(AdsType type, const std::string& placeId, int px, int py);
    virtual void CloseAd(int type);
    virtual bool CheckConfigAd(const std::string& adParamJson);
    virtual void ShowConfigAd(const std::string& adParamJson);
    virtual void CloseConfigAd(const std::string& adParamJson);
    virtual void ToPay(int payId, KFPayType payType);
    virtual void ToShare(const std::string& /*title*/, const std::string& /*content*/, const std::string& /*url*/) {}
    virtual void OnEventCount(const std::string& /*eventName*/, const std::string& /*paramJson*/) {}
    virtual void OnEventUserProperty(const std::string& /*eventName*/, const std::string& /*param*/) {}
    virtual void OnUserProperty(const std::string& /*eventName*/, const std::string& /*param*/) {}
    virtual void Rate(int /*star*/) {}
    virtual void CopyToClipboard(const std::string& /*input*/) {}
    virtual void OpenPrivateService(const std::string& /*typeStr*/) {}
    virtual void DownloadApp(const std::string& /*url*/) {}
    virtual void OnCheckHotfix() {}
    virtual int GetVersionCode() { return 0; }
    virtual void ExitGame() {}
    virtual void OnLoginOut() {}
    virtual std::string GetIDFVAndUA() { return {}; }
    virtual void CustomMethod(std::string_view /*eventName*/, const std::optional<std::string>& /*param*/) {}
    virtual void CustomProjectMethod(const std::string& /*name*/, const std::string& /*param*/) {}
    virtual std::string CustomMethodByString(std::string_view /*eventName*/, const std::string& /*param*/) {
        return {};
    }
    virtual std::string CustomProjectMethodByString(const std::string& /*eventName*/, const std::string& /*param*/) {
        return {};
    }
    virtual std::string GetAlbumPath() { return {}; }
    virtual void CheckSubscribse(const std::string& skv);
    virtual void BuylyCatchException(const std::string& /*content*/) {}
    /// A stack trace is its frames, a line each, innermost first.
    virtual void RecordCustomException(const std::string& /*name*/, const std::string& /*reason*/,
                                       const std::vector<std::string>& /*stackTrace*/) {}
    virtual void RecordCustomException(const std::string& /*name*/, const std::string& /*reason*/,
                                       const std::string& /*stackTraceString*/) {}
    virtual void ChangeOrientation(Orientation /*orientation*/) {}
    virtual void StatOpenAppTime(const std::string& /*key*/, const std::string& /*netWork*/) {}
    virtual void ShuShuEvent(const std::string& /*eventName*/, const std::string& /*paramJson*/) {}
    virtual void ShuShuPublicEvent(const std::string& /*paramJson*/) {}
    virtual void ShuShuActionPublicEvent(const std::string& /*paramJson*/) {}
    virtual void ShuShuUserProperties(const std::string& /*paramJson*/) {}
    virtual void SendGameWinNum(int /*num*/) {}

    bool CheckAdByEdit(AdsType type, const std::string& placeId) const;
    void CloseAdAdByEdit(int type);
    void ShowAdByUI(const KFAdData& data);
    void CloseAdByUI(const KFAdData& data);

protected:
    /// 0 until it has been fetched.
    int mVersionCode = 0;

private:
    using Panel = Engine::Handle<Engine::Node>;

    /// Seconds; an answer never comes inside the request.
    static constexpr float kAnswerDelay = 0.01f;

    void FindPanel(Panel& panel, std::string_view configKey, std::string_view assetName);
    void ScheduleShow(AdsType type, const std::string& placeId, bool isReady);
    void ShowVideo(const KFAdData& data);
    Panel BannerPanel(AdsType type) const;

    Panel mBottomBannerNode;
    Panel mTopBannerNode;
    Panel mVideoNode;
    bool mBottomBannerIsReady = false;
    bool mTopBannerIsReady = false;
    bool mBottomNativeBannerIsReady = false;
    std::map<AdsType, Engine::Timer> mDoAdShowTimers;
    float mBannerDelay = 0.01f;
    float mBannerDelayInit = 0.01f;
    bool CanShowVideoView = false;
    bool CanShowBannerView = false;
};

}  // namespace KF
