/*
 * Scales, pauses and resumes game time through the engine's Time, and swaps the whole scene for a
 * fresh copy of the start layout. RestartScene only sets a flag and asks for another frame;
 * OnFrame then does the swap, outside the code that asked for it.
 */
#include "app/core/BaseComponent.h"

#include <algorithm>

#include "app/core/Managers.h"
#include "engine/core/Application.h"
#include "engine/fields/Fields.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(BaseComponent);

float BaseComponent::GameSpeed() const {
    return Time::Scale();
}

void BaseComponent::SetGameSpeed(float speed) {
    Time::SetScale(std::max(speed, 0.0f));
}

void BaseComponent::PauseGame() {
    // A second pause would otherwise store 0 as the speed to return to, and ResumeGame would leave
    // the game stopped.
    if (GameSpeed() == 0) return;
    mSpeedBeforePause = GameSpeed();
    SetGameSpeed(0);
}

void BaseComponent::ResumeGame() {
    if (GameSpeed() == 0) SetGameSpeed(mSpeedBeforePause);
}

void BaseComponent::SetFrameRate(int framesPerSecond) {
    Application::SetTargetFrameRate(framesPerSecond);
}

void BaseComponent::RestartScene() {
    mRestartDue = true;
    FrameDemand::Next();
}

void BaseComponent::ListFields(Fields& fields) {
    fields("startScene", mStartScene);
}

void BaseComponent::OnDestroy() {
    Managers::Shutdown(ShutdownType::None);
}

void BaseComponent::OnFrame() {
    if (!std::exchange(mRestartDue, false)) return;
    // Loaded before the teardown, so the new layout is in hand while the old scene still stands.
    const std::shared_ptr<Layout> scene = Assets::Load<Layout>(mStartScene);
    Managers::Shutdown(ShutdownType::None);
    ResetNormalGameSpeed();
    for (Node* node : Scene::Current().Root().Children()) node->Destroy();
    scene->Instantiate().SetName(scene->Template().Name());
}

}  // namespace App
