/*
 * Converts between fractions of a track and a part's anchors or a screen point, with the part's
 * parent as the track.
 */
#include "engine/ui/controls/Track.h"

#include "engine/scene/Node.h"
#include "engine/ui/canvas/ScreenSpace.h"

namespace Engine {

void PlaceOnTrack(Node& part, int axis, float from, float to) {
    RectTransform& rect = part.GetRect();
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    // Reversed directions pass the ends in falling order: 1 and 0.7 become anchors 0.7 and 1. The
    // other axis keeps its anchors.
    min[axis] = std::min(from, to);
    max[axis] = std::max(from, to);
    rect.SetAnchors(min, max);
}

std::optional<float> TrackFractionAt(const Node& part, int axis, Vec2 screenPoint) {
    const Node* track = part.Parent();
    const std::optional<Vec2> fraction = track ? ScreenSpace::ToFraction(*track, screenPoint) : std::nullopt;
    return fraction ? std::optional((*fraction)[axis]) : std::nullopt;
}

}  // namespace Engine
