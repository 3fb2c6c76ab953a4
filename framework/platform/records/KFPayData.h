#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/KFModelBase.h"
#include "framework/platform/records/CallBackStatus.h"
#include "framework/platform/records/KFPayType.h"

namespace KF {

/// The store's answer about one product.
class KFPayData : public KFModelBase {
public:
    void ListFields(Engine::Fields& fields) override;

    /// The shop's id of the product.
    int mPayId = 0;
    /// The kind of purchase: Sku for a subscription.
    KFPayType mPayType{};
    /// The kind of product: NotConsumable for one that is owned for good.
    KFPayType mType{};
    CallBackStatus mStatus{};
    std::string mProductId;
    /// As the store shows it.
    std::string mPrice;
    /// Milliseconds since 1970.
    int64_t mPurchaseTime = 0;
    int64_t mPriceAmountMicros = 0;
    std::string mPriceCurrencyCode;
};

/// The store's price list.
class KFPayList : public KFModelBase {
public:
    void ListFields(Engine::Fields& fields) override;

    std::vector<KFPayData> mValue;
    int mType = 0;
};

}  // namespace KF
