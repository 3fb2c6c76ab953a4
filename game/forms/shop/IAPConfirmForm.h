#pragma once

#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "game/forms/shop/ShopDialog.h"

namespace KF::Main {

/// Explains a subscription and its terms before it is bought. Afterwards it stays open and shows the time left.
class IAPConfirmForm : public ShopDialog {
public:
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpenRow() override;

private:
    void ReloadUI();
    void OnNotification(const KFEventArgs& event);
    void OnPurchase(const KFEventArgs& event);

    void OnBuyBtnClick();
    void OnCloseBtnClick();
    void OnTermstousBtnClick();
    void OnPrivacyPolicyBtnClick();

    Engine::Handle<Engine::Text> TitleText;
    Engine::Handle<Engine::Text> BuyText;
    Engine::Handle<Engine::Text> DescText;
    Engine::Handle<Engine::Image> Icon;
};

}  // namespace KF::Main
