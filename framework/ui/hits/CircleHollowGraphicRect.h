#pragma once

#include "framework/ui/hits/GraphicRect.h"

namespace KF::Main {

/// Catches the pointer everywhere but in a circle.
class CircleHollowGraphicRect : public GraphicRect, public Engine::HitFilter {
public:
    bool AcceptsHit(Engine::Vec2 screenPoint, const Engine::Camera& camera) override;
    void ListFields(Engine::Fields& fields) override;

    /// The node in whose space the circle lies; its own when null.
    Engine::Handle<Engine::Node> CircleParent;
    Engine::Vec2 Center;
    float Radius = 0;
};

}  // namespace KF::Main
