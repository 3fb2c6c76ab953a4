/*
 * Turns a colour name or code into a Color by replacing a known name with its code and leaving the
 * parsing to Color::Parse.
 */
#include "engine/text/HtmlColor.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Engine {

std::optional<Color> ParseHtmlColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"aqua", "#0FF"},    {"black", "#000"},     {"blue", "#00F"},      {"brown", "#A52A2A"},
        {"cyan", "#0FF"},    {"fuchsia", "#F0F"},   {"gray", "#808080"},   {"green", "#008000"},
        {"grey", "#808080"}, {"lime", "#0F0"},      {"magenta", "#F0F"},   {"maroon", "#800000"},
        {"navy", "#000080"}, {"olive", "#808000"},  {"orange", "#FFA500"}, {"purple", "#800080"},
        {"red", "#F00"},     {"silver", "#C0C0C0"}, {"teal", "#008080"},   {"white", "#FFF"},
        {"yellow", "#FF0"}};
    // Taking an unsigned char keeps bytes above 127 from reaching std::tolower as negative values,
    // which it does not allow.
    const auto lowerCase = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [name, code] : kNames) {
        // Only the input is lowered, so the names in the table must be in lower case. "Red"
        // matches "red", but "reds" does not.
        if (std::ranges::equal(text, name, {}, lowerCase)) return Color::Parse(code);
    }
    return Color::Parse(text);
}

}  // namespace Engine
