/*
 * Colours a mesh from bottom to top by where each vertex lies between the lowest and the highest
 * one.
 */
#include "framework/ui/effects/Gradient.h"

#include <algorithm>

#include "engine/fields/Fields.h"

namespace KF::Main {

using namespace Engine;

namespace {

Color32 MixBytes(Color32 from, Color32 to, float t) {
    // The cast cuts off the fraction: halfway from 0 to 255 gives 127.
    const auto mix = [t](float a, float b) { return static_cast<uint8_t>(a + (b - a) * t); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace

ENGINE_COMPONENT(Gradient);

void Gradient::ModifyMesh(Geometry& mesh) {
    // Taking the minimum and maximum needs at least one vertex.
    if (mesh.vertices.empty()) return;
    const auto [lowest, highest] =
        std::ranges::minmax(mesh.vertices, {}, [](const Vertex& vertex) { return vertex.position.y; });
    const float height = highest.position.y - lowest.position.y;
    for (Vertex& vertex : mesh.vertices) {
        // A flat mesh takes the top colour, which also avoids a division by zero.
        const float t = height > 0 ? (vertex.position.y - lowest.position.y) / height : 1;
        // The blend replaces the vertex's former colour, alpha included.
        vertex.color = MixBytes(Color32::From(bottomColor), Color32::From(topColor), t);
    }
}

void Gradient::ListFields(Fields& fields) {
    fields("topColor", topColor);
    fields("bottomColor", bottomColor);
}

}  // namespace KF::Main
