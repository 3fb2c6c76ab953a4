/*
 * Reads colours from hex text, blends them, cuts rectangles against each other and turns Euler
 * angles into quaternions and back. ToEuler takes a rotation matrix apart in the same y, x, z
 * order in which FromEuler multiplies.
 */
#include "engine/core/Math.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Up to four digits are the short form: "#F80" gives 3 channels of 1 digit, "#FF8800" 3 of 2.
    // Seven digits also give 3 channels, and the remainder test refuses them.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    const size_t channels = text.size() / digits;
    if (channels < 3 || channels > 4 || text.size() % digits != 0) return std::nullopt;

    std::array bytes{255, 255, 255, 255};
    for (size_t i = 0; i < channels; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // 17 is 0x11, so a short 8 becomes 0x88, as if it were written twice.
        bytes[i] = static_cast<int>(digits == 1 ? value * 17 : value);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict on every side, so rectangles that merely share an edge do not overlap.
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // For rectangles that lie apart the inner corner falls below min; the outer max lifts it back,
    // so no size is negative.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can carry the sine just past 1, where asin gives NaN.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    Vec3 radians(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    if (std::abs(sinX) > 0.99999f) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};

    Vec3 degrees = glm::degrees(radians);
    // -90 becomes 270, while -0.00001 becomes 0.00001 rather than a value that rounds to 360.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::abs(degrees[axis]);
    return degrees;
}

}  // namespace Engine
