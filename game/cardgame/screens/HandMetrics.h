#pragma once

#include "engine/core/Device.h"

/// The measures of the human's hand, in canvas pixels.
namespace KF::Main::HandMetrics {

constexpr float kCardWidth = 128;
/// Cards overlap by this much when there is room to spare.
constexpr float kLeastOverlap = 13;
/// What the hand leaves free at each side of the screen.
constexpr float kEdgeMargin = 16;

inline float CanvasWidth() {
    return static_cast<float>(Engine::Screen::Width() * 9) / static_cast<float>(Engine::Screen::Height() * 16) * 1280;
}

}  // namespace KF::Main::HandMetrics
