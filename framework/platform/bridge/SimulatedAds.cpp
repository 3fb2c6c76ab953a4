/*
 * Simulates ads with scene panels and timers. InitSdk reads the two view switches, looks up or
 * loads the panels and, shortly after, marks the banners ready. A show request goes through
 * ScheduleShow to ShowAdByUI, which reports the status and then handles the ad as a video or a
 * banner. Closing either cancels a show that still waits in mDoAdShowTimers or reports the close
 * and hides the banner panel.
 */
#include "app/resource/ResourceComponent.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFConstant.h"
#include "framework/core/KFDebug.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/bridge/PlatformInterface.h"
#include "framework/platform/records/AdParam.h"
#include "framework/platform/records/KFAdData.h"

namespace KF {

using namespace Engine;

namespace {

constexpr std::string_view kAdPanelFolder = "Assets/KFramework/KResources/EditADUI/";
constexpr std::string_view kAdPanelParent = "Builtin/UI/UI Form Instances";

// Narrower than IsBanner: AT_Banner_Native_Top is missing here, so it is treated as ready at once
// and showing it sends a status but opens no panel.
bool IsSimulatedBanner(AdsType type) {
    return type == AdsType::AT_Banner_Top || type == AdsType::AT_Banner_Bottom || type == AdsType::AT_NativeBanner;
}

bool IsSimulatedVideo(AdsType type) {
    return type == AdsType::AT_Interstitial || IsRewarded(type);
}

// The type's number is used as an index into the list of names: AT_RewardVideo is 4 and picks the
// fifth word, since None is word 0.
void ShowAdPanel(Node& panel, AdsType type) {
    panel.SetActive(true);
    // The kinds that have a panel are numbered from 0 without a gap.
    panel.At<Text>("Node/Text").SetText(std::string(Words(EnumNames(type)).at(static_cast<size_t>(type))));
}

// Takes the data by value, so changing the status leaves the caller's record as it was.
void ReportAdSuccess(KFAdData data) {
    data.mStatus = CallBackStatus::CALL_SUCCESS;
    GameEntryBase::Platform->OnVideoAdReward(data.Serialization2());
}

}  // namespace

void PlatformInterface::InitSdk(int /*type*/) {
    CanShowVideoView = GameEntryBase::KFConfig->AdConfigBool(KFConstant::Config::CanShowVideoView);
    CanShowBannerView = GameEntryBase::KFConfig->AdConfigBool(KFConstant::Config::CanShowBannerView);
    if (CanShowBannerView) {
        FindPanel(mBottomBannerNode, KFConstant::Config::BottomBannerNode, "BottomBannerNode");
        FindPanel(mTopBannerNode, KFConstant::Config::TopBannerNode, "TopBannerNode");
    }
    if (CanShowVideoView) FindPanel(mVideoNode, KFConstant::Config::AdVideoViewNode, "VideoNode");
    // The flags depend on this delay alone, not on whether a panel was found or has loaded. Until
    // it has passed, CheckAdByEdit answers false for the three simulated banners.
    Timer::Register(this, mBannerDelayInit,
                    [this] { mBottomBannerIsReady = mTopBannerIsReady = mBottomNativeBannerIsReady = true; });
}

// Prefers the object from the configuration and loads a layout only if there is none. The load
// callback writes through the panel reference, possibly after this method has returned, so pass a
// member and not a local.
void PlatformInterface::FindPanel(Panel& panel, std::string_view configKey, std::string_view assetName) {
    panel = GameEntryBase::KFConfig->AdConfigObject(configKey);
    if (panel) return;

    const std::string path = fmt::format("{}{}", kAdPanelFolder, assetName);
    const auto onLoaded = [&panel](const std::shared_ptr<Layout>& layout) {
        Node& node = layout->Instantiate(Scene::Current().Find(kAdPanelParent));
        node.GetTransform().SetLocalScale(Vec3(1));
        node.GetRect().Stretch();
        // A loaded panel stays hidden until ShowAdPanel activates it.
        node.SetActive(false);
        panel = node;
    };
    const auto onFailed = [path](const std::string& message) {
        Log::Error("Can not load atlas '{0}' from '{1}' with error message '{2}'.", path, path, message);
    };
    GameEntryBase::Resource->LoadAsset<Layout>(this, path + std::string(Layout::kExtension), onLoaded, onFailed);
}

bool PlatformInterface::CheckAd(AdsType type, const std::string& placeId) {
    return CheckAdByEdit(type, placeId);
}

bool PlatformInterface::CheckConfigAd(const std::string& adParamJson) {
    const auto param = KFModelBase::Create<AdParam>(adParamJson);
    return CheckAdByEdit(static_cast<AdsType>(param.mType), param.mCpPlaceId);
}

bool PlatformInterface::CheckAdByEdit(AdsType type, const std::string& /*placeId*/) const {
    if (type == AdsType::AT_Banner_Top) return mTopBannerIsReady;
    if (type == AdsType::AT_Banner_Bottom) return mBottomBannerIsReady;
    if (type == AdsType::AT_NativeBanner) return mBottomNativeBannerIsReady;
    // Kinds that are not simulated videos count as ready, such as AT_Native. A video is unready
    // only when the video view is switched on and its panel is absent.
    return !IsSimulatedVideo(type) || !CanShowVideoView || mVideoNode;
}

void PlatformInterface::ShowAd(AdsType type, const std::string& placeId, int /*px*/, int /*py*/) {
    ScheduleShow(type, placeId, !IsSimulatedBanner(type) || CheckAd(type, placeId));
}

void PlatformInterface::ShowConfigAd(const std::string& adParamJson) {
    const auto param = KFModelBase::Create<AdParam>(adParamJson);
    const auto type = static_cast<AdsType>(param.mType);
    ScheduleShow(type, param.mCpPlaceId, !IsSimulatedBanner(type) || CheckConfigAd(adParamJson));
}

void PlatformInterface::ScheduleShow(AdsType type, const std::string& placeId, bool isReady) {
    const auto show = [this, data = KFAdData(type, placeId, CallBackStatus::CALL_AD_SHOW)] { ShowAdByUI(data); };
    if (isReady) {
        Timer::Register(this, kAnswerDelay, show);
    } else {
        // The new timer is stored before the earlier one for the same type is cancelled, so
        // repeated requests leave one pending show. Shows that were ready are not stored, and
        // CloseAdAdByEdit cannot cancel them.
        std::exchange(mDoAdShowTimers[type], Timer::Register(this, mBannerDelay, show)).Cancel();
    }
}

void PlatformInterface::ShowAdByUI(const KFAdData& data) {
    GameEntryBase::Platform->AdStatusListen(data.Serialization2());
    if (IsSimulatedVideo(data.mType)) {
        ShowVideo(data);
    } else if (IsSimulatedBanner(data.mType)) {
        // Success is reported for a banner even if BannerPanel gives null and nothing appears.
        ReportAdSuccess(data);
        if (const Panel panel = BannerPanel(data.mType)) ShowAdPanel(*panel, data.mType);
    }
}

void PlatformInterface::ShowVideo(const KFAdData& data) {
    // Without a view to display, the ad counts as watched at once, so the game's reward flow still
    // completes.
    if (!CanShowVideoView || !mVideoNode) {
        ReportAdSuccess(data);
        return;
    }
    ShowAdPanel(*mVideoNode, data.mType);
    const auto finish = [this, data] {
        ReportAdSuccess(data);
        mVideoNode->SetActive(false);
    };
    const Node* closeNode = mVideoNode->Find("Node/CloseButton");
    if (Button* button = closeNode ? closeNode->GetComponent<Button>() : nullptr) {
        // The panel is reused for each video. Without this disconnect, the handler of an earlier
        // ad would run again on the next click and report that ad a second time.
        button->Clicked().Disconnect(this);
        button->Clicked().Connect(this, finish);
    } else {
        KFDebug::LogDR("未找到编辑器的关闭按钮 默认 不显示了");
        finish();
    }
}

void PlatformInterface::CloseAd(int type) {
    CloseAdAdByEdit(type);
}

void PlatformInterface::CloseConfigAd(const std::string& adParamJson) {
    CloseAdAdByEdit(KFModelBase::Create<AdParam>(adParamJson).mType);
}

void PlatformInterface::CloseAdAdByEdit(int type) {
    const KFAdData data(static_cast<AdsType>(type), "", CallBackStatus::CALL_CLOSE);
    // extract removes the entry whether or not its timer still runs. If a banner was requested
    // before it was ready and is closed before mBannerDelay has passed, the show is cancelled and
    // neither CALL_AD_SHOW nor CALL_CLOSE is sent.
    if (auto delayed = mDoAdShowTimers.extract(data.mType); delayed && delayed.mapped().IsRunning()) {
        delayed.mapped().Cancel();
        return;
    }
    Timer::Register(this, kAnswerDelay, [this, data] {
        GameEntryBase::Platform->AdStatusListen(data.Serialization2());
        CloseAdByUI(data);
    });
}

void PlatformInterface::CloseAdByUI(const KFAdData& data) {
    if (const Panel panel = BannerPanel(data.mType)) panel->SetActive(false);
}

// AT_NativeBanner and AT_Banner_Bottom share the bottom panel, so closing one also hides the
// other. The result may be null even for a banner, when its panel has not been found or loaded.
PlatformInterface::Panel PlatformInterface::BannerPanel(AdsType type) const {
    if (!CanShowBannerView || !IsSimulatedBanner(type)) return nullptr;
    return type == AdsType::AT_Banner_Top ? mTopBannerNode : mBottomBannerNode;
}

}  // namespace KF
