/*
 * Decides whether an ad may be shown and passes the request to the platform component. An ad id is
 * looked up in the KFAdInfo table for its type and placement; then the bought removal of ads and a
 * running ad-free period are taken into account. The shell's answers come back through
 * AdStatusListen and OnVideoAdReward, which feed statistics and missions. Bought removal stops
 * everything but rewarded ads, which the player asks for.
 */
#include "game/services/AdService.h"

#include <array>

#include "engine/time/Timer.h"
#include "framework/core/KFDebug.h"
#include "framework/core/time/KFTimeUtils.h"
#include "framework/platform/records/KFAdData.h"
#include "game/cardgame/GameService.h"
#include "game/data/ShopId.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFAdInfo.h"
#include "game/platform/PlatformComponent.h"
#include "game/platform/RemoteKey.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"

namespace KF::Main {
namespace {

// The configured mode counts only while the player's ad-free period runs. A configured number that
// is neither of the two modes gives Off, as does a period that has ended.
AdFreeMode RunningAdFreeMode() {
    const AdFreeMode mode = AdService::ConfiguredAdFreeMode();
    if (mode != AdFreeMode::OnlyRewarded && mode != AdFreeMode::RewardedAndBanners) return AdFreeMode::Off;
    const bool isRunning = PlayerService::Instance().GetAddNoADs()->EndTime() > KFTimeUtils::CurrentTimeMillis();
    return isRunning ? mode : AdFreeMode::Off;
}

bool AreAdsRemoved() {
    return PlayerService::Instance().CheckSub(ShopId::kRemoveAds);
}

// Rewarded ads pass in each mode. Banners pass in Off and RewardedAndBanners, interstitials in Off
// alone.
bool IsAllowedIn(AdFreeMode mode, AdsType type) {
    return mode == AdFreeMode::Off || IsRewarded(type) || (mode == AdFreeMode::RewardedAndBanners && IsBanner(type));
}

// Reports the refusal as a failed ad, so a caller that waits for its callback can go on.
void ReportAdRefused(AdsType type, const std::string& placeId, const AdCallback& callback) {
    if (callback) callback(KFAdData(type, placeId, CallBackStatus::CALL_FALIED));
}

bool RequireAdTable() {
    if (HasTable<KFAdInfo>()) return true;
    KFDebug::Log("ShowAd dataTable is null ", "FFCC00");
    return false;
}

// kCurrent stands for the running game's own count. A caller that gives 3 for the games and leaves
// the rounds at kCurrent gets 3 and the present round.
AdParamStruct AdRequestOf(const KFAdInfo& row, int gameCount, int roundCount) {
    const GameService& game = GameService::Instance();
    return {.mCpPlaceId = row.PlaceId(),
            .mType = row.Type(),
            .mGameCount = gameCount == AdService::kCurrent ? game.GameCount : gameCount,
            .mRoundCount = roundCount == AdService::kCurrent ? game.RoundCount : roundCount};
}

std::string PlaceIdOfAd(int adId) {
    const KFAdInfo* row = FindRow<KFAdInfo>(adId);
    return row ? row->PlaceId() : "";
}

// Pairs a status with the statistics event for each of the two kinds of ad that are counted.
struct AdStatusEvents {
    CallBackStatus status;
    int interstitial;
    int video;
};

constexpr std::array<AdStatusEvents, 4> kAdStatusEvents = {{
    {CallBackStatus::CALL_FALIED, StatId::kInterstitialFailed, StatId::kVideoFailed},
    {CallBackStatus::CALL_LOADFALIED, StatId::kInterstitialLoadFailed, StatId::kVideoLoadFailed},
    {CallBackStatus::CALL_AD_SHOW, StatId::kInterstitialShown, StatId::kVideoShown},
    {CallBackStatus::CALL_AD_LOADED, StatId::kInterstitialLoaded, StatId::kVideoLoaded},
}};

}  // namespace

AdFreeMode AdService::ConfiguredAdFreeMode() {
    // The number is cast unchecked and may match no enumerator, so compare it with the modes you
    // know, as RunningAdFreeMode does.
    return static_cast<AdFreeMode>(GameEntry::Platform->GetConfigInt(RemoteKey::kAdFreeMode));
}

void AdService::ShowAd(int adId, AdCallback callback, int gameCount, int roundCount) {
    const KFAdInfo* row = RequireAdTable() ? FindRow<KFAdInfo>(adId) : nullptr;
    if (!row) return ReportAdRefused(AdsType::None, "", callback);
    const AdsType type = row->Type();
    // Tested ahead of the ad-free period, because the bought removal holds without an end time
    // being looked at.
    if (AreAdsRemoved() && !IsRewarded(type)) return ReportAdRefused(type, row->PlaceId(), callback);
    if (!IsAllowedIn(RunningAdFreeMode(), type)) return;

    // Requests are counted after the tests above, so a refused ad does not show up as requested.
    if (type == AdsType::AT_Interstitial) StatisticsService::Instance().OnEvent(StatId::kInterstitialRequest);
    if (type == AdsType::AT_RewardVideo) StatisticsService::Instance().OnEvent(StatId::kVideoRequest);
    // Even a request without a callback takes the placement over, so that an earlier one is not answered in its stead.
    GameEntry::Platform->ShowConfigAd(
        AdRequestOf(*row, gameCount, roundCount), callback ? std::move(callback) : [](const KFAdData&) {});
}

// Tells whether the platform has the ad ready, without regard to bought removal or an ad-free
// period; the banner checks below add the test for removal themselves.
bool AdService::CheckAd(int adId, int gameCount, int roundCount) {
    const KFAdInfo* row = FindRow<KFAdInfo>(adId);
    return row && GameEntry::Platform->CheckConfigAd(AdRequestOf(*row, gameCount, roundCount));
}

void AdService::CloseAd(int adId, bool /*switchBanner*/) {
    const KFAdInfo* row = FindRow<KFAdInfo>(adId);
    if (row) GameEntry::Platform->CloseConfigAd(row->Type(), row->PlaceId());
}

void AdService::ShowBanner(UIFormId formId, int adId) {
    // RewardedAndBanners does not stop a banner, so only the stricter mode is tested.
    if (AreAdsRemoved() || RunningAdFreeMode() == AdFreeMode::OnlyRewarded || !RequireAdTable()) return;
    const KFAdInfo* row = FindRow<KFAdInfo>(adId);
    if (row) GameEntry::Platform->ShowBottomBanner(static_cast<int>(formId), row->Type(), row->PlaceId(), 0, 0, 0);
}

void AdService::NotShowBanner(UIFormId formId) {
    if (!AreAdsRemoved()) GameEntry::Platform->NotShowBanner(static_cast<int>(formId));
}

void AdService::CloseBanner(UIFormId formId) {
    // Unlike NotShowBanner, this does not ask whether ads were removed, so a banner still up at
    // that moment can be closed.
    GameEntry::Platform->CloseBottomBanner(static_cast<int>(formId));
}

void AdService::BuyDelAd() {
    // Takes down the banners that may be showing; CloseAd skips an id without a row.
    for (const int adId : {BottomBannerId, NativeBannerId, TopBannerId}) CloseAd(adId);
}

void AdService::SetChangeBannerCpPlaceId() {
    if (!RequireAdTable()) return;
    // An id without a row is passed as an empty placement.
    GameEntry::Platform->SetChangeBannerCpPlaceId(PlaceIdOfAd(BottomBannerId), PlaceIdOfAd(NativeBannerId));
}

void AdService::ShowGameBanner() {
    KFDebug::Log("ShowGameBanner");
    ShowAd(TopBannerId);
}

bool AdService::CheckAdGameBanner() {
    return !AreAdsRemoved() && CheckAd(TopBannerId);
}

void AdService::CloaseGameBanner() {
    KFDebug::Log("CloaseGameBanner");
    CloseAd(TopBannerId);
}

bool AdService::CheckAdBigShopBanner() {
    // Either of the two banners will do.
    return !AreAdsRemoved() && (CheckAd(BottomBannerId) || CheckAd(NativeBannerId));
}

void AdService::OpenShowBanner() {
    // The placement is written out here, so this request needs no row of the table.
    GameEntry::Platform->ShowConfigAd({.mCpPlaceId = "b_201", .mType = AdsType::AT_Banner_Bottom},
                                      [](const KFAdData&) {});
}

void AdService::AdStatusListen(const KFAdData& data) {
    const bool isVideo = data.mType == AdsType::AT_RewardVideo;
    // Banners and other kinds are not counted.
    if (!isVideo && data.mType != AdsType::AT_Interstitial) return;
    StatisticsService& statistics = StatisticsService::Instance();
    // A shown ad is counted twice over: here in the running totals, and below as an event of its
    // own.
    if (data.mStatus == CallBackStatus::CALL_AD_SHOW) isVideo ? statistics.ShowReward() : statistics.ShowInterstitial();
    for (const AdStatusEvents& events : kAdStatusEvents) {
        // A status that is not in the list sends no event.
        if (events.status == data.mStatus) statistics.OnEvent(isVideo ? events.video : events.interstitial);
    }
}

void AdService::OnVideoAdReward(const KFAdData& data) {
    // A rewarded video has to succeed to count for the mission; one broken off does nothing here.
    if (data.mType == AdsType::AT_RewardVideo && data.mStatus == CallBackStatus::CALL_SUCCESS) {
        StatisticsService::Instance().OnEvent(StatId::kVideoRewarded);
        MissionService::Instance().SetProgress(MissionRecordType::kVideoWatched, 1);
    } else if (data.mType == AdsType::AT_Interstitial) {
        StatisticsService::Instance().OnEvent(StatId::kInterstitialEnd);
        // Interstitials are allowed again after a delay, not at the moment the last one ends.
        Engine::Timer::Register(this, 1, [this] { mCanShowInterstitial = true; });
    }
}

}  // namespace KF::Main
