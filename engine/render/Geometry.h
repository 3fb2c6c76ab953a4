#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// A colour as four bytes, not premultiplied.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    /// Each channel is clamped and rounded.
    static Color32 From(const Color& color);
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr Color32 Premultiplied() const { return {Scale(r, a), Scale(g, a), Scale(b, a), a}; }
    constexpr Color32 operator*(Color32 other) const {
        return {Scale(r, other.r), Scale(g, other.g), Scale(b, other.b), Scale(a, other.a)};
    }
    bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t Scale(unsigned channel, unsigned factor) { return (channel * factor + 127) / 255; }
};

/// Texture coordinates run from (0, 0) at a picture's TOP left to (1, 1) at its bottom right.
struct Vertex {
    Vec3 position;
    Color32 color;
    Vec2 uv;
    /// Extra channels, which only a material's own shader reads.
    Vec2 uv1;
    Vec2 uv2;
};

/// Indexed triangles in a node's own space; either winding is drawn. Clearing keeps the memory.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    bool IsEmpty() const { return indices.empty(); }
    void Clear();

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    /// Corners in order round the quad: bottom left, top left, top right, bottom right.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// `uvBottomLeft` and `uvTopRight` are the texture coordinates at those corners of `rect`.
    void AddQuad(const Rect& rect, Vec2 uvBottomLeft, Vec2 uvTopRight, Color32 color = {});

    /// Replaces the stream's content with three vertices for each triangle.
    void GetTriangleStream(std::vector<Vertex>& stream) const;
    void AddTriangleStream(std::span<const Vertex> stream);
};

}  // namespace Engine
