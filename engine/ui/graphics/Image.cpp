/*
 * Builds an image's mesh as a plain quad, a sliced sprite or a shape cut to a fill amount, and
 * tests hits against the sprite's alpha. Setters mark the mesh dirty and FillMesh builds it from
 * the sprite shown, the box that Box gives and, for a partial fill, CutToFill. Hit tests read that
 * same mesh, so they follow the aspect, the slicing and the cut. Layout sizes come from the
 * image's own sprite, while drawing and hits use the shown one.
 */
#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <numbers>

#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/graphics/MeshCutter.h"

namespace Engine {
namespace {

/// From the middle towards the side.
Vec2 Outwards(FillOrigin side) {
    switch (side) {
        case FillOrigin::Left: return {-1, 0};
        case FillOrigin::Top: return {0, 1};
        case FillOrigin::Right: return {1, 0};
        default: return {0, -1};
    }
}

Vec2 TurnedBy(Vec2 vector, float turns) {
    // Positive turns run anticlockwise with y up: a quarter turn takes (0, 1) to (-1, 0).
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return vector * std::cos(angle) + Vec2(-vector.y, vector.x) * std::sin(angle);
}

/// The mesh's texture coordinates at a point; none outside its triangles.
std::optional<Vec2> MeshUvAt(const Geometry& mesh, Vec2 point) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        // The two edges from the first corner form a basis, and the weights say how far along each
        // the point lies. Inside the triangle neither is negative and their sum is at most 1.
        const glm::mat2 edges(Vec2(b.position - a.position), Vec2(c.position - a.position));
        // A triangle without area has no inverse.
        if (glm::determinant(edges) == 0) continue;
        const Vec2 weights = glm::inverse(edges) * (point - Vec2(a.position));
        // The small tolerance keeps a point on the edge shared by two triangles from missing both
        // through rounding.
        if (std::min({weights.x, weights.y, 1 - weights.x - weights.y}) < -1e-4f) continue;
        return a.uv + (b.uv - a.uv) * weights.x + (c.uv - a.uv) * weights.y;
    }
    return std::nullopt;
}

}  // namespace

ENGINE_COMPONENT(Image);

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (mSprite == sprite) return;
    mSprite = std::move(sprite);
    PrefetchMainTexture();
    SetMeshDirty();
    SetLayoutDirty();
}

void Image::SetStateSprite(std::shared_ptr<Sprite> sprite) {
    if (mStateSprite == sprite) return;
    mStateSprite = std::move(sprite);
    PrefetchMainTexture();
    // The layout is not marked dirty here, because the preferred size depends on the image's own
    // sprite and not on this one.
    SetMeshDirty();
}

bool Image::IsSliced() const {
    return mType != ImageType::Plain && !mKeepAspect && ShownSprite() && ShownSprite()->IsSliced();
}

Vec2 Image::BorderSize() const {
    // With a zero size the slider's fill has no minimum length and follows its fraction exactly.
    if (!IsSliced()) return {};
    const Borders& slice = ShownSprite()->Slice();
    return Vec2(slice.left + slice.right, slice.top + slice.bottom) * mSliceScale;
}

void Image::SetFillAmount(float amount) {
    // Written as a comparison so that a NaN becomes 0; stored as it is, it would differ from
    // itself and mark the mesh dirty at each call.
    amount = amount > 0 ? std::min(amount, 1.0f) : 0;
    if (std::exchange(mFillAmount, amount) != amount) SetMeshDirty();
}

void Image::SetFill(FillMethod method, FillOrigin origin, bool clockwise) {
    mType = ImageType::Filled;
    mFillMethod = method;
    mFillOrigin = origin;
    mClockwise = clockwise;
    SetMeshDirty();
}

void Image::SetNativeSize() {
    if (!mSprite || !mSprite->GetTexture()) return;
    // The anchors are brought together first, so that the size does not stretch with the parent.
    GetRect().SetAnchorMax(GetRect().AnchorMin());
    GetRect().SetSizeDelta(NativeSize());
}

Vec2 Image::NativeSize() const {
    // Needs a sprite, which both callers check. A sprite with twice the default pixels per unit
    // comes out at half its size.
    return mSprite->Size() * (Sprite::kDefaultPixelsPerUnit / mSprite->PixelsPerUnit());
}

std::optional<float> Image::PreferredSize(int axis) const {
    // A sliced sprite is made to be stretched, so it asks for no size of its own.
    if (!mSprite || IsSliced()) return std::nullopt;
    return NativeSize()[axis];
}

Texture* Image::MainTexture() const {
    return ShownSprite() ? ShownSprite()->GetTexture().get() : nullptr;
}

void Image::ListPictures(std::vector<const Texture*>& pictures) const {
    Graphic::ListPictures(pictures);
    for (const auto& sprite : {mSprite, mStateSprite}) {
        if (sprite) pictures.push_back(sprite->GetTexture().get());
    }
}

bool Image::AcceptsHit(Vec2 screenPoint, const Camera& camera) {
    // Without a threshold or a texture the alpha is not consulted, and the point is accepted.
    if (mAlphaHitThreshold <= 0 || !MainTexture()) return true;
    const std::optional<Vec2> local = ScreenSpace::ToLocal(GetNode(), screenPoint, camera);
    // A point in a part that the fill has cut away, or beside a picture that keeps its aspect,
    // lies in no triangle and misses.
    const std::optional<Vec2> uv = local ? MeshUvAt(Mesh(), *local) : std::nullopt;
    return uv && AlphaAt(*uv) >= mAlphaHitThreshold;
}

float Image::AlphaAt(Vec2 uv) {
    // Pixels are read back when the texture differs from the last one tested, not at each hit.
    // MainTexture must not be null here, which AcceptsHit ensures.
    if (mHitTexture.get() != MainTexture()) {
        mHitPixels = std::make_shared<Bitmap>(MainTexture()->ReadPixels());
        mHitTexture = ShownSprite()->GetTexture();
    }
    const glm::ivec2 size(mHitPixels->width, mHitPixels->height);
    // A coordinate of 1 would land one past the end: at a width of 64 it gives 64, which is
    // clamped to 63.
    const glm::ivec2 pixel = glm::clamp(glm::ivec2(uv * Vec2(size)), glm::ivec2(0), size - 1);
    return mHitPixels->At(pixel.x, pixel.y).ToColor().a;
}

void Image::ListFields(Fields& fields) {
    Graphic::ListFields(fields);
    fields("sprite", mSprite);
    fields("type", mType);
    fields("keepAspect", mKeepAspect);
    fields("nativeSize", mNativeSize);
    fields("sliceScale", mSliceScale);
    fields("fillMethod", mFillMethod);
    fields("fillOrigin", mFillOrigin);
    fields("clockwise", mClockwise);
    fields("fillAmount", mFillAmount);
    fields("alphaHitThreshold", mAlphaHitThreshold);
}

void Image::OnCreate() {
    // The flag is cleared as it is read, so the size is taken over once and later changes to it
    // stand.
    if (std::exchange(mNativeSize, false)) SetNativeSize();
}

Rect Image::Box() const {
    const Rect& rect = GetRect().LocalRect();
    if (!mKeepAspect || !MainTexture()) return rect;
    // The tighter axis decides the scale: a 50 by 50 sprite in a 200 by 100 rectangle has room for
    // 4 and 2, and becomes 100 by 100. The pivot shares out the 100 left over, so 0.5 leaves 50 on
    // either side.
    const Vec2 room = rect.Size() / ShownSprite()->Size();
    const Vec2 size = ShownSprite()->Size() * std::min(room.x, room.y);
    const Vec2 min = rect.Min() + (rect.Size() - size) * GetRect().Pivot();
    return Rect::FromCorners(min, min + size);
}

void Image::FillMesh(Geometry& mesh) {
    mMeshTexture = MainTexture();
    const Rect box = Box();
    const bool filled = mType == ImageType::Filled;
    // The mesh stays empty when there is no area to draw or nothing is filled.
    if (box.width <= 0 || box.height <= 0 || (filled && mFillAmount <= 0)) return;

    const Color32 color = Color32::From(GetColor());
    if (IsSliced()) {
        ShownSprite()->AddSliced(mesh, box, color, mSliceScale);
        // A solid part is reported for unfilled images alone, since a cut could remove some of it.
        if (!filled) SetSolidPart(ShownSprite()->SolidPart(box, true, mSliceScale));
    } else if (ShownSprite()) {
        ShownSprite()->AddQuad(mesh, box, color);
        if (!filled) SetSolidPart(ShownSprite()->SolidPart(box, false));
    } else {
        mesh.AddQuad(box, {0, 1}, {1, 0}, color);
    }
    // A full amount needs no cut, so the whole mesh stays as it was built.
    if (filled && mFillAmount < 1) CutToFill(mesh);
}

void Image::CutToFill(Geometry& mesh) const {
    const Rect box = Box();
    const Vec2 start = Outwards(mFillOrigin);
    auto& cutter = PerRun<MeshCutter>();
    cutter.Begin(mesh);
    if (mFillMethod == FillMethod::Straight) {
        // Keeps the side of one line that faces the origin. From the left, with a width of 100 and
        // an amount of 0.25, the line lies 25 left of the centre and the outer 25 remain.
        cutter.Keep(mesh, {{box.Center() + start * box.Size() * (0.5f - mFillAmount), start}});
        return;
    }
    // A sector is convex only up to half a turn, so it is kept in two halves.
    const float sense = mClockwise ? -1 : 1;
    for (const float from : {0.0f, mFillAmount / 2}) {
        const float to = from + mFillAmount / 2;
        // Each half lies between two lines through the centre whose normals point into it. For
        // half a turn clockwise from the top, the first half has normals to the right and up,
        // which leaves the top right quarter.
        cutter.Keep(mesh, {{box.Center(), TurnedBy(start, sense * (from + 0.25f))},
                           {box.Center(), TurnedBy(start, sense * (to - 0.25f))}});
    }
}

}  // namespace Engine
