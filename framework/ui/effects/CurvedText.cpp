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
    if (curveForText.Keys().empty()) return;
    CurveKey last = curveForText.Keys().back();
    last.time = GetRect().Size().x;
    curveForText.MoveKey(curveForText.Keys().size() - 1, last);
}

}  // namespace KF
