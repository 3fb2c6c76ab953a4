#pragma once

#include "engine/ui/graphics/Image.h"
#include "game/forms/offers/CountdownTryOutForm.h"

namespace KF::Main {

class KFShopInfo;

/// Lends a card back or a table that the player does not own, picked at random.
class SkinTryFreeForm : public CountdownTryOutForm {
public:
    void CloseClick();

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    Terms GetTerms() const override;

private:
    void ShowSkin();

    Engine::Handle<Engine::Button> CloseBtn;
    Engine::Handle<Engine::Button> AdBtn;
    Engine::Handle<Engine::Image> Icon;
    /// The glow behind the skin.
    Engine::Handle<Engine::Image> Effect;
    Engine::Handle<Engine::Text> NameText;
    const KFShopInfo* mInfo = nullptr;
};

}  // namespace KF::Main
