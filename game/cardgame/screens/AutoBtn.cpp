/*
 * Shows the state of the auto-play button by switching its images on and off. SetIsAuto and
 * SetIsOffline each store a flag and redraw through ReloadView, while DoCDAni works apart from
 * both flags.
 */
#include "game/cardgame/screens/AutoBtn.h"

#include "engine/animation/Tweens.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(AutoBtn);

void AutoBtn::ListFields(Fields& fields) {
    fields("Icon1", Icon1);
    fields("Icon2", Icon2);
    fields("OnImage", OnImage);
    fields("Offline", Offline);
    fields("Button", Button);
    fields("MaskImage", MaskImage);
}

void AutoBtn::SetIsAuto(bool isAuto) {
    mIsAuto = isAuto;
    ReloadView();
}

void AutoBtn::SetIsOffline(bool isOffline) {
    mIsOffline = isOffline;
    ReloadView();
}

void AutoBtn::ReloadView() {
    Offline->GetNode().SetActive(mIsOffline);
    Icon1->GetNode().SetActive(!mIsAuto);
    // The two images for auto-play need both flags to agree, so going offline hides them although
    // mIsAuto stays true.
    Icon2->GetNode().SetActive(mIsAuto && !mIsOffline);
    OnImage->GetNode().SetActive(mIsAuto && !mIsOffline);
}

void AutoBtn::DoCDAni() {
    Button->SetInteractable(false);
    // The last cool-down left the mask at 0, so it is filled again before it drains.
    MaskImage->SetFillAmount(1);
    MaskImage->GetNode().SetActive(true);
    Tweens::Fill(*MaskImage, 0, 1).OnComplete([this] {
        Button->SetInteractable(true);
        MaskImage->GetNode().SetActive(false);
    });
}

}  // namespace KF::Main
