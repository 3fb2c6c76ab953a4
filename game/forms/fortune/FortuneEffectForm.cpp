/*
 * Runs the celebration as a chain in which each step starts the next: the charm's clip, the
 * light's flight, the burst with the rising bubble, a rest, and the close. From the end of the
 * charm's clip this takes 1.5 + 1 + 2 = 4.5 seconds. The steps are tied to the time the form is
 * open, so closing it early breaks the chain.
 */
#include "game/forms/fortune/FortuneEffectForm.h"

#include "engine/animation/Tweens.h"
#include "engine/fields/Fields.h"
#include "engine/time/Timer.h"
#include "framework/core/KFNotification.h"
#include "framework/core/text/KFString.h"
#include "game/Constant.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr char kFortuneShowClip[] = "Show";
constexpr float kLightFlightSeconds = 1.5f;
constexpr float kBubbleFloatSeconds = 1;
constexpr float kBubbleRestSeconds = 2;

}  // namespace

ENGINE_COMPONENT(FortuneEffectForm);

void FortuneEffectForm::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    // The pointer form of any_cast gives null for data of another type, and the defaults are then
    // used: slot 0 and "0%".
    const auto* given = std::any_cast<FortuneEffectFormData>(&userData);
    const FortuneEffectFormData data = given ? *given : FortuneEffectFormData();

    // An earlier showing leaves these parts moved or visible, so they are hidden and put back at
    // their starting points first.
    Effect->SetActive(false);
    Image_Bubble->SetActive(false);
    Skeleton2->GetNode().SetActive(false);
    Effect->GetTransform().SetLocalPosition(Trans_1->GetTransform().LocalPosition());
    Image_Bubble->GetTransform().SetLocalPosition(Trans_2->GetTransform().LocalPosition());
    Text_Value->SetText(KFString::Format("{0}%", data.Value));

    Image_FortuneBg->SetActive(true);
    // The index must have a clip set in the array, as at() throws otherwise.
    Skeleton->SetClips(SkeletonDataArray.at(data.Index));
    Skeleton->Play(kFortuneShowClip);
    // Bound to this opening, so that opening the form again does not leave two handlers for one
    // clip.
    Skeleton->completed.Connect(WhileOpen(), [this](const std::string& /*clip*/) { SendLight(); });
}

void FortuneEffectForm::SendLight() {
    Image_FortuneBg->SetActive(false);
    Effect->SetActive(true);
    Tweens::MoveLocal(*Effect, Trans_2->GetTransform().LocalPosition(), kLightFlightSeconds)
        .SetSnapping()
        .SetOwner(WhileOpen())
        .OnComplete([this] { RaiseBubble(); });
}

void FortuneEffectForm::RaiseBubble() {
    Effect->SetActive(false);
    Skeleton->SetClips(nullptr);
    Skeleton2->GetNode().SetActive(true);
    Skeleton2->Play(kFortuneShowClip);
    Image_Bubble->SetActive(true);
    // The rest is timed from the end of the rise, so the bubble stands still for its full two
    // seconds.
    Tweens::MoveLocal(*Image_Bubble, Trans_3->GetTransform().LocalPosition(), kBubbleFloatSeconds)
        .SetOwner(WhileOpen())
        .OnComplete([this] { Timer::Register(WhileOpen(), kBubbleRestSeconds, [this] { Finish(); }); });
}

void FortuneEffectForm::Finish() {
    Image_Bubble->SetActive(false);
    Close();
    // Sent only when the chain has run to its end. A form closed from outside leaves the banner to
    // whoever closed it.
    KFNotification::Push(this, Notification::EventId_Game, Notification::ReOpenTopBanner);
}

void FortuneEffectForm::ListFields(Fields& fields) {
    KFForm::ListFields(fields);
    fields("Image_FortuneBg", Image_FortuneBg);
    fields("Skeleton", Skeleton);
    fields("Skeleton2", Skeleton2);
    fields("SkeletonDataArray", SkeletonDataArray);
    fields("Trans_1", Trans_1);
    fields("Trans_2", Trans_2);
    fields("Trans_3", Trans_3);
    fields("Effect", Effect);
    fields("Image_Bubble", Image_Bubble);
    fields("Text_Value", Text_Value);
}

}  // namespace KF::Main
