#pragma once

#include "framework/ui/hits/GraphicRect.h"

namespace KF {

/// Catches the pointer everywhere but over another node's rectangle, while that node is active.
class RectHollowGraphicRect : public GraphicRect, public Engine::HitFilter {
public:
    bool AcceptsHit(Engine::Vec2 screenPoint, const Engine::Camera& camera) override;
    void ListFields(Engine::Fields& fields) override;

    Engine::Handle<Engine::Node> Hollow;
};

}  // namespace KF
