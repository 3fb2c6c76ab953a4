#pragma once

#include <string>

#include "app/pool/ReferencePool.h"
#include "framework/platform/records/AdsType.h"

namespace KF {

/// One open form's entry in the banner stack. It is pooled.
class KFShowBannerData : public App::Reference {
public:
    static App::Pooled<KFShowBannerData> CreateParam();
    static void Release(App::Pooled<KFShowBannerData> entry);

    void Clear() override { *this = KFShowBannerData(); }

    int UIFormId = 0;
    /// The kind that the form asked for.
    AdsType TargetAdsType = AdsType::None;
    /// The kind that is on screen for it.
    AdsType ShowAdsType = AdsType::None;
    std::string SceneId;
    int GameCount = 0;
    int RoundCount = 0;
    int Stage = 0;
    bool NotShowBanner = false;
};

}  // namespace KF
