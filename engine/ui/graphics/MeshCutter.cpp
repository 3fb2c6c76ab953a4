/*
 * Clips a triangle mesh against half-planes, one triangle at a time. Begin has to come first,
 * since it takes the triangles out of the mesh; each Keep then appends the pieces that lie inside
 * one convex region, so several calls add up several regions.
 */
#include "engine/ui/graphics/MeshCutter.h"

namespace Engine {

void MeshCutter::Begin(Geometry& mesh) {
    mesh.GetTriangleStream(mTriangles);
    mesh.Clear();
}

void MeshCutter::Keep(Geometry& mesh, std::initializer_list<HalfPlane> region) {
    for (auto first = mTriangles.begin(); first != mTriangles.end(); first += 3) {
        mPolygon.assign(first, first + 3);
        for (const HalfPlane& half : region) CutPolygon(half);
        for (size_t i = 2; i < mPolygon.size(); ++i) mesh.AddTriangle(mPolygon[0], mPolygon[i - 1], mPolygon[i]);
    }
}

void MeshCutter::CutPolygon(const HalfPlane& half) {
    const auto depth = [&](const Vertex& vertex) { return glm::dot(Vec2(vertex.position) - half.point, half.normal); };
    mUncut.swap(mPolygon);
    mPolygon.clear();
    for (size_t i = 0; i < mUncut.size(); ++i) {
        const Vertex& from = mUncut[i];
        const Vertex& to = mUncut[(i + 1) % mUncut.size()];
        if (depth(from) >= 0) mPolygon.push_back(from);
        // A corner exactly on the line was kept above and needs no second point here.
        if (depth(from) * depth(to) >= 0) continue;

        // The signs differ, so the divisor is not zero: depths of 3 and -1 give t = 3 / 4.
        const float t = depth(from) / (depth(from) - depth(to));
        mPolygon.push_back({glm::mix(from.position, to.position, t), from.color, glm::mix(from.uv, to.uv, t)});
    }
}

}  // namespace Engine
