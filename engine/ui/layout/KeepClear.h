#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Moves its node up or down from where its layout put it, to the nearest place where it covers no text, no control
/// and no picture (an image that frames nothing but its caption) under the nodes it is told to keep clear of, within a
/// margin of its parent's edges. Where there is no such place it takes the one that covers least of what is read or
/// pressed, and then of pictures. Each frame it measures them again and glides after them as they move, so that a
/// dialog that springs open under it pushes it aside. What spans the screen's width or height is a backdrop, or a
/// control that catches stray taps, and is passed over.
class KeepClear : public Component {
public:
    /// Front first: it keeps clear of the first of them that shows anything to read, press or look at.
    void SetAvoided(std::vector<Handle<Node>> nodes);

    void ListFields(Fields& fields) override;

    /// In the parent's space.
    struct Obstacle {
        Rect rect;
        bool isPicture = false;
    };

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    std::vector<Obstacle> Obstacles(const Node& parent) const;
    /// The height of its middle, in the parent's space, that covers least and lies nearest to `home`.
    float ClearHeight(const Rect& own, float home, const Rect& room, const std::vector<Obstacle>& obstacles) const;

    std::vector<Handle<Node>> mAvoided;
    /// In canvas units: from the parent's edges, and from what it keeps clear of.
    float mMargin = 16;
    float mGap = 8;
    Vec2 mHome;
    bool mHasHome = false;
    bool mSettled = false;
};

}  // namespace Engine
