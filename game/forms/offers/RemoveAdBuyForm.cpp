/*
 * Plugs the remove-ads subscription into the ad flow of TryOutForm, adding only the button hooks,
 * the label with the minutes and the terms.
 */
#include "game/forms/offers/RemoveAdBuyForm.h"

#include "engine/text/Text.h"
#include "game/data/ShopId.h"
#include "game/services/AdId.h"
#include "game/shell/Texts.h"

namespace KF::Main {

ENGINE_COMPONENT(RemoveAdBuyForm);

void RemoveAdBuyForm::OnInit(const std::any& userData) {
    TryOutForm::OnInit(userData);
    Hook<KFForm>("Content/BtnClose", &KFForm::Close);
    Hook("Content/InnerContent/Ad", &TryOutForm::OnAd);
}

void RemoveAdBuyForm::OnOpen(const std::any& userData) {
    TryOutForm::OnOpen(userData);
    At<Engine::Text>("Content/InnerContent/Ad/Content/Text")
        .SetText(Localized("MinFreeKey", TryMinutes(TryFormType::SP_TryRecordCard)));
}

TryOutForm::Terms RemoveAdBuyForm::GetTerms() const {
    // No event ids are given, so OnAd sends neither a click nor a watched event. The label in
    // OnOpen takes its minutes from this same TryFormType.
    return {.adId = AdId::kRemoveAdsOffer, .grant = SubscriptionTry(ShopId::kRemoveAds, TryFormType::SP_TryRecordCard)};
}

}  // namespace KF::Main
