/*
 * Answers ad requests with two kinds of message, a status under AdStatusListen and a result under
 * OnVideoAdReward. Show settles the refusals first; past them a banner gets its result at once,
 * while a full-screen ad gets it when it ends. The strips on screen are worked out afresh from
 * mBanners after each change to it.
 */
#include "desktop/shell/ShellAds.h"

#include "desktop/shell/ShellScreen.h"
#include "desktop/shell/ShellServices.h"
#include "framework/platform/records/KFAdData.h"

namespace Desktop {
namespace {

using KF::AdsType;
using KF::CallBackStatus;

void SendAdStatus(AdsType type, const std::string& placeId, CallBackStatus status) {
    ShellServices::Send("AdStatusListen", KF::KFAdData(type, placeId, status).Serialization());
}

void SendAdResult(AdsType type, const std::string& placeId, CallBackStatus status) {
    ShellServices::Send("OnVideoAdReward", KF::KFAdData(type, placeId, status).Serialization());
}

}  // namespace

bool ShellAds::HasFill(AdsType type) const {
    // The other rewarded kind is one that the game offers by itself, in a pop-up.
    return mFill == AdFill::All || (mFill == AdFill::Requested && type == AdsType::AT_RewardVideo);
}

void ShellAds::Show(AdsType type, const std::string& placeId) {
    if (mAnswer == AdAnswer::Silent) return;
    if (!HasFill(type) || mAnswer == AdAnswer::Fail) {
        // Without fill the status is CALL_LOADFALIED, even if the answer is set to Fail;
        // CALL_FALIED means that there was fill.
        SendAdStatus(type, placeId, HasFill(type) ? CallBackStatus::CALL_FALIED : CallBackStatus::CALL_LOADFALIED);
        SendAdResult(type, placeId, CallBackStatus::CALL_FALIED);
        return;
    }

    SendAdStatus(type, placeId, CallBackStatus::CALL_AD_SHOW);
    if (IsBanner(type)) {
        SendAdResult(type, placeId, CallBackStatus::CALL_SUCCESS);
        mBanners.insert(type);
        RefreshStrips();
    } else {
        ShowFullScreen(type, placeId);
    }
}

void ShellAds::ShowFullScreen(AdsType type, const std::string& placeId) {
    // Holds copies of its values, since the screen may call it long after this method has
    // returned. The result goes out before the close.
    const auto finish = [type, placeId](bool watched) {
        SendAdResult(type, placeId, watched ? CallBackStatus::CALL_SUCCESS : CallBackStatus::CALL_SKIPPED);
        SendAdStatus(type, placeId, CallBackStatus::CALL_CLOSE);
    };
    if (mAnswer) {
        // Only Watch and Skip get this far, as Show has already returned for Silent and Fail.
        finish(mAnswer == AdAnswer::Watch);
    } else {
        mScreen.ShowAd(IsRewarded(type), finish);
    }
}

void ShellAds::Close(AdsType type, const std::string& placeId) {
    // A type that is not on show gets no message, so a second Close of the same banner does
    // nothing.
    if (mBanners.erase(type) == 0) return;
    SendAdStatus(type, placeId, CallBackStatus::CALL_CLOSE);
    RefreshStrips();
}

void ShellAds::RefreshStrips() {
    mScreen.ShowStrips(std::ranges::any_of(mBanners, KF::IsTopBanner),
                       std::ranges::any_of(mBanners, KF::IsBottomBanner));
}

}  // namespace Desktop
