#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/frame/BatchPlanner.h"

namespace Engine {

class Material;
class Texture;

/// How some geometry is drawn. What it points at must last until the frame ends.
struct Paint {
    /// Null: the material's main texture, or else plain white.
    Texture* texture = nullptr;
    /// Null: the texture times the vertex colour.
    Material* material = nullptr;
    /// Multiplies the vertex colours, so that a fade needs no new geometry.
    Color tint;
    /// In world space. Nothing is drawn outside it.
    std::optional<Rect> clip;
    /// Adds its light to what is behind instead of covering it.
    bool additive = false;
    /// In the geometry's own space: where it hides what is behind it, its texture being opaque there. It counts only
    /// while the geometry stays upright and neither the tint nor a vertex colour lets anything through.
    Rect solid;
};

/// The triangles of one picture, gathered into few draw calls: whatever does not overlap may change places.
/// Clipping cuts the triangles, so it never costs a call. Its memory is reused from frame to frame.
class DrawList {
public:
    /// Ready for the GPU: in clip space, with a premultiplied colour.
    struct Point {
        Vec2 position;
        Color32 color;
        Vec2 uv;
        Vec2 uv1;
        Vec2 uv2;
    };

    struct Batch {
        Texture* texture = nullptr;
        Material* material = nullptr;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        /// Around all its triangles, in clip space.
        Rect bounds;
        /// Plain opaque rectangles only, which cover what is behind them without blending.
        bool opaque = false;
    };

    /// What one Add left in the list: enough to tell whether it draws the same as one of another list.
    struct Trace {
        /// As far as it is shown, in clip space.
        Rect bounds;
        /// Of its points and triangles, which hold its place, colours, clipping and blending.
        uint64_t content = 0;
        Texture* texture = nullptr;
        Material* material = nullptr;
        /// Where it hides everything behind it, in clip space: a plain opaque rectangle, or the solid part of its
        /// paint.
        Rect cover;
    };

    /// Draws over everything added before.
    void Add(const Geometry& geometry, const Mat4& localToWorld, const Paint& paint);

    // For the frame's painter: Clear, then SetView and the drawables for each camera, then Finish.
    void Clear();
    void SetView(const Mat4& worldToClip) { mWorldToClip = worldToClip; }
    void Finish();

    /// What repaints some areas of the picture, area by area.
    struct Parts {
        struct Area {
            size_t firstBatch = 0;
            size_t batchCount = 0;
            /// Its first piece covers all of it, so that what the area held need not be cleared.
            bool covered = false;
        };

        void Clear();

        /// Their indices count from the start of `indices`.
        std::vector<Batch> batches;
        std::vector<uint32_t> indices;
        std::vector<Area> areas;
    };

    /// Of a trace, with what its texture and material hold now: traces with equal signatures draw alike.
    static uint64_t SignatureOf(const Trace& trace);
    /// Whether a piece with that cover hides all that is shown within those bounds, in clip space.
    static bool Hides(const Rect& cover, const Rect& shown);

    /// For each area, in clip space, the batches of only those triangles that lie in it, from the last piece that
    /// covers it all: for repainting a part of the picture.
    void Within(std::span<const Rect> areas, Parts& parts) const;
    /// The pieces that lie in the region, in the order they are drawn, from the last that covers all of it: as
    /// places in the plan. True when one covers it.
    bool PiecesIn(const Rect& region, std::vector<int>& places) const;
    uint64_t SignatureAt(int place) const { return SignatureOf(mTraces[mPlan[place]]); }
    /// Adds an area that those of the pieces that overlap it repaint, and returns its number in the parts.
    size_t AddArea(const Rect& area, std::span<const int> places, bool covered, Parts& parts) const;

    std::span<const Point> Points() const { return mPoints; }
    std::span<const uint32_t> Indices() const { return mIndices; }
    std::span<const Batch> Batches() const { return mBatches; }
    /// In the order of the Adds, which is the order in which they cover each other.
    std::span<const Trace> Traces() const { return mTraces; }

private:
    /// One Add: a run of mPieceIndices.
    struct Piece {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        int kind = 0;
        /// A plain opaque rectangle, drawn without blending.
        bool opaque = false;
    };

    /// Returns their bounds.
    Rect AddPoints(const Geometry& geometry, const Mat4& localToWorld, const Paint& paint);
    void AddWhole(const Geometry& geometry, uint32_t firstPoint);
    void AddClipped(const Geometry& geometry, uint32_t firstPoint, const Rect& clip);
    Rect ToClipSpace(const Rect& world) const;
    int KindOf(const Paint& paint);
    uint64_t ContentOf(uint32_t firstPoint, uint32_t firstIndex) const;
    /// Empty unless the piece just added hides whatever it lies over.
    Rect CoverOf(const Geometry& geometry, const Paint& paint, uint32_t firstPoint) const;
    /// The paint's solid part in clip space and within the clip; empty unless it hides what it lies over.
    Rect SolidOf(const Mat4& localToWorld, const Paint& paint, uint32_t firstPoint, const Rect& clip) const;
    /// Leaves out the pieces that those after them hide, and plans the rest.
    void PlanShownPieces();
    /// Adds a piece's triangles to the last batch, or to a new one when its kind differs or the last is not one of
    /// those from `firstOwn` on.
    void AppendPiece(int number, std::vector<uint32_t>& indices, std::vector<Batch>& batches, size_t firstOwn) const;

    Mat4 mWorldToClip{1};
    std::vector<Point> mPoints;
    std::vector<uint32_t> mPieceIndices;
    std::vector<Piece> mPieces;
    std::vector<Trace> mTraces;
    /// An empty batch for each pair of texture and material in use.
    std::vector<Batch> mKinds;
    BatchPlanner mPlanner;
    std::vector<Batch> mBatches;
    std::vector<uint32_t> mIndices;
    /// The pieces that are drawn, in the order they are drawn in.
    std::vector<int> mPlan;
    std::vector<int> mShownPieces;
    std::vector<Rect> mCovers;
};

}  // namespace Engine
