#pragma once

#include <optional>

#include "game/forms/common/UIButton.h"
#include "game/shell/KFForm.h"

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace KF::Main {

/// Where the human chooses a bid, starting from the suggested one. Online it confirms itself after ten seconds.
class GameBidForm : public KFForm {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void FitMask();
    /// The mask's top is as wide as the hand.
    void FitMaskTop();
    void OnScreenResized() override { FitMaskTop(); }
    void OnBtnReduce();
    void OnBtnAdd();
    void StepBid(int step, int statId);
    void OnSlideChange(float v);
    void OnBtnConfirm();
    void RefreshBid();
    Engine::Routine AfterOpening();
    Engine::Routine Countdown();

    int mBid = 0;
    /// The suggestion is untouched.
    bool IsYes = true;
    /// The slider is not heeded yet.
    bool mIsInit = true;

    Engine::Handle<Engine::Text> mTextBid;
    Engine::Handle<Engine::Slider> mSlider;
    Engine::Handle<Engine::Button> mBtnReduce;
    Engine::Handle<Engine::Button> mBtnAdd;
    Engine::Handle<Engine::Image> mReduceIcon;
    Engine::Handle<Engine::Image> mAddIcon;
    Engine::Handle<Engine::Text> mTextCountdown;
    Engine::Handle<Engine::Text> mRecommendTF;
    Engine::Handle<Engine::Text> mBidVal;
    std::optional<UIButton> mBtnConfirm;
};

}  // namespace KF::Main
