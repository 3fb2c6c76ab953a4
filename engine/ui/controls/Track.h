#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

class Node;

/// The way in which a slider's or scroll bar's value grows.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
constexpr std::string_view EnumNames(TrackDirection) {
    return "LeftToRight RightToLeft BottomToTop TopToBottom";
}

/// 0 for x, 1 for y.
constexpr int AxisOf(TrackDirection direction) {
    return direction == TrackDirection::LeftToRight || direction == TrackDirection::RightToLeft ? 0 : 1;
}

/// Turns a fraction of the value's range into a fraction of the axis, and back.
constexpr float AlongAxis(TrackDirection direction, float fraction) {
    const bool reversed = direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom;
    return reversed ? 1 - fraction : fraction;
}

/// Anchors a fill or a handle between two fractions of an axis of its parent, which is its track.
void PlaceOnTrack(Node& part, int axis, float from, float to);
/// Where a screen point lies along the part's track, as a fraction of the axis.
std::optional<float> TrackFractionAt(const Node& part, int axis, Vec2 screenPoint);

}  // namespace Engine
