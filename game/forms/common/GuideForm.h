#pragma once

#include "game/shell/KFForm.h"

namespace KF::Main {

/// The overlay that darkens the screen and points at one button. It is open for the whole run, and mostly hidden.
/// Guide_Show carries the target as an `Engine::Handle<Engine::Button>`.
class GuideForm : public KFForm {
public:
    static inline Engine::Handle<GuideForm> CurGuideForm;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

private:
    void OnNotification(const KFEventArgs& event);
    void PointAtTarget();
    void OnClick();
    void Hide();
    void ShowView(bool show);

    Engine::Handle<Engine::Node> FingerNode;
    /// The window over the target, which takes the tap.
    Engine::Handle<Engine::Node> MaskUp;
    /// The darkness around the window.
    Engine::Handle<Engine::Node> MaskDown;
    /// Catches every tap beside the window.
    Engine::Handle<Engine::Node> BgImage;
    Engine::Handle<Engine::Button> TargetButton;
};

}  // namespace KF::Main
