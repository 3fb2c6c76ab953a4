/*
 * Converts colours by way of one 32-bit number: text is parsed into it or written from it, so
 * FromString and ToString share the byte layout of FromInt and ToInt.
 */
#include "framework/core/math/ColorUtils.h"

#include "engine/text/HtmlColor.h"
#include "framework/core/text/KFString.h"

using namespace Engine;

namespace KF {

Color ColorUtils::FromString(std::string_view color) {
    return FromInt(ParseHex<uint32_t>(color));
}

Color ColorUtils::FromInt(uint32_t color) {
    const auto channel = [color](int shift) { return static_cast<int>(color >> shift & 0xFF); };
    return RGBA(channel(16), channel(8), channel(0), channel(24));
}

uint32_t ColorUtils::ToInt(const Color& color) {
    // The cast cuts the fraction, so 0.5 gives 127.5 and then 127. The mask keeps a channel above
    // 1 out of its neighbour's bits.
    const auto byte = [](float channel) { return static_cast<uint32_t>(static_cast<int>(channel * 255) & 0xFF); };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

std::string ColorUtils::ToString(const Color& color) {
    return ToText(ToInt(color), "X8");
}

Color ColorUtils::TryParseHtmlString(std::string_view colorStr) {
    return ParseHtmlColor(colorStr).value_or(Color::Clear());
}

Color ColorUtils::RGBA(int r, int g, int b, int a) {
    return Color::FromBytes(r, g, b, a);
}

std::string WrapColorUtility::WrapColor(std::string_view str, std::string_view color) {
    return KFString::Format("<color=#{0}>{1}</color>", color, str);
}

}  // namespace KF
