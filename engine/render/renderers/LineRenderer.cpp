/*
 * Turns a list of world points into a flat band of quads, one for each pair of neighbours, rebuilt
 * at every Draw. The setters skip Revision::TouchPicture when given the value they already hold.
 * Neighbouring quads share the corners that HalfWidthAt works out, so the band stays joined at its
 * bends.
 */
#include "engine/render/renderers/LineRenderer.h"

#include <algorithm>

#include "engine/fields/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Revision.h"

namespace Engine {
namespace {

/// A sharp corner reaches no farther than this many half widths.
constexpr float kMitreLimit = 3;

Vec2 UnitOrZero(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec2();
}

}  // namespace

ENGINE_COMPONENT(LineRenderer);

void LineRenderer::SetPositionCount(int count) {
    if (count == PositionCount()) return;
    // A negative count empties the line.
    mPositions.resize(std::max(count, 0));
    Revision::TouchPicture();
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    // A bad index makes at() throw before anything is changed.
    if (std::exchange(mPositions.at(index), position) != position) Revision::TouchPicture();
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
    SetPositionCount(static_cast<int>(positions.size()));
    for (int i = 0; i < PositionCount(); ++i) SetPosition(i, positions[i]);
}

void LineRenderer::SetWidth(float width) {
    if (std::exchange(mWidth, width) != width) Revision::TouchPicture();
}

void LineRenderer::SetColor(const Color& color) {
    if (std::exchange(mColor, color) != color) Revision::TouchPicture();
}

// Turns the mean direction at the point to the left and lengthens it at bends, so that the band
// keeps its width. For a right angle and a width of 2, straightness is 0.707 and the result is
// 1.41 long.
Vec3 LineRenderer::HalfWidthAt(int index) const {
    // At either end the point is its own neighbour, so that side's direction is zero and the other
    // one decides.
    const Vec2 in = UnitOrZero(mPositions[index] - mPositions[std::max(index - 1, 0)]);
    const Vec2 out = UnitOrZero(mPositions[std::min(index + 1, PositionCount() - 1)] - mPositions[index]);
    // Where the line doubles back, the two directions cancel out and the incoming one is used.
    const Vec2 along = in + out != Vec2() ? UnitOrZero(in + out) : in;
    const float straightness = std::max({glm::dot(along, in), glm::dot(along, out), 1 / kMitreLimit});
    return Vec3(-along.y, along.x, 0) * (mWidth / 2 / straightness);
}

void LineRenderer::Draw(DrawList& list) {
    const auto edge = [this](int index, float side) {
        // Runs only with two points or more, so it never divides by zero. Three points get 0, 0.5
        // and 1, however far apart they lie.
        const float along = static_cast<float>(index) / static_cast<float>(PositionCount() - 1);
        return Vertex{mPositions[index] + HalfWidthAt(index) * side, {}, {along, (1 - side) / 2}};
    };
    mGeometry.Clear();
    for (int i = 1; i < PositionCount(); ++i)
        mGeometry.AddQuad(edge(i - 1, -1), edge(i - 1, 1), edge(i, 1), edge(i, -1));
    // The points are in world space already, hence the identity matrix instead of the node's.
    list.Add(mGeometry, Mat4(1), {.material = FirstMaterial(), .tint = mColor});
}

void LineRenderer::ListFields(Fields& fields) {
    Renderer::ListFields(fields);
    fields("positions", mPositions);
    fields("width", mWidth);
    fields("color", mColor);
}

}  // namespace Engine
