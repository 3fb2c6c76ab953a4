/*
 * Lists an ad result's fields for serialization, the base class's first; the strings are the names
 * that the other side has to match.
 */
#include "framework/platform/records/KFAdData.h"

namespace KF {

void KFAdData::ListFields(Engine::Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("mType", mType);
    fields("mStatus", mStatus);
    fields("adUnitId", adUnitId);
    fields("adSourceName", adSourceName);
    fields("adSourceId", adSourceId);
    fields("ecpm", ecpm);
    fields("mPlaceId", mPlaceId);
    fields("mErrorCode", mErrorCode);
    fields("mErrorMessage", mErrorMessage);
}

}  // namespace KF
