#pragma once

#include <map>

#include "tools/bake/art/Svg.h"

namespace Bake {

/// The gradients, filters and symbols that drawings share.
class SymbolLibrary {
public:
    /// Reads every SVG file under the folder. An id may be defined only once in all of them.
    explicit SymbolLibrary(const Path& folder);

    /// The markup of each definition that a drawing needs, directly or through another, and of no others.
    std::string DefinitionsFor(const SvgIds& drawing, const Path& drawingFile) const;

private:
    struct Definition {
        Path file;
        std::string markup;
        SvgIds ids;
    };

    void AddChildren(pugi::xml_node parent, const Path& file);
    void Require(const std::string& id, const Path& user, std::set<size_t>& needed) const;

    std::vector<Definition> mDefinitions;
    std::map<std::string, size_t> mIndexById;
};

}  // namespace Bake
