#include "framework/ui/effects/CurvedText.h"

#include "engine/fields/Fields.h"
#include "engine/scene/RectTransform.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(CurvedText);

void CurvedText::ModifyMesh(Geometry& mesh) {
    const float left = GetRect().LocalRect().x;
    for (Vertex& vertex : mesh.vertices) {
        vertex.position.y += curveForText.Evaluate(vertex.position.x - left) * curveMultiplier;
    }
}

void CurvedText::ListFields(Fields& fields) {
    fields("curveForText", curveForText);
    fields("curveMultiplier", curveMultiplier);
}

void CurvedText::FitCurve() {
    Refresh();
    std::vector<CurveKey> keys = curveForText.Keys();
    const float width = GetRect().Size().x;
    if (keys.size() < 2) return;
    CurveKey& last = keys.back();
    CurveKey& before = keys[keys.size() - 2];
    if (width > before.time && last.time > before.time) {
        // The slopes stretch with the segment; kept as they are, they would swing it far beyond its keys.
        const float squeeze = (last.time - before.time) / (width - before.time);
        before.outTangent *= squeeze;
        last.inTangent *= squeeze;
    }
    // A rectangle that has no width yet would put the keys out of order for good.
    if (width > 0) last.time = width;
    curveForText = AnimationCurve(std::move(keys));
}

}  // namespace KF
