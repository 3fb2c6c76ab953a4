#pragma once

#include <string>

#include "framework/platform/records/AdsType.h"

namespace KF {

/// An ad request as the game describes it.
struct AdParamStruct {
    std::string mCpPlaceId;
    AdsType mType = AdsType::None;
    int mPosX = 0;
    int mPosY = 0;
    int mValue = 0;
    int mGameCount = 0;
    int mRoundCount = 0;
    int mStage = 0;
    int mHeight = 0;
    int mWidth = 0;
};

}  // namespace KF
