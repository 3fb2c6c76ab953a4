#pragma once

#include <string>

#include "framework/core/KFModelBase.h"
#include "framework/platform/records/AdsType.h"
#include "framework/platform/records/CallBackStatus.h"

namespace KF {

/// What became of an ad. A rewarded one counts as watched only with CALL_SUCCESS.
class KFAdData : public KFModelBase {
public:
    KFAdData() = default;
    KFAdData(AdsType type, std::string placeId, CallBackStatus status)
        : mType(type), mStatus(status), mPlaceId(std::move(placeId)) {}

    void ListFields(Engine::Fields& fields) override;

    AdsType mType = AdsType::None;
    CallBackStatus mStatus{};
    std::string adUnitId;
    std::string adSourceName;
    std::string adSourceId;
    std::string ecpm;
    std::string mPlaceId;
    std::string mErrorCode;
    std::string mErrorMessage;
};

}  // namespace KF
