/*
 * Leads a new player through two taps, first on an option and then on the roll button. The current
 * step decides which part is lifted by its own sorting and where the finger and the mask lie. Taps
 * on the mask are passed on to the handlers that the real tiles and button use, so the guide and
 * normal play share one path.
 */
#include "engine/ui/canvas/Canvas.h"
#include "game/forms/dice/Zedi7Form.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/Texts.h"

namespace KF::Main {

using namespace Engine;

void Zedi7Form::DoGuideStep1() {
    ShowGuideStep(GuideStep::ChooseOption);
    PointGuideAt(*GuideNode1, "DiceGuidePickKey");
}

void Zedi7Form::DoGuideStep2() {
    ShowGuideStep(GuideStep::Roll);
    PointGuideAt(*GuideNode2, "DiceGuideRollKey");
}

void Zedi7Form::ShowGuideStep(GuideStep step) {
    mGuideStep = step;
    // The finger taps afresh each time it appears.
    GuideFingerNode->SetActive(false);
    for (const Handle<Node>& part : {GuideBg, GuideFingerNode, GuideMaskUpNode}) part->SetActive(InGuide());
    GuideItemNodes->SetOverrideSorting(step == GuideStep::ChooseOption);
    GuideRollBtn->SetOverrideSorting(step == GuideStep::Roll);
    GuideGraphic->SetOverrideSorting(step == GuideStep::Roll);
}

void Zedi7Form::PointGuideAt(const Node& area, std::string_view hintKey) {
    // The mask takes the place and size of the target as the finger does, so that a tap there
    // reaches OnGuideMaskUpBtnClick.
    for (const Handle<Node>& marker : {GuideFingerNode, GuideMaskUpNode}) {
        marker->GetTransform().SetPosition(area.GetTransform().Position());
        marker->GetRect().SetSize(area.GetRect().Size());
    }
    GuideText->SetText(Localized(hintKey));
}

void Zedi7Form::OnGuideBtnClick() {
    if (!InGuide()) DoGuideEvent();
}

void Zedi7Form::OnGuideMaskUpBtnClick() {
    if (mGuideStep == GuideStep::ChooseOption) {
        OnZedi7ItemEvent(Zedi7Option::kSmall);
    } else if (mGuideStep == GuideStep::Roll) {
        // Counted here for the roll step alone, since OnZedi7ItemEvent counts the first step
        // itself.
        StatisticsService::Instance().OnEvent(StatId::kDiceGuideStep);
        OnRollBtnClick();
    }
}

}  // namespace KF::Main
