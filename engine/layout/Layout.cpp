/*
 * Turns layout XML into a tree of nodes that can be cloned, along with the assets and text keys it
 * uses. Parse makes a plan from the elements, and LayoutBuilder works through it in two passes:
 * the first creates nodes, places them and attaches components, the second fills the components'
 * fields. Reading a field can load further layouts, so Read keeps the path on a stack of files in
 * progress until the tree is complete.
 */
#include "engine/layout/Layout.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"
#include "engine/layout/LayoutFieldReader.h"
#include "engine/layout/NodePlacement.h"
#include "engine/layout/NodePlan.h"

namespace Engine {
namespace {

/// Makes the whole tree before it reads any field, since a field may refer to a node further down the file.
class LayoutBuilder {
public:
    Layout::Content Build(const NodePlan& plan) {
        mContent.root = std::make_unique<Node>("");
        Shape(plan, *mContent.root);
        for (const auto& [element, component] : mComponents) ReadFields(*element, *component);
        // Moves the content out, so a builder serves for one Build.
        return std::move(mContent);
    }

private:
    void Shape(const NodePlan& plan, Node& node) {
        // A node's own placement is read at once; only the components' fields wait for the second
        // pass.
        LayoutFieldReader::Read(plan.node, node, mContent, [&](Fields& fields) {
            NodePlacement placement;
            placement.ListFields(fields);
            placement.ApplyTo(node);
        });
        for (const LayoutElement& element : plan.components) {
            const Component::Factory factory = Component::FactoryOf(element.tag);
            if (!factory) element.Fail(fmt::format("there is no component '{}'", element.tag));
            // Both pointers are used after Shape returns, so the plan must outlive Build and its
            // elements must not move.
            mComponents.emplace_back(&element, &node.AddComponent(factory));
        }
        for (const NodePlan& child : plan.children) Shape(child, Node::Create("", &node));
    }

    void ReadFields(const LayoutElement& element, Component& component) {
        LayoutFieldReader::Read(element, component.GetNode(), mContent, [&](Fields& fields) {
            // A component is enabled unless its element says otherwise. The attribute is asked for
            // here, so every component accepts it without listing it.
            bool enabled = true;
            fields("enabled", enabled);
            component.SetEnabled(enabled);
            component.ListFields(fields);
        });
    }

    Layout::Content mContent;
    std::vector<std::pair<const LayoutElement*, Component*>> mComponents;
};

/// Marks a file as being read, so that one whose fields lead back to it is refused rather than read for ever.
class LayoutInProgress {
public:
    explicit LayoutInProgress(const std::string& path) {
        // If a.xml loads b.xml and that loads a.xml, the stack holds both paths and the third read
        // throws. The destructor does not run for a constructor that throws, so the entry of the
        // outer read stays. Paths are compared as written.
        if (std::ranges::count(PerRun<Stack>().paths, path) > 0) throw AssetError(path + " refers to itself.");
        PerRun<Stack>().paths.push_back(path);
    }
    ~LayoutInProgress() { PerRun<Stack>().paths.pop_back(); }
    LayoutInProgress(const LayoutInProgress&) = delete;
    LayoutInProgress& operator=(const LayoutInProgress&) = delete;

private:
    struct Stack {
        std::vector<std::string> paths;
    };
};

}  // namespace

std::shared_ptr<Layout> Layout::Read(const std::string& path) {
    // Needs a name: a temporary would be gone before Parse loads anything.
    const LayoutInProgress inProgress(path);
    return Parse(Files::Read(path), path);
}

std::shared_ptr<Layout> Layout::Parse(std::string_view xml, const std::string& path) {
    const NodePlan plan = NodePlan::From(LayoutElement::Parse(xml, path));
    return std::make_shared<Layout>(Assets::NameOf(path), LayoutBuilder().Build(plan));
}

std::shared_ptr<Layout> Layout::Find(std::string_view name) {
    return Assets::Load<Layout>(fmt::format("{}{}{}", Assets::kResources, name, kExtension));
}

void Layout::CheckTextKeys(const std::function<bool(const std::string&)>& dictionaryHas) const {
    // Goes on after a missing key, so one pass reports them all. Empty keys were never recorded.
    for (const TextKeyUse& use : mContent.textKeys) {
        if (!dictionaryHas(use.key)) Log::Error("{}: the dictionary has no text '{}'", use.where, use.key);
    }
}

bool Layout::IsReady() const {
    // True for a layout that uses no assets.
    return std::ranges::all_of(mContent.assets, [](const auto& asset) { return asset->IsReady(); });
}

void Layout::Wait() {
    for (const auto& asset : mContent.assets) asset->Wait();
}

}  // namespace Engine
