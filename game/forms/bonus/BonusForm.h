#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/forms/bonus/BonusItem.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// The daily bonus: five growing gifts of gold, taken one after the other. Opened without data.
class BonusForm : public KFForm {
public:
    using KFForm::Close;
    void Close() override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void Refresh();
    void OnClaim();

    std::vector<BonusItem> BonusItemList;
    Engine::Handle<Engine::Slider> Progress;
    Engine::Handle<Engine::Node> AdMark;
    /// Green for the free claim, purple with the ad mark like every other button that plays a video.
    Engine::Handle<Engine::Button> mClaimButton;
};

}  // namespace KF::Main
