#pragma once

#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "game/forms/shop/ShopDialog.h"

namespace KF::Main {

/// Shows a card back or a table as it would look in a game, with the one button that gets it.
class ShopPreviewForm : public ShopDialog {
public:
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpenRow() override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    using Fan = std::vector<Engine::Handle<Engine::Image>>;

    void ReloadView();
    void ShowButtons();
    void ShowTable(const KFShopInfo& table);
    void ShowCardBacks();
    void OnRecheckReturnData() { ReloadView(); }
    static void CheckCanShowBanner();
    static void CloseBanner();

    void OnBuyBtn();
    void OnAdBtn();
    void OnIAPBtn();
    void OnAdCounted(bool isUnlocked);

    Fan CardNodes1;
    Fan CardNodes2;
    Fan CardNodes3;
    /// One for each fan that is drawn.
    std::vector<Engine::Handle<Engine::Node>> CardPos;
    Engine::Handle<Engine::Image> CardNode;
    Engine::Handle<Engine::Image> Bg;
    Engine::Handle<Engine::Image> Rail;
    Engine::Handle<Engine::Node> CardMianNode;
    /// A trick that gives a bare table its scale.
    Engine::Handle<Engine::Node> TrickNode;
    Engine::Handle<Engine::Button> CloseBtn;
    Engine::Handle<Engine::Button> BuyBtn;
    Engine::Handle<Engine::Button> AdBtn;
    Engine::Handle<Engine::Button> IAPBtn;
    Engine::Handle<Engine::Text> TitleText;
    Engine::Handle<Engine::Text> BuyText;
    Engine::Handle<Engine::Text> AdText;
    Engine::Handle<Engine::Text> IAPText;
};

}  // namespace KF::Main
