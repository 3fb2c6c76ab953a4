/*
 * Names the nodes of the open forms by path and tells what is shown and what can be tapped. A path
 * comes in through Find, which resolves it to a node for TapPoint and Tree; nodes go out as JSON
 * through Describe, with PathOf for their names. Both ways rest on OpenForms, which is asked
 * afresh because nothing is kept here between calls. Whether a press gets through is left to the
 * engine's hit test at the middle of the node's rect.
 */
#include "tools/drive/Inspector.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/ui/UIComponent.h"
#include "engine/core/Device.h"
#include "engine/core/Strings.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/DrawOrder.h"
#include "engine/ui/canvas/RectClip.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/input/PointerRelay.h"
#include "framework/core/GameEntryBase.h"
#include "game/forms/common/ConfirmForm.h"
#include "tools/drive/CommandError.h"

namespace Drive {
namespace {

using namespace Engine;
using Inspector::OpenForm;

// Compares from the last name upwards, one parent for each name, so the names must follow each
// other without gaps, while other nodes may lie between them and the form. For the names A and B,
// Form/X/A/B matches and Form/A/X/B does not. The form ends the climb before its parent is
// followed, and an empty list matches at once.
bool PathEndsWith(const Node& node, const Node& form, std::span<const std::string_view> names) {
    if (names.empty()) return true;
    return &node != &form && node.Name() == names.back() &&
           PathEndsWith(*node.Parent(), form, names.first(names.size() - 1));
}

// Goes depth first, a node before its children, so the earliest match wins where names repeat. An
// inactive node cuts off its whole subtree.
Node* FindActive(Node& node, const Node& form, std::span<const std::string_view> names) {
    if (!node.IsActiveInHierarchy()) return nullptr;
    if (PathEndsWith(node, form, names)) return &node;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (Node* found = FindActive(node.Child(i), form, names)) return found;
    }
    return nullptr;
}

// Climbs until it meets a form, whose listed name begins the path. A node outside the forms gets
// the names from the scene's root instead. Siblings with the same name share one path.
std::string PathOf(const Node& node, const std::vector<OpenForm>& forms) {
    const auto form = std::ranges::find(forms, &node, &OpenForm::node);
    if (form != forms.end()) return form->name;
    return node.Parent() ? PathOf(*node.Parent(), forms) + "/" + node.Name() : node.Name();
}

std::vector<Node*> NodesOf(const std::vector<OpenForm>& forms) {
    std::vector<Node*> roots;
    roots.reserve(forms.size());
    for (const OpenForm& form : forms) roots.push_back(form.node);
    return NodesInDrawOrder(roots);
}

bool TakesTaps(const Node& node) {
    return node.GetComponent<PointerClickHandler>() || node.GetComponent<PointerDownHandler>();
}

// The far edges are outside: with a width of 100, x = 99.5 is on the screen and x = 100 is not.
bool IsOnScreen(Vec2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::Width()) &&
           point.y < static_cast<float>(Screen::Height());
}

// The target must be this very node, whereas TapPoint also accepts a hit on a child.
bool IsClickable(const Node& node) {
    const Vec2 middle = ScreenSpace::RectOf(node).Center();
    return TakesTaps(node) && IsOnScreen(middle) && Input::TapTarget(middle) == &node;
}

// Rounds to hundredths: 12.3456 becomes 1234.56, then 1235, then 12.35.
double RoundedPixels(float value) {
    return std::round(value * 100.0) / 100;
}

/// As it is drawn, after shrinking, scaling and turning, in pixels of the canvas that the art is measured in.
double ShownFontSize(const Node& node, Text& text) {
    // On a screen twice as high as the canvas this is 0.5, so 40 screen pixels are reported as 20.
    const float toCanvas = Rendering::kCanvasHeight / static_cast<float>(Screen::Height());
    return RoundedPixels(text.Arranged().FontSize() * ScreenSpace::HeightScaleOf(node) * toCanvas);
}

// Keys beyond the path and the rect appear only where they apply. A missing "clickable" means that
// the node takes no taps, while false means that a tap at its middle would not reach it now.
Json Describe(Node& node, const std::vector<OpenForm>& forms) {
    const Rect rect = ScreenSpace::RectOf(node);
    Json entry{{"path", PathOf(node, forms)},
               {"rect",
                {RoundedPixels(rect.x), RoundedPixels(rect.y), RoundedPixels(rect.width), RoundedPixels(rect.height)}}};
    if (auto* text = node.GetComponent<Text>(); text && text->IsEnabled()) {
        entry["text"] = text->ShownText();
        entry["textClipped"] = text->IsClipped();
        entry["fontSize"] = ShownFontSize(node, *text);
    }
    if (const auto* image = node.GetComponent<Image>(); image && image->IsEnabled()) {
        // An enabled image without a sprite is reported as null, which tells it from a node
        // without an image.
        entry["sprite"] = image->ShownSprite() ? Json(image->ShownSprite()->Name()) : Json();
    }
    if (TakesTaps(node)) entry["clickable"] = IsClickable(node);
    if (const auto* bar = node.GetComponent<Scrollbar>(); bar && bar->IsEnabled())
        entry["handleSize"] = bar->HandleSize();
    if (node.GetComponentInParent<RectClip>()) entry["masked"] = true;
    return entry;
}

Json DescribeAll(const std::vector<Node*>& nodes) {
    const std::vector<OpenForm> forms = Inspector::OpenForms();
    Json entries = Json::array();
    for (Node* node : nodes) entries.push_back(Describe(*node, forms));
    return entries;
}

}  // namespace

std::vector<OpenForm> Inspector::OpenForms() {
    std::vector<OpenForm> forms;
    // Before the UI component exists the list is empty, and the early form below is left out too.
    if (!KF::GameEntryBase::UI) return forms;
    for (App::UIForm* form : KF::GameEntryBase::UI->GetAllLoadedUIForms()) {
        forms.push_back({form->Name(), &form->GetNode()});
    }
    // Goes last because the list runs from the bottom up, which makes this form the topmost.
    if (const auto& early = KF::Main::ConfirmForm::CurEarlyForm) forms.push_back({"ConfirmForm", &early->GetNode()});
    return forms;
}

Node& Inspector::Find(std::string_view path) {
    const std::vector<std::string_view> names = Split(path, "/");
    bool isOpen = false;
    for (const OpenForm& form : OpenForms()) {
        // Several open forms may share a name, so a form without a match does not end the search.
        if (form.name != names.front()) continue;
        isOpen = true;
        if (Node* node = FindActive(*form.node, *form.node, std::span(names).subspan(1))) return *node;
    }
    throw CommandError(isOpen ? fmt::format("there is no active node '{}'", path)
                              : fmt::format("the form '{}' is not open", names.front()));
}

Vec2 Inspector::TapPoint(std::string_view path) {
    Node& node = Find(path);
    // The returned list is not used. The call comes before the rect is read and the hit test is
    // made, and must stay there.
    NodesInDrawOrder({&node});
    const Vec2 middle = ScreenSpace::RectOf(node).Center();
    // A middle off the screen counts as a hit on nothing and ends in the error below.
    const Node* hit = IsOnScreen(middle) ? Input::HitTest(middle).node.Get() : nullptr;
    if (hit && hit->IsUnder(node)) return middle;
    throw CommandError(
        fmt::format("a press on '{}' would land on {}", path, hit ? PathOf(*hit, OpenForms()) : "nothing"));
}

Json Inspector::Tree(std::string_view path) {
    return path.empty() ? DescribeAll(NodesOf(OpenForms())) : TreeOf(Find(path));
}

Json Inspector::TreeOf(Node& root) {
    return DescribeAll(NodesInDrawOrder({&root}));
}

std::vector<Inspector::Clickable> Inspector::Clickables() {
    const std::vector<OpenForm> forms = OpenForms();
    std::vector<Clickable> clickables;
    for (const Node* node : NodesOf(forms)) {
        if (IsClickable(*node)) clickables.push_back({PathOf(*node, forms), ScreenSpace::RectOf(*node).Center()});
    }
    return clickables;
}

}  // namespace Drive
