/*
 * Mirrors a graphic's vertices about the middle of its rectangle, in x, y or both, whenever its
 * mesh is modified.
 */
#include "framework/ui/effects/Flip.h"

#include "engine/fields/Fields.h"
#include "engine/scene/RectTransform.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(Flip);

void Flip::SetFlipType(EFlipType type) {
    m_FlipType = type;
    Refresh();
}

void Flip::ApplyFlip(std::span<Vertex> vertices, Vec2 pivot) const {
    const bool both = m_FlipType == EFlipType::HorizontalAndVertical;
    for (Vertex& vertex : vertices) {
        // Reflection keeps the distance to the pivot: with a pivot at 50, an x of 20 goes to 80.
        if (both || m_FlipType == EFlipType::Horizontal) vertex.position.x = 2 * pivot.x - vertex.position.x;
        if (both || m_FlipType == EFlipType::Vertical) vertex.position.y = 2 * pivot.y - vertex.position.y;
    }
}

void Flip::ModifyMesh(Geometry& mesh) {
    ApplyFlip(mesh.vertices, GetRect().LocalRect().Center());
}

void Flip::ListFields(Fields& fields) {
    fields("m_FlipType", m_FlipType);
}

}  // namespace KF
