#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
}

namespace KF {

/// Gives the line renderer on its node a jagged line between two nodes, anew in every frame. Lengths are world units.
class UVChainLightning : public Engine::Component {
public:
    void ListFields(Engine::Fields& fields) override;

    /// The line is halved, and so is the displacement, until that is below the detail. At 0 or less it is straight.
    float detail = 1;
    float displacement = 15;
    /// A missing end lies at the origin.
    Engine::Handle<Engine::Node> target;
    Engine::Handle<Engine::Node> start;
    float yOffset = 0;

protected:
    void OnCreate() override;

private:
    void OnFrame() override;
    Engine::Vec3 EndAt(const Engine::Node* node) const;
    void Collect(Engine::Vec3 from, Engine::Vec3 to, float sway, int levelsLeft);

    Engine::Handle<Engine::LineRenderer> _lineRender;
    std::vector<Engine::Vec3> _linePosList;
};

}  // namespace KF
