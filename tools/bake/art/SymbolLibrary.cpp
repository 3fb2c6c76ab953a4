/*
 * Indexes shared SVG elements by id and collects the markup that a drawing depends on. The
 * constructor fills the index once; DefinitionsFor then follows references through Require.
 */
#include "tools/bake/art/SymbolLibrary.h"

#include <fmt/format.h>

#include "tools/bake/core/SourceError.h"

namespace Bake {

SymbolLibrary::SymbolLibrary(const Path& folder) {
    for (const Path& file : ListFiles(folder, ".svg")) AddChildren(ParseSvg(ReadFile(file), file).child("svg"), file);
}

std::string SymbolLibrary::DefinitionsFor(const SvgIds& drawing, const Path& drawingFile) const {
    const std::set<std::string> ownIds(drawing.defined.begin(), drawing.defined.end());
    std::set<size_t> needed;
    for (const std::string& id : drawing.used) {
        if (!ownIds.contains(id)) Require(id, drawingFile, needed);
    }

    std::string markup;
    // The set is sorted, so definitions come out in the order they were loaded, whatever order the
    // drawing uses them in.
    for (const size_t index : needed) {
        const Definition& definition = mDefinitions[index];
        // Checks nested ids too, since the whole element is copied in.
        for (const std::string& id : definition.ids.defined) {
            if (!ownIds.contains(id)) continue;
            throw SourceError(drawingFile, fmt::format("id '{}' clashes with one in {}", id, definition.file.string()));
        }
        markup += definition.markup;
    }
    return markup;
}

void SymbolLibrary::AddChildren(pugi::xml_node parent, const Path& file) {
    for (const pugi::xml_node child : parent.children()) {
        if (child.name() == std::string_view("defs")) {
            AddChildren(child, file);
            continue;
        }
        SvgIds ids(child);
        // Nothing can refer to an element without ids, so it is not kept.
        if (ids.defined.empty()) continue;
        mDefinitions.push_back({file, ToText(child), std::move(ids)});
        for (const std::string& id : mDefinitions.back().ids.defined) {
            // Nested ids share the index of their outermost element, so asking for one brings in
            // all of it.
            const auto [entry, isNew] = mIndexById.emplace(id, mDefinitions.size() - 1);
            if (isNew) continue;
            const Path& first = mDefinitions[entry->second].file;
            throw SourceError(file, fmt::format("id '{}' is already defined in {}", id, first.string()));
        }
    }
}

void SymbolLibrary::Require(const std::string& id, const Path& user, std::set<size_t>& needed) const {
    const auto entry = mIndexById.find(id);
    if (entry == mIndexById.end()) throw SourceError(user, fmt::format("unknown id '{}'", id));
    // Already collected. This also ends cycles, such as a symbol that refers to a gradient inside
    // itself.
    if (!needed.insert(entry->second).second) return;
    const Definition& definition = mDefinitions[entry->second];
    // An unknown id found here is blamed on the definition's file, not on the drawing.
    for (const std::string& used : definition.ids.used) Require(used, definition.file, needed);
}

}  // namespace Bake
