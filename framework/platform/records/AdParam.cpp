/*
 * Turns an AdParamStruct into JSON text by way of a pooled AdParam, whose ListFields names the
 * values. PlatformInterface reads such text back into an AdParam.
 */
#include "framework/platform/records/AdParam.h"

namespace KF {

App::Pooled<AdParam> AdParam::CreateParam() {
    return App::ReferencePool::Acquire<AdParam>();
}

// The handle is taken by value, so a caller must move it in and not use it afterwards.
void AdParam::Release(App::Pooled<AdParam> param) {
    param.reset();
}

std::string AdParam::JsonOf(const AdParamStruct& request) {
    auto param = CreateParam();
    // Fields are copied one by one: a new one has to be added to both types, here and in
    // ListFields. The type becomes its number, so AT_RewardVideo is stored as 4.
    param->mCpPlaceId = request.mCpPlaceId;
    param->mType = static_cast<int>(request.mType);
    param->mPosX = request.mPosX;
    param->mPosY = request.mPosY;
    param->mValue = request.mValue;
    param->mHeight = request.mHeight;
    param->mWidth = request.mWidth;
    param->mGameCount = request.mGameCount;
    param->mRoundCount = request.mRoundCount;
    param->mStage = request.mStage;
    std::string json = param->Serialization();
    Release(std::move(param));
    return json;
}

void AdParam::ListFields(Engine::Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("mCpPlaceId", mCpPlaceId);
    fields("mType", mType);
    fields("mPosX", mPosX);
    fields("mPosY", mPosY);
    fields("mValue", mValue);
    fields("mHeight", mHeight);
    fields("mWidth", mWidth);
    fields("mGameCount", mGameCount);
    fields("mRoundCount", mRoundCount);
    fields("mStage", mStage);
}

}  // namespace KF
