/*
 * Parses SVG text, writes elements back out as markup, and gathers the ids they define and use.
 * SvgIds walks an element's whole subtree, looking at attributes and at style sheets.
 */
#include "tools/bake/art/Svg.h"

#include <algorithm>
#include <sstream>

#include "tools/bake/core/SourceError.h"
#include "tools/bake/core/Text.h"

namespace Bake {
namespace {

void CollectUrls(std::string_view text, SvgIds& ids) {
    constexpr std::string_view kOpening = "url(";
    for (size_t start = 0; (start = text.find(kOpening, start)) != std::string_view::npos;) {
        start += kOpening.size();
        // "url( '#glow' )" yields "glow". Without a closing bracket the count runs past the end
        // and substr takes the rest of the text.
        const std::string_view target = Trim(text.substr(start, text.find(')', start) - start), " '\"");
        if (target.starts_with('#')) ids.used.emplace(target.substr(1));
    }
}

void Collect(pugi::xml_node element, SvgIds& ids) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        if (name == "id") {
            // The suffix matches xlink:href as well as href. A link that is not to a local id
            // falls through to the search for url().
            ids.defined.emplace_back(value);
        } else if (name.ends_with("href") && value.starts_with('#')) {
            ids.used.emplace(value.substr(1));
        } else {
            CollectUrls(value, ids);
        }
    }
    // A style sheet refers to ids in its text, not in attributes.
    if (element.name() == std::string_view("style")) CollectUrls(element.child_value(), ids);
    for (const pugi::xml_node child : element.children()) Collect(child, ids);
}

}  // namespace

pugi::xml_document ParseSvg(const std::string& text, const Path& file) {
    pugi::xml_document document;
    // White space counts between the spans of a text.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto breaks = std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        throw SourceError(file, static_cast<int>(breaks) + 1, result.description());
    }
    if (!document.child("svg")) throw SourceError(file, "the root element is not <svg>");
    // librsvg 2.54 knows no such filter and silently draws nothing where it is applied.
    if (document.select_node("//feDropShadow"))
        throw SourceError(file, "use feGaussianBlur and feOffset, not feDropShadow");
    return document;
}

std::string ToText(pugi::xml_node node) {
    std::ostringstream text;
    // Raw output adds no indentation, which would otherwise become visible space between the spans
    // of a text.
    node.print(text, "", pugi::format_raw);
    return text.str();
}

SvgIds::SvgIds(pugi::xml_node element) {
    Collect(element, *this);
}

}  // namespace Bake
