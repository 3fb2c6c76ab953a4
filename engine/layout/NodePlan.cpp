/*
 * Expands a layout's element tree into a tree of node plans. Plan splits an element into node and
 * component attributes, and Fill sorts its children into repeats, amendments, slots, nodes and
 * components. A widget is swapped for the body in its own file and planned the same way, so Plan,
 * PlanWidget and Fill call each other. Values are substituted into copies before those are
 * planned, which lets conditions, ranges and widget arguments depend on them. Elements are taken
 * in order, so a With reaches just the nodes planned before it.
 */
#include "engine/layout/NodePlan.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

constexpr int kMaxWidgetNesting = 16;
constexpr int kMaxRepeats = 1000;
// The names that NodePlacement::ListFields lists. One added there but not here would go to the
// component when a component element has a name.
constexpr std::array<std::string_view, 10> kNodeAttributes{"name",  "anchor", "pivot",    "pos",    "size",
                                                           "inset", "scale",  "rotation", "active", "layer"};

// A lower-case first letter marks a widget. The tag must not be empty, and the cast is there
// because islower takes no negative char.
bool IsWidget(const LayoutElement& element) {
    return std::islower(static_cast<unsigned char>(element.tag.front())) != 0;
}

bool MakesNode(const LayoutElement& element) {
    return element.tag == "Node" || IsWidget(element) || element.Attribute("name");
}

/// Fills in each "${name}" that has a value; the others may belong to a Repeat further in.
void Substitute(LayoutElement& element, const LayoutAttributes& values) {
    for (auto& [attribute, text] : element.attributes) {
        // With only a = "x", "${a}-${b}" becomes "x-${b}". The search goes on after the inserted
        // text, so a value that itself holds "${" is not expanded again and can not loop.
        for (size_t open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
            const size_t close = text.find('}', open);
            const auto value = values.find(std::string_view(text).substr(open + 2, close - open - 2));
            if (close == std::string::npos || value == values.end()) {
                open += 2;
                continue;
            }
            text.replace(open, close - open + 1, value->second);
            open += value->second.size();
        }
    }
    for (LayoutElement& child : element.children) Substitute(child, values);
}

/// Removes the element's condition, and says whether it held.
bool TakeCondition(LayoutElement& element) {
    const std::string* condition = element.Attribute("if");
    if (!condition) return true;
    const bool negated = condition->starts_with('!');
    // Copied, since the erase below destroys the text that condition points to. Empty text and
    // "false" do not hold, any other does, even "0"; a leading '!' turns that round.
    const std::string text = condition->substr(negated ? 1 : 0);
    element.attributes.erase("if");
    return (!text.empty() && text != "false") != negated;
}

void ApplyStyle(LayoutElement& element) {
    const std::string* name = element.Attribute("style");
    if (!name) return;
    const LayoutElement* found = FindInTheme("Style", *name);
    if (!found) element.Fail(fmt::format("the theme has no style '{}'", *name));
    element.attributes.erase("style");
    for (const auto& [attribute, text] : found->attributes) {
        // The element's own attributes win over the style's. The style's name is left out, or it
        // would become the element's.
        if (attribute != "name" && !element.Attribute(attribute)) element.attributes[attribute] = text;
    }
}

std::vector<std::string> RepeatValues(const LayoutElement& repeat, std::string_view text) {
    std::vector<std::string> values;
    if (const size_t dots = text.find(".."); dots != std::string_view::npos) {
        const auto first = ParseNumber<int16_t>(text.substr(0, dots));
        const auto last = ParseNumber<int16_t>(text.substr(dots + 2));
        if (!first || !last || *last - *first > kMaxRepeats)
            repeat.Fail(fmt::format("'{}' is not a usable range", text));
        // Both ends count: "2..4" gives 2, 3 and 4, and "4..2" gives nothing. An int can pass
        // 32767, the last int16_t, and so end the loop.
        for (int value = *first; value <= *last; ++value) values.push_back(std::to_string(value));
        return values;
    }
    const bool hasBars = text.find('|') != std::string_view::npos;
    // Bars allow spaces within a value: "a b|c" is two values, "a b c" is three.
    for (const std::string_view value : hasBars ? Split(text, "|") : Words(text)) values.emplace_back(Trim(value));
    return values;
}

/// One set of values for each pass.
std::vector<LayoutAttributes> RepeatPasses(const LayoutElement& repeat) {
    // Variables advance together: i="1..2" with t="a b" gives the passes {1, a} and {2, b}, not
    // four.
    std::vector<LayoutAttributes> passes;
    for (const auto& [variable, text] : repeat.attributes) {
        const std::vector<std::string> values = RepeatValues(repeat, text);
        if (passes.empty()) passes.resize(values.size());
        if (values.size() != passes.size())
            repeat.Fail(fmt::format("'{}' does not have {} values", variable, passes.size()));
        for (size_t i = 0; i < values.size(); ++i) passes[i][variable] = values[i];
    }
    return passes;
}

// Tries the direct children before going deeper, so a direct child beats a deeper match; the plan
// itself is not tested. The pointer holds until a children vector on its path grows.
template <class Matches>
NodePlan* FindPlan(NodePlan& plan, const Matches& matches) {
    for (NodePlan& child : plan.children) {
        if (matches(child)) return &child;
    }
    for (NodePlan& child : plan.children) {
        if (NodePlan* found = FindPlan(child, matches)) return found;
    }
    return nullptr;
}

void AddComponentPlan(NodePlan& plan, LayoutElement component) {
    if (!component.children.empty()) component.Fail(fmt::format("{} needs a name to have children", component.tag));
    const auto existing = std::ranges::find(plan.components, component.tag, &LayoutElement::tag);
    if (existing == plan.components.end()) {
        plan.components.push_back(std::move(component));
        return;
    }
    // A component tag appears once per node, and later attributes overwrite earlier ones. That is
    // how a With changes a component that a widget set up.
    for (const auto& [attribute, text] : component.attributes) existing->attributes[attribute] = text;
    existing->where = component.where;
}

class Planner {
public:
    NodePlan Plan(LayoutElement element) {
        if (IsWidget(element)) return PlanWidget(std::move(element));
        ApplyStyle(element);
        NodePlan plan{.node = {.tag = "Node", .where = element.where}};
        LayoutElement component{.tag = element.tag, .where = element.where};
        for (auto& [attribute, text] : element.attributes) {
            // On a named component element with pos and color, pos goes to the node and color to
            // the component.
            const bool isOwn = element.tag == "Node" || std::ranges::count(kNodeAttributes, attribute) > 0;
            (isOwn ? plan.node : component).attributes[attribute] = std::move(text);
        }
        if (element.tag != "Node") plan.components.push_back(std::move(component));
        Fill(plan, plan.children, std::move(element.children));
        return plan;
    }

private:
    /// Components go to `plan`, and new nodes to `nodes`.
    void Fill(NodePlan& plan, std::vector<NodePlan>& nodes, std::vector<LayoutElement> elements) {
        for (LayoutElement& element : elements) {
            // Comes before the Repeat branch, or "if" would be taken for a loop variable.
            if (!TakeCondition(element)) continue;
            if (element.tag == "Repeat") {
                for (const LayoutAttributes& pass : RepeatPasses(element)) {
                    LayoutElement copy = element;
                    Substitute(copy, pass);
                    Fill(plan, nodes, std::move(copy.children));
                }
            } else if (element.tag == "With") {
                // Tested before MakesNode, since the name on a With would make it a node.
                Amend(plan, std::move(element));
            } else if (element.tag == "Slot") {
                plan.isSlot = true;
            } else if (MakesNode(element)) {
                nodes.push_back(Plan(std::move(element)));
            } else {
                ApplyStyle(element);
                AddComponentPlan(plan, std::move(element));
            }
        }
    }

    void Amend(NodePlan& plan, LayoutElement with) {
        const std::string path = with.attributes["name"];
        with.attributes.erase("name");
        NodePlan* target = &plan;
        // Each step searches at any depth below the last: "panel/title" finds panel anywhere below
        // the plan, then title anywhere below that.
        for (const std::string_view step : Split(path, "/")) {
            target = FindPlan(*target, [&](NodePlan& candidate) { return candidate.node.attributes["name"] == step; });
            if (!target) with.Fail(fmt::format("there is no node '{}'", path));
        }
        for (const auto& [attribute, text] : with.attributes) target->node.attributes[attribute] = text;
        target->node.where = with.where;
        Fill(*target, target->children, std::move(with.children));
    }

    NodePlan PlanWidget(LayoutElement use) {
        if (++mWidgetNesting > kMaxWidgetNesting) use.Fail(fmt::format("the widget '{}' holds itself", use.tag));
        NodePlan plan = Plan(WidgetBody(use));
        // Only widgets within widget bodies count as nested; the children given at the use are
        // filled after the count drops.
        --mWidgetNesting;

        std::vector<NodePlan> added;
        Fill(plan, added, std::move(use.children));
        NodePlan* slot = FindPlan(plan, [](const NodePlan& candidate) { return candidate.isSlot; });
        // Cleared, or an enclosing widget would find this slot and take it for its own.
        if (slot) slot->isSlot = false;
        std::ranges::move(added, std::back_inserter((slot ? *slot : plan).children));
        return plan;
    }

    static LayoutElement WidgetBody(const LayoutElement& use) {
        const std::string path = fmt::format("{}UI/Widgets/{}.xml", Assets::kResources, use.tag);
        if (!Assets::IsLoaded(path) && !Files::Exists(path)) use.Fail(fmt::format("there is no widget '{}'", use.tag));
        const LayoutElement& widget = Assets::Load<LayoutDocument>(path)->Root();
        if (widget.children.size() != 1) widget.Fail("a widget holds exactly one node");

        // The widget's attributes are its parameters with their defaults. If it has title="OK", a
        // use with title="Quit" and pos="0 9" turns "${title}" into "Quit", and pos, which is no
        // parameter, is set on the body.
        LayoutAttributes parameters = widget.attributes;
        for (auto& [parameter, value] : parameters) {
            if (const std::string* given = use.Attribute(parameter)) value = *given;
        }
        LayoutElement body = widget.children.front();
        Substitute(body, parameters);
        for (const auto& [attribute, text] : use.attributes) {
            if (!parameters.contains(attribute)) body.attributes[attribute] = text;
        }
        Relocate(body, use.where);
        return body;
    }

    /// A fault inside a widget most likely comes from its arguments, so the place of use is named first.
    static void Relocate(LayoutElement& element, const std::string& use) {
        // Without a '/', rfind gives npos, and npos + 1 is 0, so the whole place is kept.
        element.where = fmt::format("{} (in {})", use, element.where.substr(element.where.rfind('/') + 1));
        for (LayoutElement& child : element.children) Relocate(child, use);
    }

    int mWidgetNesting = 0;
};

}  // namespace

NodePlan NodePlan::From(const LayoutElement& root) {
    if (!MakesNode(root)) root.Fail("the root element must be a node");
    return Planner().Plan(root);
}

}  // namespace Engine
