/*
 * Decides which of two banner kinds is on screen as forms open and close. ShowBannerFormList is a
 * stack: opening a form pushes an entry that either wants a banner or forbids one, and closing the
 * top form hands the screen to the entry below. Each entry holds the kind it asked for and the
 * kind that was chosen, which can differ when only one is ready. The shell's reports keep the
 * flags in step with what is really shown.
 */
#include "framework/core/KFDebug.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/bridge/PlatformInterface.h"
#include "framework/platform/records/AdParam.h"
#include "framework/platform/records/KFAdData.h"
#include "framework/platform/records/KFShowBannerData.h"

namespace KF {

namespace {

constexpr AdsType kBottomBanner = AdsType::AT_Banner_Bottom;
constexpr AdsType kNativeBanner = AdsType::AT_NativeBanner;

}  // namespace

// The ids are read afresh for each request, so a change while a banner is up also changes the id
// that its close request carries.
void PlatformComponentBase::SetChangeBannerCpPlaceId(std::string bannerId, std::string nativeId) {
    BannerPlaceId = std::move(bannerId);
    NativeBannerPlaceId = std::move(nativeId);
}

std::string PlatformComponentBase::GetBannerCpPlaceId(AdsType type) const {
    if (type == kBottomBanner) return BannerPlaceId;
    // Any type other than the two banner kinds gives empty text.
    return type == kNativeBanner ? NativeBannerPlaceId : "";
}

void PlatformComponentBase::AdStatusListen(const std::string& dataStr) {
    AdStatusListen(KFModelBase::Create<KFAdData>(dataStr));
}

void PlatformComponentBase::AdStatusListen(const KFAdData& adData) {
    const bool shown = adData.mStatus == CallBackStatus::CALL_AD_SHOW;
    // Only appearing and closing matter here. Either one ends the wait that a show request began,
    // so the DoShow flag is cleared in both cases.
    if (!shown && adData.mStatus != CallBackStatus::CALL_CLOSE) return;

    if (adData.mType == kBottomBanner) {
        DoShowBanner = false;
        BannerIsShowed = shown;
    } else if (adData.mType == kNativeBanner) {
        DoShowNativeBanner = false;
        NativeBannerIsShowed = shown;
    } else {
        return;
    }
    // A banner may arrive after a form that forbids banners has opened; it is then closed again at
    // once.
    if (shown && !ShowBannerFormList.empty() && ShowBannerFormList.back()->NotShowBanner) {
        CloseUnwantedBanner(adData.mType);
    }
}

void PlatformComponentBase::ShowBottomBanner(int uiFormId, AdsType adType, const std::string& sceneId, int gameCount,
                                             int roundCount, int stage) {
    auto entry = KFShowBannerData::CreateParam();
    entry->UIFormId = uiFormId;
    entry->TargetAdsType = adType;
    entry->SceneId = sceneId;
    entry->GameCount = gameCount;
    entry->RoundCount = roundCount;
    entry->Stage = stage;

    // Read before the new entry is pushed, while the top of the list still describes the form
    // below.
    const AdsType onScreen = ShowBannerFormList.empty() ? AdsType::None : ShowBannerFormList.back()->ShowAdsType;
    const AdsType chosen = ChooseBanner(*entry);
    // A banner of the chosen kind stays as it is, with no new request.
    if (onScreen != chosen) {
        const AdsType other = chosen == kBottomBanner ? kNativeBanner : kBottomBanner;
        // Only a banner of the other kind needs closing. With None on screen there is nothing to
        // close.
        if (onScreen == other) CloseBanner(other);
        (chosen == kBottomBanner ? DoShowBanner : DoShowNativeBanner) = true;
        Platform().ShowConfigAd(BannerRequest(chosen, *entry));
    }
    entry->ShowAdsType = chosen;
    ShowBannerFormList.push_back(std::move(entry));
}

/// The kind that was asked for, unless only the other is ready.
AdsType PlatformComponentBase::ChooseBanner(const KFShowBannerData& entry) {
    const bool bottomReady = IsBannerReady(kBottomBanner, entry);
    const bool nativeReady = IsBannerReady(kNativeBanner, entry);
    // When both or neither are ready, the wish decides. If the bottom banner is wanted but only
    // the native one is ready, the native one is chosen. With neither ready, the wanted kind is
    // still requested.
    const bool native = bottomReady == nativeReady ? entry.TargetAdsType == kNativeBanner : nativeReady;
    return native ? kNativeBanner : kBottomBanner;
}

void PlatformComponentBase::NotShowBanner(int uiFormId) {
    // Goes by the list, which also covers a banner that was requested but not yet reported. The
    // two checks below go by the shell's reports instead.
    if (!ShowBannerFormList.empty() && ShowBannerFormList.back()->ShowAdsType != AdsType::None) {
        CloseBanner(ShowBannerFormList.back()->ShowAdsType);
    }
    if (NativeBannerIsShowed) CloseUnwantedBanner(kNativeBanner);
    if (BannerIsShowed) CloseUnwantedBanner(kBottomBanner);

    auto entry = KFShowBannerData::CreateParam();
    entry->UIFormId = uiFormId;
    // The entry keeps its place in the stack, so that closing this form finds the one below it and
    // brings its banner back.
    entry->NotShowBanner = true;
    ShowBannerFormList.push_back(std::move(entry));
}

void PlatformComponentBase::CloseBottomBanner(int uiFormId) {
    if (ShowBannerFormList.empty()) {
        KFDebug::LogDR("Not had show banner list");
        return;
    }
    // Forms must close in the reverse order of opening. A form that is not on top changes nothing,
    // and its entry stays in the list.
    if (const int lastId = ShowBannerFormList.back()->UIFormId; lastId != uiFormId) {
        KFDebug::LogDR("last Formid is not same lastData.UIFormId: {0}  uiFormId: {1}", lastId, uiFormId);
        return;
    }

    // Taken off first, so that the back of the list is the form that becomes visible.
    auto last = std::move(ShowBannerFormList.back());
    ShowBannerFormList.pop_back();
    if (!ShowBannerFormList.empty()) {
        HandBannerBack(*last, *ShowBannerFormList.back());
    } else if (!last->NotShowBanner) {
        CloseBanner(last->ShowAdsType);
    }
    // Gives the entry away, so it must stay the last use.
    KFShowBannerData::Release(std::move(last));
}

/// The banner on screen stays when it is the one that the form below wants, or when that one is not ready.
void PlatformComponentBase::HandBannerBack(const KFShowBannerData& last, KFShowBannerData& previous) {
    // The form below takes over whatever is on screen now; ShowTargetBanner overwrites this if its
    // own kind is requested.
    if (!previous.NotShowBanner) previous.ShowAdsType = last.ShowAdsType;
    if (last.ShowAdsType == previous.TargetAdsType) return;

    // Example: the native banner is up and the form below wants the bottom one. If that is not
    // ready, the native one stays; if it is, the native one closes and the bottom one is
    // requested. After a form that forbade banners nothing is there to keep, so the wanted kind is
    // requested, ready or not.
    const bool staysWithoutFill =
        !previous.NotShowBanner && !IsBannerReady(previous.TargetAdsType, previous) && !last.NotShowBanner;
    if (staysWithoutFill) return;

    if (!last.NotShowBanner) CloseBanner(last.ShowAdsType);
    if (!previous.NotShowBanner) ShowTargetBanner(previous);
}

void PlatformComponentBase::ShowTargetBanner(KFShowBannerData& entry) {
    Platform().ShowConfigAd(BannerRequest(entry.TargetAdsType, entry));
    // Recorded at the request, without waiting for the shell to report the banner as shown.
    entry.ShowAdsType = entry.TargetAdsType;
}

bool PlatformComponentBase::IsBannerReady(AdsType type, const KFShowBannerData& entry) {
    return Platform().CheckConfigAd(BannerRequest(type, entry));
}

std::string PlatformComponentBase::BannerRequest(AdsType type, const KFShowBannerData& entry) const {
    return AdParam::JsonOf({.mCpPlaceId = GetBannerCpPlaceId(type),
                            .mType = type,
                            .mGameCount = entry.GameCount,
                            .mRoundCount = entry.RoundCount,
                            .mStage = entry.Stage});
}

void PlatformComponentBase::CloseBanner(AdsType type) {
    CloseConfigAd(type, GetBannerCpPlaceId(type));
}

void PlatformComponentBase::CloseUnwantedBanner(AdsType type) {
    KFDebug::LogD("Close banner by is not show banner");
    CloseBanner(type);
}

}  // namespace KF
