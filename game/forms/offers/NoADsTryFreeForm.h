#pragma once

#include "engine/text/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/forms/offers/NoADsTryFreeFormData.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// Offers a time without ads, or more of it. The day's first period is free, and the rest cost one ad each. Opened with
/// a NoADsTryFreeFormData; without one it offers a new period.
class NoADsTryFreeForm : public KFForm {
public:
    void OnRemoveBtnClick();
    void OnCloseBtnClick();

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    bool OffersNewPeriod() const { return mNoADsTryFreeFormData.Type == NoADsTryFreeFormDataType::Open; }
    bool NeedsAd() const;
    void ShowTimeLeft();
    void ShowBar(float share, int64_t millis);
    /// Grants what was offered. Static, because an ad may end after the form has closed.
    static void noADsSuccess(bool isOpen, bool isFree);

    Engine::Handle<Engine::Button> mCloseBtn;
    Engine::Handle<Engine::Text> mTitleText;
    Engine::Handle<Engine::Slider> mSlider;
    Engine::Handle<Engine::Text> mSliderTime;
    Engine::Handle<Engine::Text> mDescText;
    Engine::Handle<Engine::Button> mRemoveBtn;
    Engine::Handle<Engine::Node> mIconNode;
    NoADsTryFreeFormData mNoADsTryFreeFormData;
};

}  // namespace KF::Main
