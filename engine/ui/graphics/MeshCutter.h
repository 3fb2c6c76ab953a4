#pragma once

#include <vector>

#include "engine/render/Geometry.h"

namespace Engine {

/// The side of a straight line that the normal points to.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;
};

/// Keeps convex pieces of a mesh. Its memory is reused from one mesh to the next.
class MeshCutter {
public:
    /// Takes the mesh's triangles and leaves it empty, to be given the pieces.
    void Begin(Geometry& mesh);
    /// Adds to the mesh what lay inside all the half-planes.
    void Keep(Geometry& mesh, std::initializer_list<HalfPlane> region);

private:
    void CutPolygon(const HalfPlane& half);

    std::vector<Vertex> mTriangles;
    std::vector<Vertex> mPolygon;
    std::vector<Vertex> mUncut;
};

}  // namespace Engine
