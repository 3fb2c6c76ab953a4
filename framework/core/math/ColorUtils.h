#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace KF {

/// Colours to and from text, and numbers laid out AARRGGBB.
namespace ColorUtils {

constexpr Engine::Color defaultColor = Engine::Color::White();

/// Hexadecimal AARRGGBB, so six digits give a transparent colour. Throws a FormatError for anything else.
Engine::Color FromString(std::string_view color);
Engine::Color FromInt(uint32_t color);
/// Each channel is cut, not rounded.
uint32_t ToInt(const Engine::Color& color);
std::string ToString(const Engine::Color& color);
/// "#RRGGBB" and its like, or a name such as "red". Anything else gives (0, 0, 0, 0).
Engine::Color TryParseHtmlString(std::string_view colorStr);
Engine::Color RGBA(int r, int g, int b, int a);

}  // namespace ColorUtils

namespace WrapColorUtility {

/// Puts a rich-text colour tag around the text. `color` is hexadecimal, without the '#'.
std::string WrapColor(std::string_view str, std::string_view color);

}  // namespace WrapColorUtility
}  // namespace KF
