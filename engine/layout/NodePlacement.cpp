/*
 * Turns a node's layout attributes into calls on its RectTransform and Transform. ApplyTo settles
 * the anchors first, because a named anchor brings its own pivot and an inset depends on which
 * axes are stretched. Anchor and rotation stay text until then, so a bad one throws when the node
 * is already partly changed.
 */
#include "engine/layout/NodePlacement.h"

#include <algorithm>

#include <fmt/format.h>

namespace Engine {
namespace {

struct NamedAnchor {
    std::string_view name;
    /// Min x and y, then max x and y.
    Vec4 span;
};

// y grows upwards, so 1 is the top. Where min and max differ on an axis, the node stretches along
// it.
const std::array<NamedAnchor, 16> kNamedAnchors{{
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}},
    {"left", {0, 0.5f, 0, 0.5f}},
    {"right", {1, 0.5f, 1, 0.5f}},
    {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},
    {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},
    {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},
    {"stretch-top", {0, 1, 1, 1}},
    {"stretch-bottom", {0, 0, 1, 0}},
    {"stretch-left", {0, 0, 0, 1}},
    {"stretch-right", {1, 0, 1, 1}},
    {"stretch-x", {0, 0.5f, 1, 0.5f}},
    {"stretch-y", {0.5f, 0, 0.5f, 1}},
}};

/// Empty when any word is not a number.
std::vector<float> PlacementNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(text)) {
        const std::optional<float> number = ParseNumber<float>(word);
        // Callers check the count, so one bad word, "nan" included, fails the whole text.
        if (!number || !std::isfinite(*number)) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

void ApplyAnchor(RectTransform& rect, std::string_view anchor) {
    if (const auto named = std::ranges::find(kNamedAnchors, anchor, &NamedAnchor::name); named != kNamedAnchors.end()) {
        rect.SetAnchors({named->span.x, named->span.y}, {named->span.z, named->span.w});
        // The middle of the span: "stretch-top" gets the pivot (0.5, 1). Numeric anchors leave the
        // pivot alone.
        rect.SetPivot((rect.AnchorMin() + rect.AnchorMax()) / 2.0f);
        return;
    }
    const std::vector<float> n = PlacementNumbers(anchor);
    if (n.size() != 2 && n.size() != 4) throw FieldError(fmt::format("anchor: '{}' is not an anchor", anchor));
    // Two numbers serve as both corners, since n[size - 2] is then n[0]; four give min, then max.
    rect.SetAnchors({n[0], n[1]}, {n[n.size() - 2], n.back()});
}

// Replaces the offsets on stretched axes only; the others keep what the size gave them. On
// "stretch", an inset of 10 20 30 40 gives a minimum of (10, 40) and a maximum of (-30, -20).
void ApplyInset(RectTransform& rect, Vec4 inset) {
    const glm::bvec2 stretched = glm::notEqual(rect.AnchorMin(), rect.AnchorMax());
    rect.SetOffsets(glm::mix(rect.OffsetMin(), Vec2(inset.x, inset.w), stretched),
                    glm::mix(rect.OffsetMax(), -Vec2(inset.z, inset.y), stretched));
}

Vec3 RotationAngles(std::string_view rotation) {
    const std::vector<float> n = PlacementNumbers(rotation);
    if (n.size() != 1 && n.size() != 3) throw FieldError(fmt::format("rotation: '{}' is not 1 or 3 numbers", rotation));
    return n.size() == 1 ? Vec3(0, 0, n[0]) : Vec3(n[0], n[1], n[2]);
}

}  // namespace

void NodePlacement::ListFields(Fields& fields) {
    fields("name", name);
    fields("anchor", anchor);
    fields("pivot", pivot);
    fields("pos", pos);
    fields("size", size);
    fields("inset", inset);
    fields("scale", scale);
    fields("rotation", rotation);
    fields("active", active);
    fields("layer", layer);
}

void NodePlacement::ApplyTo(Node& node) const {
    node.SetName(name);
    node.SetActive(active);
    if (layer) node.SetLayer(*layer);

    RectTransform& rect = node.GetRect();
    Transform& transform = node.GetTransform();
    ApplyAnchor(rect, anchor);
    // After ApplyAnchor, which would overwrite it for a named anchor.
    if (pivot) rect.SetPivot(*pivot);
    // Passes 0 for x and y, so it has to come before SetAnchoredPosition.
    transform.SetLocalPosition({0, 0, pos.z});
    rect.SetAnchoredPosition(pos);
    rect.SetSizeDelta(size);
    if (inset) ApplyInset(rect, *inset);
    transform.SetLocalScale(scale);
    if (!rotation.empty()) transform.SetLocalEulerAngles(RotationAngles(rotation));
}

}  // namespace Engine
