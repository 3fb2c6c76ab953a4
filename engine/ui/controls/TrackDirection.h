#pragma once

#include <string_view>

namespace Engine {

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

}  // namespace Engine
