/*
 * Keeps the mesh of a graphic and rebuilds it lazily: a change only marks it dirty, and Mesh
 * rebuilds it at the next use. Draw calls Mesh before it reads the bounds, the solid part or,
 * through Emit, the mesh itself, because Rebuild sets all of them. Changes that leave the mesh
 * alone, such as the state tint, only touch the picture revision.
 */
#include "engine/ui/canvas/Graphic.h"

#include "engine/fields/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Revision.h"
#include "engine/ui/ComponentSearch.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/layout/LayoutSolver.h"

namespace Engine {
namespace {

Rect BoundsOfMesh(const Geometry& mesh) {
    if (mesh.vertices.empty()) return {};
    Vec2 min = mesh.vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : mesh.vertices) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    return Rect::FromCorners(min, max);
}

}  // namespace

Graphic* MeshEffect::GetGraphic() const {
    return GetNode().GetComponent<Graphic>();
}

void MeshEffect::Refresh() const {
    if (Graphic* graphic = GetGraphic()) graphic->SetMeshDirty();
}

void Graphic::SetColor(const Color& color) {
    if (std::exchange(mColor, color) != color) SetMeshDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    if (mMaterial == material) return;
    mMaterial = std::move(material);
    if (IsActiveAndEnabled()) Revision::TouchPicture();
}

void Graphic::SetStateLook(const Color& tint, bool plain) {
    // The exchange must stay left of the &&, or a disabled graphic would miss its new tint. Draw
    // applies the tint, so the mesh can stay.
    if (std::exchange(mStateTint, tint) != tint && IsActiveAndEnabled()) Revision::TouchPicture();
    if (std::exchange(mPlain, plain) != plain) SetMeshDirty();
}

Canvas* Graphic::GetCanvas() const {
    // This may be a nested canvas that doesn't sort by itself, while CanvasIndex lists the graphic
    // under one further up.
    return GetNode().GetComponentInParent<Canvas>();
}

void Graphic::SetMeshDirty() {
    mMeshDirty = true;
    if (IsActiveAndEnabled()) Revision::TouchPicture();
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) LayoutSolver::MarkDirty(GetNode());
}

const Geometry& Graphic::Mesh() {
    if (mMeshDirty || IsMeshOutdated()) Rebuild();
    return mMesh;
}

void Graphic::Rebuild() {
    mMesh.Clear();
    mSolid = {};
    Guarded([&] { FillMesh(mMesh); });
    // An effect may move or remove vertices, so the solid part that FillMesh gave may no longer
    // hold.
    if (GetNode().GetComponent<MeshEffect>()) mSolid = {};
    Send(&GetNode(), &MeshEffect::ModifyMesh, mMesh);
    mMeshBounds = BoundsOfMesh(mMesh);
    // Cleared last, so a SetMeshDirty from FillMesh or an effect doesn't lead to another rebuild.
    mMeshDirty = false;
}

void Graphic::Draw(DrawList& list, Paint paint) {
    paint.tint = paint.tint * mStateTint;
    // The alpha tests come first, so an invisible graphic doesn't rebuild its mesh.
    if (paint.tint.a <= 0 || mColor.a <= 0 || Mesh().IsEmpty()) return;
    if (paint.clip && !paint.clip->Overlaps(ScreenSpace::WorldBounds(GetNode(), mMeshBounds))) return;
    paint.texture = MainTexture();
    paint.material = mMaterial.get();
    paint.solid = mSolid;
    Emit(list, paint);
}

void Graphic::Emit(DrawList& list, const Paint& paint) {
    list.Add(mMesh, GetTransform().LocalToWorld(), paint);
}

bool Graphic::IsHitAt(Vec2 screenPoint, const Camera& camera) {
    const std::optional<Vec2> local = ScreenSpace::ToLocal(GetNode(), screenPoint, camera);
    const Rect& rect = GetRect().LocalRect();
    // Padding is in the node's own units: 10 around a rectangle from 0 to 100 accepts -10 to 110,
    // and filters are asked about that margin too.
    if (!local || !Rect::FromCorners(rect.Min() - mHitPadding, rect.Max() + mHitPadding).Contains(*local)) return false;

    bool accepted = true;
    ForEachEnabled<HitFilter>(
        GetNode(), [&](HitFilter& filter) { accepted = accepted && filter.AcceptsHit(screenPoint, camera); });
    return accepted;
}

void Graphic::ListFields(Fields& fields) {
    fields("color", mColor);
    fields("material", mMaterial);
    fields("hitTarget", mHitTarget);
    fields("hitPadding", mHitPadding);
}

void Graphic::ListPictures(std::vector<const Texture*>& pictures) const {
    // Null for a graphic without a main texture, so the list may hold nulls.
    pictures.push_back(MainTexture());
    if (!mMaterial) return;
    for (const auto& [name, texture] : mMaterial->Textures()) pictures.push_back(texture.get());
}

void Graphic::PrefetchMainTexture() const {
    if (Texture* texture = IsActiveAndEnabled() ? MainTexture() : nullptr) texture->Prefetch();
}

void Graphic::OnEnable() {
    PrefetchMainTexture();
    SetMeshDirty();
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    // Not through SetLayoutDirty, which does nothing for a graphic that isn't enabled.
    LayoutSolver::MarkDirty(GetNode());
}

void Graphic::OnRectChanged() {
    SetMeshDirty();
}

}  // namespace Engine
