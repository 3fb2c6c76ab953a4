#pragma once

#include "engine/text/Text.h"
#include "game/forms/offers/TryOutForm.h"

namespace KF::Main {

/// Offers the played-cards record: as a subscription, or for a while for an ad.
class RecordBuyForm : public TryOutForm {
public:
    void ReloadView();
    void OnBuy();

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    Terms GetTerms() const override;

private:
    Engine::Handle<Engine::Text> AdFreeText;
    Engine::Handle<Engine::Text> BuyText;
};

}  // namespace KF::Main
