/*
 * Parses XML with pugixml into plain elements that each carry their file and line, so that later
 * stages can report faults without the document. ElementReader walks the tree in document order,
 * because it counts lines forwards from the last place it was asked about. Parsed files can also
 * be held as shared assets, and FindInTheme searches one of these for named entries.
 */
#include "engine/layout/LayoutElement.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/io/Files.h"

namespace Engine {
namespace {

constexpr int kMaxElementDepth = 64;

/// Turns a document's nodes into elements, counting lines as it goes.
class ElementReader {
public:
    ElementReader(std::string_view xml, const std::string& path) : mXml(xml), mPath(path) {}

    /// Offsets must be asked for in rising order.
    std::string Where(ptrdiff_t offset) {
        const size_t end = std::clamp<size_t>(offset, mCounted, mXml.size());
        mLine += std::ranges::count(mXml.substr(mCounted, end - mCounted), '\n');
        mCounted = end;
        return fmt::format("{}:{}", mPath, mLine);
    }

    LayoutElement Read(pugi::xml_node node, int depth) {
        // Where is called before the children are read, which keeps the offsets rising.
        LayoutElement element{.tag = node.name(), .where = Where(node.offset_debug())};
        // pugixml's default options drop comments and blank text, so what is refused here is real
        // text between elements.
        if (node.type() != pugi::node_element) element.Fail("text stands outside an attribute");
        // Bounds the recursion. The root has depth 0, so 65 levels pass and the next one fails.
        if (depth > kMaxElementDepth) element.Fail("elements are nested too deeply");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // pugixml keeps both attributes of a repeated name, so the repeat has to be caught
            // here.
            if (element.Attribute(attribute.name())) element.Fail(fmt::format("'{}' is given twice", attribute.name()));
            element.attributes[attribute.name()] = attribute.value();
        }
        for (const pugi::xml_node child : node.children()) element.children.push_back(Read(child, depth + 1));
        return element;
    }

private:
    std::string_view mXml;
    const std::string& mPath;
    size_t mCounted = 0;
    ptrdiff_t mLine = 1;
};

}  // namespace

LayoutElement LayoutElement::Parse(std::string_view xml, const std::string& path) {
    ElementReader reader(xml, path);
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    // The reader has counted nothing yet, so the fault may lie anywhere in the text.
    if (!result) throw AssetError(fmt::format("{}: {}", reader.Where(result.offset), result.description()), path);
    return reader.Read(document.document_element(), 0);
}

const std::string* LayoutElement::Attribute(std::string_view name) const {
    const auto found = attributes.find(name);
    // Points into the element, so it is valid only while the element stays in place and keeps the
    // attribute.
    return found != attributes.end() ? &found->second : nullptr;
}

void LayoutElement::Fail(std::string_view problem, std::string fileAtFault) const {
    throw AssetError(fmt::format("{}: {}", where, problem), std::move(fileAtFault));
}

std::shared_ptr<LayoutDocument> LayoutDocument::Read(const std::string& path) {
    return std::make_shared<LayoutDocument>(Assets::NameOf(path), LayoutElement::Parse(Files::Read(path), path));
}

const LayoutElement* FindInTheme(std::string_view tag, std::string_view name) {
    static const std::string kThemePath = fmt::format("{}UI/Theme.xml", Assets::kResources);
    // Looks only at the root's direct children. The first with both the tag and the name wins, and
    // entries without a name are passed over.
    for (const LayoutElement& entry : Assets::Load<LayoutDocument>(kThemePath)->Root().children) {
        const std::string* entryName = entry.Attribute("name");
        if (entry.tag == tag && entryName && *entryName == name) return &entry;
    }
    return nullptr;
}

}  // namespace Engine
