/*
 * Handles what the store says about prices and purchases. Each answer arrives as text, is parsed
 * into a record and is noted in the component's maps by shop id. A payment is then answered to its
 * caller, while a re-check of earlier purchases is announced by a signal.
 */
#include "framework/platform/bridge/PlatformInterface.h"
#include "framework/platform/records/KFPayData.h"
#include "game/data/ShopId.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/player/PlayerService.h"

namespace KF::Main {

void PlatformComponent::ToPay(int pId, PayCallback callback) {
    // These two ids are sold as subscriptions, and the store has to be told which kind it is asked
    // for.
    const bool isSubscription = pId == ShopId::kRemoveAds || pId == ShopId::kCardRecord;
    ToPay(pId, isSubscription ? KFPayType::Sku : KFPayType::InApp, std::move(callback));
}

void PlatformComponent::SubscribeState(const std::string& sku) {
    Platform().CheckSubscribse(sku);
}

void PlatformComponent::PaymentDataList(const std::string& dataStr) {
    PlatformComponentBase::PaymentDataList(dataStr);
    const auto products = KFModelBase::Create<KFPayList>(dataStr);
    // A later list overwrites the prices of an earlier one.
    for (const KFPayData& product : products.mValue) PurchasePrice[product.mPayId] = product.mPrice;
}

void PlatformComponent::PaymentReturnData(const std::string& data) {
    const auto payData = KFModelBase::Create<KFPayData>(data);
    // An item reported as already owned is noted like a purchase, although this payment did not go
    // through.
    if (payData.mStatus == CallBackStatus::CALL_BILLING_ALREADY_OWNED && payData.mType == KFPayType::NotConsumable) {
        NotePurchase(payData);
    } else if (payData.mStatus == CallBackStatus::CALL_SUCCESS && payData.mPayType == KFPayType::Sku) {
        NoteSubscription(payData);
    }
    // Comes after the noting, so that the caller's callback already finds the new state.
    AnswerPayment(payData);
}

void PlatformComponent::RecheckReturnData(const std::string& data) {
    const auto payData = KFModelBase::Create<KFPayData>(data);
    if (payData.mStatus == CallBackStatus::CALL_SUCCESS) {
        if (payData.mType == KFPayType::NotConsumable) {
            NotePurchase(payData);
        } else if (payData.mPayType == KFPayType::Sku) {
            NoteSubscription(payData);
        }
    }
    OnRecheckReturnData.Emit();
}

void PlatformComponent::NotePurchase(const KFPayData& payData) {
    // The first product id is kept when the same purchase is reported again.
    if (!PurchaseItems.contains(payData.mPayId)) PurchaseItems[payData.mPayId] = payData.mProductId;
}

void PlatformComponent::NoteSubscription(const KFPayData& payData) {
    // Here the latest report wins, so a renewed subscription moves its time on.
    SubscribeBuyTime[payData.mPayId] = payData.mPurchaseTime;
    // The player service cannot start without its tables. When it does start, it reads the times itself.
    if (GFInitFinish) PlayerService::Instance().ResetBuyTime();
}

}  // namespace KF::Main
