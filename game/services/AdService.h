#pragma once

#include <functional>

#include "framework/core/KFInstance.h"
#include "game/services/AdId.h"

namespace KF {
class KFAdData;
}

namespace KF::Main {

enum class UIFormId;

/// Which ads are still shown during an ad-free period. With Off, no such period is offered.
enum class AdFreeMode { Off = 0, OnlyRewarded = 1, RewardedAndBanners = 2 };

/// The game's one way to ads. It turns an AdId into a placement, and holds back what the player has paid or earned to
/// be spared. Rewarded ads are never held back.
class AdService : public KFInstance<AdService> {
public:
    static constexpr int BottomBannerId = 201;
    static constexpr int NativeBannerId = 202;
    static constexpr int TopBannerId = 603;
    /// As a game or round count: that of the game being played.
    static constexpr int kCurrent = -1;

    static AdFreeMode ConfiguredAdFreeMode();

    /// An ad counts as watched only on CALL_SUCCESS. One that an ad-free period drops never calls back. The callback
    /// may come after its screen is gone, so it captures a Handle and never a bare `this`.
    void ShowAd(int adId, std::function<void(const KFAdData&)> callback = {}, int gameCount = kCurrent,
                int roundCount = kCurrent);
    /// Whether the shell has that ad ready.
    bool CheckAd(int adId, int gameCount = kCurrent, int roundCount = kCurrent);
    void CloseAd(int adId, bool switchBanner = false);

    // A form calls one of the first two as it opens, and the third as it closes.
    void ShowBanner(UIFormId formId, int adId);
    void NotShowBanner(UIFormId formId);
    void CloseBanner(UIFormId formId);

    /// Closes every banner.
    void BuyDelAd();
    void SetChangeBannerCpPlaceId();
    void ShowGameBanner();
    bool CheckAdGameBanner();
    void CloaseGameBanner();
    bool CheckAdBigShopBanner();
    void OpenShowBanner();

    // For the platform component, with each answer of the shell.
    void AdStatusListen(const KFAdData& data);
    void OnVideoAdReward(const KFAdData& data);

    bool CanShowInterstitial() const { return mCanShowInterstitial; }
    void SetCanShowInterstitial(bool canShow) { mCanShowInterstitial = canShow; }

private:
    bool mCanShowInterstitial = false;
};

}  // namespace KF::Main
