#pragma once

#include <string>

#include "app/pool/ReferencePool.h"
#include "framework/core/KFModelBase.h"
#include "framework/platform/records/AdParamStruct.h"

namespace KF {

/// An ad request or query as the shell receives it. It is pooled: used for one call, then released.
class AdParam : public KFModelBase, public App::Reference {
public:
    static App::Pooled<AdParam> CreateParam();
    static void Release(App::Pooled<AdParam> param);
    /// The text that the shell is sent for a request.
    static std::string JsonOf(const AdParamStruct& request);

    void Clear() override { *this = AdParam(); }
    void ListFields(Engine::Fields& fields) override;

    std::string mCpPlaceId;
    /// An AdsType.
    int mType = 0;
    int mPosX = 0;
    int mPosY = 0;
    int mValue = 0;
    int mHeight = 0;
    int mWidth = 0;
    int mGameCount = 0;
    int mRoundCount = 0;
    int mStage = 0;
};

}  // namespace KF
