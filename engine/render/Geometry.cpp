/*
 * Appends shapes as vertices and the indices that point at them, each counted from the vertices
 * already there, so one geometry can hold many shapes.
 */
#include "engine/render/Geometry.h"

#include <algorithm>

namespace Engine {

Color32 Color32::From(const Color& color) {
    const auto toByte = [](float channel) {
        // NaN fails the comparison and becomes 0. Adding 0.5 rounds: 0.5 gives 128.
        return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
}

void Geometry::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Both triangles share the diagonal from a to c. After four earlier vertices the indices are 4
    // 5 6 6 7 4.
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Geometry::AddQuad(const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, Color32 color) {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    AddQuad({{min, 0}, color, uvBottomLeft}, {{min.x, max.y, 0}, color, {uvBottomLeft.x, uvTopRight.y}},
            {{max, 0}, color, uvTopRight}, {{max.x, min.y, 0}, color, {uvTopRight.x, uvBottomLeft.y}});
}

void Geometry::GetTriangleStream(std::vector<Vertex>& stream) const {
    stream.clear();
    for (const uint32_t index : indices) stream.push_back(vertices[index]);
}

// One or two vertices left over are ignored. The stream must not view this geometry's own
// vertices, which may move as it grows.
void Geometry::AddTriangleStream(std::span<const Vertex> stream) {
    for (size_t i = 0; i + 2 < stream.size(); i += 3) AddTriangle(stream[i], stream[i + 1], stream[i + 2]);
}

}  // namespace Engine
