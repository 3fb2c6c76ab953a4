#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// A wait counts as over this much early, so that 0.05 s is three frames of 1/60 s whichever way the sum was rounded.
constexpr double kTimeSlack = 1e-5;

/// The frame's time, in seconds. Scaled time is the game's: it follows Scale, and a long stall counts as a short one.
namespace Time {

constexpr float kFixedDelta = 0.02f;

float Delta();
float UnscaledDelta();
/// Scaled time from the start of the run to the start of this frame.
double Now();
double UnscaledNow();
/// Real time since the start of the run, read from the clock at this moment.
double SinceStartup();
int64_t FrameCount();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// The device's calendar clock.
std::chrono::system_clock::time_point UtcNow();

/// For Runtime: marks the start of the run, and of each frame.
void Start();
void BeginFrame();
/// For Runtime: true once for each fixed step that is due.
bool TakeFixedStep();

}  // namespace Time
}  // namespace Engine
