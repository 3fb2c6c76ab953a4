#pragma once

#include "engine/ui/canvas/Graphic.h"

namespace KF::Main {

/// Colours the graphic on its node from its lowest point to its highest, in place of its own colour.
class Gradient : public Engine::MeshEffect {
public:
    void ModifyMesh(Engine::Geometry& mesh) override;
    void ListFields(Engine::Fields& fields) override;

    Engine::Color topColor = Engine::Color::White();
    Engine::Color bottomColor = Engine::Color::Black();
};

}  // namespace KF::Main
