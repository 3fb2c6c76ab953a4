#pragma once

#include "engine/ui/graphics/Image.h"

namespace Engine {
class PolygonCollider;
}

namespace KF {

/// Draws nothing, and catches the pointer where its rectangle and the polygon collider on its node overlap.
class UIPolygonButton : public Engine::Image {
public:
    /// Null when the node has none.
    Engine::PolygonCollider* Polygon();

    bool AcceptsHit(Engine::Vec2 screenPoint, const Engine::Camera& camera) override;

protected:
    void FillMesh(Engine::Geometry& /*mesh*/) override {}
    bool IsMeshOutdated() const override { return false; }

private:
    Engine::Handle<Engine::PolygonCollider> areaPolygon;
};

}  // namespace KF
