#include "engine/ui/layout/KeepClear.h"

#include <algorithm>
#include <functional>

#include "engine/core/Device.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"
#include "engine/ui/canvas/RectClip.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutSolver.h"

namespace Engine {
namespace {

/// Per second: how quickly it closes in on a new place.
constexpr float kGlideResponse = 20;
constexpr float kRestDistance = 0.25f;

bool FramesOnlyText(const Node& node) {
    return std::ranges::all_of(node.Children(),
                               [](const Node* child) { return !child->IsActiveSelf() || child->GetComponent<Text>(); });
}

bool IsToBeRead(Node& node) {
    if (auto* text = node.GetComponent<Text>(); text && text->IsEnabled() && !text->ShownText().empty()) return true;
    const auto* control = node.GetComponent<Selectable>();
    return control && control->IsUsable();
}

/// An image that frames nothing but its caption, as a gift, an icon or a ribbon.
bool IsPicture(const Node& node) {
    const auto* image = node.GetComponent<Image>();
    return image && image->IsEnabled() && image->ShownSprite() && FramesOnlyText(node);
}

/// A veil, a backdrop, or the rays behind a whole dialog.
bool SpansTheScreen(const Rect& onScreen) {
    return onScreen.width >= static_cast<float>(Screen::Width()) - 1 ||
           onScreen.height >= static_cast<float>(Screen::Height()) - 1;
}

/// What of the node shows on the screen: a list cuts off what it has scrolled out of sight.
Rect ShownRect(const Node& node) {
    Rect rect = ScreenSpace::RectOf(node);
    for (const RectClip* clip = node.GetComponentInParent<RectClip>(); clip;
         clip = clip->GetNode().Parent() ? clip->GetNode().Parent()->GetComponentInParent<RectClip>() : nullptr) {
        rect = rect.Intersection(ScreenSpace::RectOf(clip->GetNode()));
    }
    return rect;
}

/// Of what is to be read or pressed, and then of pictures.
std::pair<float, float> CoveredAreas(const Rect& own, const std::vector<KeepClear::Obstacle>& obstacles) {
    // Edges that meet are not an overlap, whatever the rounding says.
    constexpr float kTouch = 0.5f;
    std::pair<float, float> areas;
    for (const auto& [rect, isPicture] : obstacles) {
        const Rect covered = own.Intersection(rect);
        if (covered.width > kTouch && covered.height > kTouch)
            (isPicture ? areas.second : areas.first) += covered.width * covered.height;
    }
    return areas;
}

}  // namespace

ENGINE_COMPONENT(KeepClear);

void KeepClear::SetAvoided(std::vector<Handle<Node>> nodes) {
    mAvoided = std::move(nodes);
}

void KeepClear::ListFields(Fields& fields) {
    fields("margin", mMargin);
    fields("gap", mGap);
}

void KeepClear::OnEnable() {
    // Each showing starts where it belongs, rather than gliding from where the last one ended.
    mSettled = false;
}

void KeepClear::OnLateFrame() {
    const Node* parent = GetNode().Parent();
    if (!parent) return;
    RectTransform& rect = GetRect();
    if (!std::exchange(mHasHome, true)) mHome = rect.AnchoredPosition();
    LayoutSolver::SolveDirty();

    // Measured without its own scale, which may be in the middle of springing in.
    const Vec2 position = rect.AnchoredPosition();
    Rect own = rect.LocalRect();
    own.x += GetTransform().LocalPosition().x;
    own.y += GetTransform().LocalPosition().y;
    const Rect room = parent->GetRect().LocalRect();
    const float home = own.Center().y - (position.y - mHome.y);
    const float wanted = mHome.y + ClearHeight(own, home, room, Obstacles(*parent)) - home;

    const float step = wanted - position.y;
    if (!std::exchange(mSettled, true) || std::abs(step) < kRestDistance) {
        rect.SetAnchoredPosition({position.x, wanted});
        return;
    }
    rect.SetAnchoredPosition({position.x, position.y + step * (1 - std::exp(-kGlideResponse * Time::UnscaledDelta()))});
    FrameDemand::Next();
}

std::vector<KeepClear::Obstacle> KeepClear::Obstacles(const Node& parent) const {
    std::vector<Obstacle> obstacles;
    const std::function<void(Node&)> gather = [&](Node& node) {
        if (!node.IsActiveInHierarchy()) return;
        const bool isPicture = !IsToBeRead(node) && IsPicture(node);
        if (isPicture || IsToBeRead(node)) {
            const Rect shown = ShownRect(node);
            const std::optional<Vec2> min = ScreenSpace::ToLocal(parent, shown.Min());
            const std::optional<Vec2> max = ScreenSpace::ToLocal(parent, shown.Max());
            if (min && max && shown.width > 0 && shown.height > 0 && !SpansTheScreen(shown))
                obstacles.push_back({Rect::FromCorners(glm::min(*min, *max), glm::max(*min, *max)), isPicture});
        }
        for (Node* child : node.Children()) gather(*child);
    };
    for (const Handle<Node>& root : mAvoided) {
        if (root) gather(*root);
        if (!obstacles.empty()) break;
    }
    return obstacles;
}

float KeepClear::ClearHeight(const Rect& own, float home, const Rect& room,
                             const std::vector<Obstacle>& obstacles) const {
    const float half = own.height / 2;
    const float lowest = room.y + mMargin + half;
    const float highest = room.y + room.height - mMargin - half;
    if (lowest > highest) return home;

    // The best place is where it is, or just clear of an obstacle's edge, or against an end of the room.
    std::vector<float> places = {home, lowest, highest};
    for (const Obstacle& obstacle : obstacles) {
        places.push_back(obstacle.rect.y - mGap - half);
        places.push_back(obstacle.rect.y + obstacle.rect.height + mGap + half);
    }
    const auto cost = [&](float middle) {
        const Rect placed{own.x - mGap, middle - half - mGap, own.width + 2 * mGap, own.height + 2 * mGap};
        return std::pair(CoveredAreas(placed, obstacles), std::abs(middle - home));
    };
    float best = std::clamp(home, lowest, highest);
    for (const float place : places) {
        const float middle = std::clamp(place, lowest, highest);
        if (cost(middle) < cost(best)) best = middle;
    }
    return best;
}

}  // namespace Engine
