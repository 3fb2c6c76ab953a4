/*
 * Shows and closes ads through the bridge and brings each result back to the caller's callback. A
 * show request passes AdmitAd, which refuses it while another locking ad is up, or else stores the
 * callback under the place id and takes the lock. The shell's report then reaches AnswerAd, which
 * frees the lock and runs the callback once. A lock that has been held too long gives way to the
 * next request.
 */
#include "engine/time/Time.h"
#include "framework/core/KFDebug.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/bridge/PlatformInterface.h"
#include "framework/platform/records/AdParam.h"
#include "framework/platform/records/KFAdData.h"

namespace KF {

using namespace Engine;

namespace {

// Types outside this list, such as banners, neither wait for the lock nor hold it.
bool TakesAdLock(AdsType type) {
    return type == AdsType::AT_Interstitial || type == AdsType::AT_RewardVideo || type == AdsType::AT_FullScreenVideo ||
           type == AdsType::AT_Reward_IntVideo;
}

std::string AdCallbackKey(const std::string& placeId) {
    return "AD_" + placeId;
}

/// Not the calendar clock, which the server's time or the player may move while an ad shows.
int64_t AdLockMillis() {
    return std::llround(Time::SinceStartup() * 1000);
}

}  // namespace

bool PlatformComponentBase::CheckAd(AdsType type, const std::string& placeId) {
    return Platform().CheckAd(type, placeId);
}

// A refused request still answers its callback, with a failure, before this method returns.
void PlatformComponentBase::ShowAd(AdsType type, const std::string& placeId, AdCallback callback, int px, int py) {
    if (AdmitAd(type, placeId, std::move(callback))) Platform().ShowAd(type, placeId, px, py);
}

void PlatformComponentBase::CloseAd(AdsType type) {
    Platform().CloseAd(static_cast<int>(type));
}

bool PlatformComponentBase::CheckConfigAd(const AdParamStruct& param) {
    // Works on a copy with position and size at 0, so the question does not depend on the layout
    // and the caller's values stay.
    AdParamStruct query = param;
    query.mPosX = query.mPosY = query.mHeight = query.mWidth = 0;
    return Platform().CheckConfigAd(AdParam::JsonOf(query));
}

void PlatformComponentBase::ShowConfigAd(const AdParamStruct& param, AdCallback callback) {
    if (AdmitAd(param.mType, param.mCpPlaceId, std::move(callback))) Platform().ShowConfigAd(AdParam::JsonOf(param));
}

void PlatformComponentBase::CloseConfigAd(AdsType type, const std::string& placeId) {
    Platform().CloseConfigAd(AdParam::JsonOf({.mCpPlaceId = placeId, .mType = type}));
}

bool PlatformComponentBase::AdmitAd(AdsType type, const std::string& placeId, AdCallback callback) {
    // The lock is tested before anything is stored, so a refusal leaves the waiting callback of
    // the ad on screen untouched.
    if (TakesAdLock(type) && mIsShowingAd && !ForceStaleAdLock()) {
        RefuseAd(type, placeId, callback);
        return false;
    }
    if (callback) {
        // A second request for the same place replaces the callback still waiting there. The cast
        // below needs each answer under such a key to carry a KFAdData, as AnswerAd's does.
        mCallBacks[AdCallbackKey(placeId)] = [callback = std::move(callback)](const KFModelBase* record) {
            callback(static_cast<const KFAdData&>(*record));
        };
    }
    // Taken before the bridge is called, so that a result arriving during that call finds the lock
    // and the callback in place.
    if (TakesAdLock(type)) {
        mIsShowingAd = true;
        mShowAdTime = AdLockMillis();
    }
    return true;
}

bool PlatformComponentBase::ForceStaleAdLock() {
    // Milliseconds become seconds: a lock taken at 10000 and tested at 12500 has been held for
    // 2.5. Reaching the limit exactly already counts as stale.
    const float elapsed = static_cast<float>(AdLockMillis() - mShowAdTime) / 1000;
    if (elapsed < mUnlockShowTime) {
        KFDebug::LogD("广告已加锁！已加锁时间:{0}", elapsed);
        return false;
    }
    KFDebug::LogD("广告已加锁！超过{0}秒了，强制解锁! 已加锁时间:{1}", mUnlockShowTime, elapsed);
    mIsShowingAd = false;
    return true;
}

void PlatformComponentBase::RefuseAd(AdsType type, const std::string& placeId, const AdCallback& callback) {
    // The record lives only for this call, so the callback must copy what it wants to keep.
    if (callback) callback(KFAdData(type, placeId, CallBackStatus::CALL_FALIED));
}

void PlatformComponentBase::OnVideoAdReward(const std::string& dataStr) {
    AnswerAd(KFModelBase::Create<KFAdData>(dataStr));
}

void PlatformComponentBase::AnswerAd(const KFAdData& adData) {
    // Being shown or clicked does not end an ad, so the lock and the callback wait for a later
    // status.
    if (adData.mStatus == CallBackStatus::CALL_AD_SHOW || adData.mStatus == CallBackStatus::CALL_AD_CLICK) return;
    // Freed before the callback runs, so that the callback can show the next ad.
    if (TakesAdLock(adData.mType)) mIsShowingAd = false;
    Answer(AdCallbackKey(adData.mPlaceId), &adData);
}

}  // namespace KF
