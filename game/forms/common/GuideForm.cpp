/*
 * Shows an overlay around a button on guide events and passes the player's tap on to that button.
 * OnInit collects the parts, and OnOpen hides them and starts to listen. A show event stores the
 * target, which PointAtTarget then frames; a tap on the window or a close event clears it and
 * hides all the parts.
 */
#include "game/forms/common/GuideForm.h"

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/layout/LayoutSolver.h"
#include "game/Constant.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(GuideForm);

void GuideForm::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    CurGuideForm = this;
    FingerNode = At("FingerNode");
    MaskUp = At("MaskUp");
    MaskDown = At("MaskDown");
    BgImage = At("BgImage");
    Hook("MaskUp", &GuideForm::OnClick);
}

void GuideForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    ShowView(false);
    Listen({Notification::EventId_Guide}, &GuideForm::OnNotification);
}

void GuideForm::OnNotification(const KFEventArgs& event) {
    if (event.EventType == Notification::Guide_Close) return Hide();
    if (event.EventType != Notification::Guide_Show) return;
    // An event without data keeps the target set before. Data of another type clears it, and then
    // nothing is pointed at.
    if (event.UserData.has_value()) {
        const auto* button = std::any_cast<Handle<Button>>(&event.UserData);
        TargetButton = button ? *button : nullptr;
    }
    if (TargetButton) PointAtTarget();
}

void GuideForm::PointAtTarget() {
    // Layout changes still pending are applied first, or the position and size read below could be
    // out of date.
    LayoutSolver::SolveDirty();
    const Graphic* face = TargetButton->TargetGraphic();
    const Vec2 size = (face ? face->GetRect() : TargetButton->GetRect()).Size();
    for (const Handle<Node>& marker : {FingerNode, MaskUp, MaskDown}) {
        marker->GetTransform().SetPosition(TargetButton->GetTransform().Position());
        marker->GetRect().SetSizeDelta(size);
    }
    ShowView(true);
}

void GuideForm::OnClick() {
    // The tap landed on MaskUp and not on the button, so the button's click is emitted by hand.
    if (TargetButton) TargetButton->Clicked().Emit();
    Hide();
}

void GuideForm::Hide() {
    TargetButton = nullptr;
    ShowView(false);
}

void GuideForm::ShowView(bool show) {
    for (const Handle<Node>& part : {FingerNode, MaskUp, MaskDown, BgImage}) part->SetActive(show);
}

}  // namespace KF::Main
