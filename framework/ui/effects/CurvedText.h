#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/ui/canvas/Graphic.h"

namespace KF {

/// Lifts the graphic on its node by a curve over the distance from its left edge. The curve's last key is kept at the
/// right edge.
class CurvedText : public Engine::MeshEffect {
public:
    void ModifyMesh(Engine::Geometry& mesh) override;
    void ListFields(Engine::Fields& fields) override;

    Engine::AnimationCurve curveForText = Engine::AnimationCurve::Linear(0, 0, 1, 10);
    float curveMultiplier = 1;

protected:
    void OnEnable() override { FitCurve(); }
    void OnRectChanged() override { FitCurve(); }

private:
    void FitCurve();
};

}  // namespace KF
