#pragma once

#include <set>

#include <pugixml.hpp>

#include "tools/bake/core/Files.h"

namespace Bake {

/// Throws a SourceError for `file` unless the text is well-formed and its root is <svg>.
pugi::xml_document ParseSvg(const std::string& text, const Path& file);

std::string ToText(pugi::xml_node node);

/// The ids that an element and its descendants define, and those they refer to with href="#id" or url(#id).
struct SvgIds {
    explicit SvgIds(pugi::xml_node element);

    std::vector<std::string> defined;
    std::set<std::string> used;
};

}  // namespace Bake
