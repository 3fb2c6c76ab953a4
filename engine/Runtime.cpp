#include "engine/Runtime.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/Voice.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Preferences.h"
#include "engine/java/JavaBridge.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Revision.h"
#include "engine/scene/Scene.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/layout/LayoutSolver.h"

namespace Engine {
namespace {

/// What happened outside since the last frame: finished work, native messages, the pointer and the keyboard.
void TakeInput() {
    if (Host().java) Host().java->DeliverMessages();
    if (Input::Current().IsEngaged()) FrameDemand::Next();
    Input::Current().Dispatch();
}

void RunFixedSteps(Scene& scene) {
    while (Time::TakeFixedStep()) {
        scene.RunFixedStep();
        ResumeRoutines(RoutinePhase::FixedStep);
    }
}

void Simulate(Scene& scene) {
    scene.RunFrame();
    Timer::UpdateAll();
    Tweens::UpdateAll();
    ResumeRoutines(RoutinePhase::Frame);
    scene.RunLateFrame();
    // The canvases have fitted themselves to a new shape of the screen, and the cameras see more or less of the world.
    if (Screen::AnnounceResize()) Revision::TouchPicture();
}

/// Lays out the UI and shows the picture.
void Present() {
    LayoutSolver::SolveDirty();
    Rendering::Present();
}

void FinishFrame(Scene& scene) {
    scene.RunEndOfFrame();
    ResumeRoutines(RoutinePhase::EndOfFrame);
    scene.FreeDead();
    Voice::UpdateAll();
    Preferences::Update();
}

/// What is left waiting when the frame ends decides when the next is needed.
void DemandFrames(uint64_t pictureBefore) {
    Timer::DemandFrames();
    Tweens::DemandFrames();
    DemandFramesForRoutines();
    // What changed the picture may well change it again in the next frame.
    if (Revision::sPicture != pictureBefore || Input::Current().IsEngaged()) FrameDemand::Next();
    if (Host().java && Host().java->HasMessages()) FrameDemand::Next();
}

}  // namespace

Runtime::Runtime(Environment environment) {
    Host() = std::move(environment);
    Time::Start();
}

Runtime::~Runtime() {
    Quit();
    Log::WritePosted();
    Scene::Current().Clear();
    ShutDown();
}

void Runtime::Step() {
    Scene& scene = Scene::Current();
    Time::BeginFrame();
    FrameDemand::BeginFrame();
    Log::WritePosted();
    TakeInput();
    RunFixedSteps(scene);
    Simulate(scene);
    Present();
    FinishFrame(scene);
    DemandFrames(std::exchange(mPictureSeen, Revision::sPicture));
}

double Runtime::QuietSeconds() const {
    return FrameDemand::QuietSeconds();
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(mPaused, paused) == paused) return;
    Voice::SetAllSuspended(paused);
    Scene::Current().NotifyPause(paused);
    if (paused) Preferences::Flush();
}

void Runtime::Quit() {
    if (std::exchange(mHasQuit, true)) return;
    Scene::Current().NotifyQuit();
    Preferences::Flush();
}

}  // namespace Engine
