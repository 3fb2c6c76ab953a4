#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/io/Asset.h"

namespace Engine {

using LayoutAttributes = OrderedMap<std::string, std::string>;

/// One XML element, which remembers where it was written.
struct LayoutElement {
    std::string tag;
    LayoutAttributes attributes;
    std::vector<LayoutElement> children;
    /// "file:line"
    std::string where;

    /// The document's root element.
    static LayoutElement Parse(std::string_view xml, const std::string& path);

    const std::string* Attribute(std::string_view name) const;
    /// Throws an AssetError that starts with the element's place, and names the file at fault if that is another.
    [[noreturn]] void Fail(std::string_view problem, std::string fileAtFault = {}) const;
};

/// A parsed file that many layouts share: a widget, or the theme.
class LayoutDocument : public Asset {
public:
    LayoutDocument(std::string name, LayoutElement root) : Asset(std::move(name)), mRoot(std::move(root)) {}

    static std::shared_ptr<LayoutDocument> Read(const std::string& path);

    const LayoutElement& Root() const { return mRoot; }

private:
    LayoutElement mRoot;
};

/// The theme's element of that tag ("Color" or "Style") and name; null when there is none.
const LayoutElement* FindInTheme(std::string_view tag, std::string_view name);

}  // namespace Engine
