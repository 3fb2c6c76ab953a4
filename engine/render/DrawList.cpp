/*
 * Turns geometry into clip-space points with premultiplied colours, and gathers the pieces into
 * batches. Add appends points and indices and leaves a Piece and a Trace under the same number, so
 * mPieces and mTraces run in step. Finish drops hidden pieces, lets the planner order the rest
 * into mPlan, and builds mIndices and mBatches from that. PiecesIn, SignatureAt, AddArea and
 * Within read mPlan, so they have to come after Finish. Finish appends to what it finds, so a
 * Clear must lie between two of them.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Given as a corner and a size: both axes run from -1 to 1.
constexpr Rect kWholeView{-1, -1, 2, 2};

// The colours are premultiplied by now, so a straight blend gives what the uncut triangle shows at
// that place, up to rounding.
DrawList::Point PointBetween(const DrawList::Point& from, const DrawList::Point& to, float t) {
    return {glm::mix(from.position, to.position, t), Color32::From(Lerp(from.color.ToColor(), to.color.ToColor(), t)),
            glm::mix(from.uv, to.uv, t), glm::mix(from.uv1, to.uv1, t), glm::mix(from.uv2, to.uv2, t)};
}

/// What is left of a triangle as the sides of a rectangle cut it.
struct ClippedTriangle {
    // A cut adds at most one corner to a convex shape, so the four sides of a rectangle leave at
    // most 3 + 4 = 7.
    std::array<DrawList::Point, 8> corners;
    size_t count = 3;

    /// Keeps the part where `direction` times the distance from `limit` is not negative.
    void Cut(int axis, float limit, float direction) {
        // With limit 1 and direction -1, a corner at 1.5 has depth -0.5 and goes, while one at
        // 0.25 has 0.75 and stays.
        const auto depth = [&](const DrawList::Point& point) { return (point.position[axis] - limit) * direction; };
        if (std::all_of(corners.begin(), corners.begin() + count, [&](auto& point) { return depth(point) >= 0; }))
            return;

        // Keep overwrites the corners from the front, so the old ones are read from a copy.
        const ClippedTriangle whole = *this;
        count = 0;
        for (size_t i = 0; i < whole.count; ++i) {
            const DrawList::Point& from = whole.corners[i];
            const DrawList::Point& to = whole.corners[(i + 1) % whole.count];
            const bool inside = depth(from) >= 0;
            if (inside) Keep(from);
            // The edge crosses the limit here: depths 3 and -1 give t = 3 / (3 + 1) = 0.75. One
            // depth is negative and the other is not, so the divisor cannot be zero.
            if (inside != (depth(to) >= 0)) Keep(PointBetween(from, to, depth(from) / (depth(from) - depth(to))));
        }
    }

    void Keep(const DrawList::Point& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

// Shared edges count as enclosed, so a piece that just touches its clip is not cut.
bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

}  // namespace

// The vectors keep their capacity for the next frame. The view stays until SetView; mShownPieces
// and mCovers are emptied by PlanShownPieces.
void DrawList::Clear() {
    mPoints.clear();
    mPieceIndices.clear();
    mPieces.clear();
    mTraces.clear();
    mKinds.clear();
    mPlanner.Clear();
    mPlan.clear();
    mBatches.clear();
    mIndices.clear();
}

// A tint without alpha would premultiply every colour to nothing, additive paint included, so such
// geometry is left out from the start.
void DrawList::Add(const Geometry& geometry, const Mat4& localToWorld, const Paint& paint) {
    if (geometry.IsEmpty() || paint.tint.a <= 0) return;
    const auto firstPoint = static_cast<uint32_t>(mPoints.size());
    const auto firstIndex = static_cast<uint32_t>(mPieceIndices.size());
    const Rect bounds = AddPoints(geometry, localToWorld, paint);
    const Rect clip = paint.clip ? ToClipSpace(*paint.clip).Intersection(kWholeView) : kWholeView;
    const Rect shown = bounds.Intersection(clip);
    // Written as a negation so that a size that is not a number is refused as well. Only points
    // have been added so far, so shortening mPoints undoes everything.
    if (!(shown.width > 0 && shown.height > 0)) {
        mPoints.resize(firstPoint);
        return;
    }

    // A piece without a clip of its own is not cut at the view's edge. With one, the clip has
    // already been narrowed to the view, so the cut takes off both.
    if (paint.clip && !Encloses(clip, bounds)) {
        AddClipped(geometry, firstPoint, clip);
    } else {
        AddWhole(geometry, firstPoint);
    }
    const int kind = KindOf(paint);
    // CoverOf reads the four corners as they were added, uncut, so it is asked only when there is
    // no clip. A cover from SolidOf hides what is behind it too, but its piece is still blended,
    // because the rest of it may let something through.
    Rect cover = paint.clip ? Rect() : CoverOf(geometry, paint, firstPoint);
    const bool opaque = cover.width > 0 && cover.height > 0;
    if (!opaque) cover = SolidOf(localToWorld, paint, firstPoint, clip);
    mPieces.push_back({firstIndex, static_cast<uint32_t>(mPieceIndices.size()) - firstIndex, kind, opaque});
    mTraces.push_back({shown, ContentOf(firstPoint, firstIndex), mKinds[kind].texture, mKinds[kind].material, cover});
}

Rect DrawList::SolidOf(const Mat4& localToWorld, const Paint& paint, uint32_t firstPoint, const Rect& clip) const {
    const Mat4 toClip = mWorldToClip * localToWorld;
    // The test is exact: even a slight turn gives up the cover, since the box around a turned
    // rectangle would claim corners that it does not fill.
    const bool upright = toClip[0][1] == 0 && toClip[1][0] == 0;
    if (!(paint.solid.width > 0 && paint.solid.height > 0) || !upright || paint.material || paint.additive) return {};
    const auto points = std::span(mPoints).subspan(firstPoint);
    // Checked on the finished points, so the tint and the vertex colours are both accounted for.
    if (std::ranges::any_of(points, [](const Point& point) { return point.color.a != 255; })) return {};
    const Vec2 low = toClip * Vec4(paint.solid.Min(), 0, 1);
    const Vec2 high = toClip * Vec4(paint.solid.Max(), 0, 1);
    // A mirrored axis swaps the corners: 0.1 and 0.4 become -0.1 and -0.4, and sorting makes that
    // -0.4 to -0.1.
    const Rect solid = Rect::FromCorners(glm::min(low, high), glm::max(low, high)).Intersection(clip);
    return solid.width > 0 && solid.height > 0 ? solid : Rect();
}

Rect DrawList::CoverOf(const Geometry& geometry, const Paint& paint, uint32_t firstPoint) const {
    Texture* const drawn = paint.texture || !paint.material ? paint.texture : nullptr;
    // Four vertices and six indices are what AddQuad makes. A material rules the cover out, since
    // its shader may draw anything.
    if (paint.material || (drawn && !drawn->IsOpaque()) || geometry.vertices.size() != 4 ||
        geometry.indices.size() != 6)
        return {};
    const auto points = std::span(mPoints).subspan(firstPoint, 4);
    // Additive paint fails here without a test of its own, as AddPoints gave its points alpha 0.
    if (std::ranges::any_of(points, [](const Point& point) { return point.color.a != 255; })) return {};
    // An upright rectangle has two places on each axis, each taken by two corners.
    Vec2 min = points[0].position;
    Vec2 max = points[0].position;
    for (const Point& point : points) {
        min = glm::min(min, point.position);
        max = glm::max(max, point.position);
    }
    const auto isCorner = [&](const Point& point) {
        return (point.position.x == min.x || point.position.x == max.x) &&
               (point.position.y == min.y || point.position.y == max.y);
    };
    // The counts refuse a quad squeezed flat: all four corners then lie at min.x, which makes 4
    // instead of 2.
    const bool upright = std::ranges::all_of(points, isCorner) &&
                         std::ranges::count(points, min.x, [](const Point& p) { return p.position.x; }) == 2 &&
                         std::ranges::count(points, min.y, [](const Point& p) { return p.position.y; }) == 2;
    return upright ? Rect::FromCorners(min, max) : Rect();
}

Rect DrawList::AddPoints(const Geometry& geometry, const Mat4& localToWorld, const Paint& paint) {
    // Only x and y of each column are used, with no division by w, so the view has to be
    // orthographic. Depth is dropped: order alone decides what lies on top.
    const Mat4 toClip = mWorldToClip * localToWorld;
    const Vec2 xAxis = toClip[0];
    const Vec2 yAxis = toClip[1];
    const Vec2 zAxis = toClip[2];
    const Vec2 origin = toClip[3];
    const Color32 tint = Color32::From(paint.tint);
    // The tint goes in before premultiplying: white with a tint alpha of 0.5 becomes (255, 255,
    // 255, 128), then (128, 128, 128, 128). Additive paint sets the last to 0, and premultiplied
    // blending then takes nothing away from what is behind.
    const auto shade = [&](Color32 color) {
        color = (color * tint).Premultiplied();
        if (paint.additive) color.a = 0;
        return color;
    };

    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    Color32 color;
    Color32 shaded = shade(color);
    for (const Vertex& vertex : geometry.vertices) {
        // Neighbouring vertices often share a colour, so the last result is kept and worked out
        // again only when the colour changes.
        if (vertex.color != color) shaded = shade(color = vertex.color);
        const Vec2 position =
            origin + xAxis * vertex.position.x + yAxis * vertex.position.y + zAxis * vertex.position.z;
        min = {std::min(min.x, position.x), std::min(min.y, position.y)};
        max = {std::max(max.x, position.x), std::max(max.y, position.y)};
        mPoints.push_back({position, shaded, vertex.uv, vertex.uv1, vertex.uv2});
    }
    return Rect::FromCorners(min, max);
}

void DrawList::AddWhole(const Geometry& geometry, uint32_t firstPoint) {
    const auto added = mPieceIndices.insert(mPieceIndices.end(), geometry.indices.begin(), geometry.indices.end());
    // Indices count from the geometry's own first vertex: 0 1 2 2 3 0 added at point 100 becomes
    // 100 101 102 102 103 100.
    std::for_each(added, mPieceIndices.end(), [firstPoint](uint32_t& index) { index += firstPoint; });
}

// The cut corners go behind the geometry's own points, which stay in mPoints though this piece's
// indices no longer use them. Triangles do not share corners after the cut.
void DrawList::AddClipped(const Geometry& geometry, uint32_t firstPoint, const Rect& clip) {
    ClippedTriangle triangle;
    for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        triangle.count = 0;
        for (size_t corner = i; corner < i + 3; ++corner) triangle.Keep(mPoints[firstPoint + geometry.indices[corner]]);
        for (int axis = 0; axis < 2; ++axis) {
            triangle.Cut(axis, clip.Min()[axis], 1);
            triangle.Cut(axis, clip.Max()[axis], -1);
        }
        const auto hub = static_cast<uint32_t>(mPoints.size());
        mPoints.insert(mPoints.end(), triangle.corners.begin(), triangle.corners.begin() + triangle.count);
        // A fan round the first corner: five corners give three triangles, and fewer than three
        // corners give none.
        for (uint32_t corner = 2; corner < triangle.count; ++corner) {
            mPieceIndices.insert(mPieceIndices.end(), {hub, hub + corner - 1, hub + corner});
        }
    }
}

Rect DrawList::ToClipSpace(const Rect& world) const {
    const Vec2 first = mWorldToClip * Vec4(world.Min(), 0, 1);
    const Vec2 second = mWorldToClip * Vec4(world.Max(), 0, 1);
    // Sorted again after mapping, so that a view that flips an axis does not yield a negative
    // size.
    return Rect::FromCorners(glm::min(first, second), glm::max(first, second));
}

int DrawList::KindOf(const Paint& paint) {
    // A material's main texture is looked up here, so that a paint that names it and one that
    // leaves it null share a kind and can share a batch.
    Texture* texture = paint.texture || !paint.material ? paint.texture : paint.material->MainTexture().get();
    for (int kind = 0; kind < std::ssize(mKinds); ++kind) {
        if (mKinds[kind].texture == texture && mKinds[kind].material == paint.material) return kind;
    }
    mKinds.push_back({texture, paint.material});
    return static_cast<int>(mKinds.size()) - 1;
}

uint64_t DrawList::ContentOf(uint32_t firstPoint, uint32_t firstIndex) const {
    // The hash reads raw memory, so a point must be whole words and its colour free of padding, or
    // equal points could hash differently.
    static_assert(sizeof(Point) % sizeof(uint32_t) == 0 && std::has_unique_object_representations_v<Color32>);
    uint64_t hash = 0;
    for (auto point = mPoints.begin() + firstPoint; point != mPoints.end(); ++point) {
        std::array<uint32_t, sizeof(Point) / sizeof(uint32_t)> words{};
        std::memcpy(words.data(), &*point, sizeof(Point));
        // Two words go into each step. Five-field points of 36 bytes make nine words: four pairs,
        // and the last one alone.
        for (size_t i = 0; i + 1 < words.size(); i += 2) hash = MixHash(hash, uint64_t{words[i]} << 32 | words[i + 1]);
        if (words.size() % 2 != 0) hash = MixHash(hash, words.back());
    }
    for (auto index = mPieceIndices.begin() + firstIndex; index != mPieceIndices.end(); ++index) {
        // Taken relative to the piece's first point, so that the same piece hashes alike wherever
        // it stands in the list.
        hash = MixHash(hash, *index - firstPoint);
    }
    return hash;
}

void DrawList::Parts::Clear() {
    batches.clear();
    indices.clear();
    areas.clear();
}

bool DrawList::Hides(const Rect& cover, const Rect& shown) {
    // Far less than a pixel, so that a cover that ends at the view's edge still covers its last pixels.
    constexpr float kNearEdge = 1e-4f;
    // Most kinds of piece leave an empty cover, which must not hide even an empty area at its
    // place.
    if (!(cover.width > 0 && cover.height > 0)) return false;
    for (int axis = 0; axis < 2; ++axis) {
        // A side that reaches the view's edge needs no comparison, as nothing is shown beyond it:
        // a cover up to 0.99995 counts as reaching 1. Sides within the view are compared exactly.
        const bool low = cover.Min()[axis] <= -1 + kNearEdge || shown.Min()[axis] >= cover.Min()[axis];
        const bool high = cover.Max()[axis] >= 1 - kNearEdge || shown.Max()[axis] <= cover.Max()[axis];
        if (!low || !high) return false;
    }
    return true;
}

uint64_t DrawList::SignatureOf(const Trace& trace) {
    // Revisions are read at the time of the call, so a texture changed after the Add changes the
    // signature. Null counts as 0.
    const uint64_t signature = MixHash(trace.content, trace.texture ? trace.texture->ContentRevision() : 0);
    return MixHash(signature, trace.material ? trace.material->ContentRevision() : 0);
}

void DrawList::Within(std::span<const Rect> areas, Parts& parts) const {
    parts.Clear();
    std::vector<int> places;
    for (const Rect& area : areas) {
        const bool covered = PiecesIn(area, places);
        AddArea(area, places, covered, parts);
    }
}

// Searches back from the top: if place 7 of 12 covers the region, only 7 to 11 are tested for
// overlap. Without a cover, the search ends at -1 and the walk starts at 0.
bool DrawList::PiecesIn(const Rect& region, std::vector<int>& places) const {
    places.clear();
    // The planner keeps the order of pieces that overlap, so those after a cover in the plan lie over it.
    int first = static_cast<int>(mPlan.size()) - 1;
    while (first >= 0 && !Hides(mTraces[mPlan[first]].cover, region)) --first;
    const bool covered = first >= 0;
    for (int place = std::max(first, 0); place < std::ssize(mPlan); ++place) {
        if (region.Overlaps(mTraces[mPlan[place]].bounds)) places.push_back(place);
    }
    return covered;
}

size_t DrawList::AddArea(const Rect& area, std::span<const int> places, bool covered, Parts& parts) const {
    Parts::Area& added = parts.areas.emplace_back(Parts::Area{.firstBatch = parts.batches.size(), .covered = covered});
    for (const int place : places) {
        // The places may have been gathered for a larger region, so each is tested against this
        // area again.
        if (area.Overlaps(mTraces[mPlan[place]].bounds))
            AppendPiece(mPlan[place], parts.indices, parts.batches, added.firstBatch);
    }
    added.batchCount = parts.batches.size() - added.firstBatch;
    return parts.areas.size() - 1;
}

// The whole picture is a single run of batches, so a piece may join any last batch, hence the 0.
void DrawList::Finish() {
    PlanShownPieces();
    for (const int number : mPlan) AppendPiece(number, mIndices, mBatches, 0);
}

void DrawList::PlanShownPieces() {
    // Bounds the work to eight tests a piece; covers found after that hide nothing.
    constexpr size_t kMostCovers = 8;
    mShownPieces.clear();
    mCovers.clear();
    // Runs from the top down, because a piece can only be hidden by later ones. Its own cover is
    // added after its test, so it cannot hide itself.
    for (int number = static_cast<int>(mPieces.size()) - 1; number >= 0; --number) {
        const Rect& shown = mTraces[number].bounds;
        if (std::ranges::any_of(mCovers, [&](const Rect& cover) { return Hides(cover, shown); })) continue;
        mShownPieces.push_back(number);
        const Rect& cover = mTraces[number].cover;
        if (cover.width > 0 && cover.height > 0 && mCovers.size() < kMostCovers) mCovers.push_back(cover);
    }
    // Back to the order of the Adds, which the planner must see to keep overlapping pieces in
    // their order.
    std::ranges::reverse(mShownPieces);
    for (const int number : mShownPieces) mPlanner.Add(mTraces[number].bounds, mPieces[number].kind);
    // The planner numbers what it was given: with pieces 0, 2 and 5 shown, its 1 means piece 2.
    for (const int planned : mPlanner.Plan()) mPlan.push_back(mShownPieces[planned]);
}

void DrawList::AppendPiece(int number, std::vector<uint32_t>& indices, std::vector<Batch>& batches,
                           size_t firstOwn) const {
    const Piece& piece = mPieces[number];
    const Rect& bounds = mTraces[number].bounds;
    const bool opaque = piece.opaque;
    // Opaque pieces are kept apart even within a kind, since they are drawn without blending. The
    // size test keeps an area's triangles out of the batch of the area before.
    if (batches.size() <= firstOwn || batches.back().texture != mKinds[piece.kind].texture ||
        batches.back().material != mKinds[piece.kind].material || batches.back().opaque != opaque) {
        Batch& batch = batches.emplace_back(mKinds[piece.kind]);
        batch.firstIndex = static_cast<uint32_t>(indices.size());
        // Starts from the piece's own bounds, as growing an empty rectangle would draw in the
        // origin.
        batch.bounds = bounds;
        batch.opaque = opaque;
    }
    const auto first = mPieceIndices.begin() + piece.firstIndex;
    indices.insert(indices.end(), first, first + piece.indexCount);
    Batch& batch = batches.back();
    batch.indexCount += piece.indexCount;
    batch.bounds =
        Rect::FromCorners(glm::min(batch.bounds.Min(), bounds.Min()), glm::max(batch.bounds.Max(), bounds.Max()));
}

}  // namespace Engine
