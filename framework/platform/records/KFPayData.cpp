/*
 * Names the members of a product answer and of the price list to Engine::Fields, the base class's
 * first. The quoted text is the listed name, so it stays put when a member is renamed.
 */
#include "framework/platform/records/KFPayData.h"

namespace KF {

void KFPayData::ListFields(Engine::Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("mPayId", mPayId);
    fields("mPayType", mPayType);
    fields("mType", mType);
    fields("mStatus", mStatus);
    fields("mProductId", mProductId);
    fields("mPrice", mPrice);
    fields("mPurchaseTime", mPurchaseTime);
    fields("mPriceAmountMicros", mPriceAmountMicros);
    fields("mPriceCurrencyCode", mPriceCurrencyCode);
}

void KFPayList::ListFields(Engine::Fields& fields) {
    KFModelBase::ListFields(fields);
    fields("mValue", mValue);
    fields("mType", mType);
}

}  // namespace KF
