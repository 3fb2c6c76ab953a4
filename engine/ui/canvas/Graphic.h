#pragma once

#include <memory>

#include "engine/render/Geometry.h"
#include "engine/render/PictureUser.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Canvas;
class DrawList;
class Graphic;
class Material;
class Texture;
struct Paint;

/// Rewrites the mesh of the graphic on its node each time that is rebuilt. Several run in their order on the node.
/// One that changes its mind calls Refresh.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Geometry& mesh) = 0;

    /// Null when the node has none.
    Graphic* GetGraphic() const;
    void Refresh() const;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
};

/// Narrows where the graphic on its node is hit. The graphic may be a filter itself.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    /// Asked only for points inside the node's rectangle.
    virtual bool AcceptsHit(Vec2 screenPoint, const Camera& camera) = 0;
};

/// Something that a canvas draws in its node's rectangle, and that the pointer may hit there.
class Graphic : public Component, public PictureUser {
public:
    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color);
    float Alpha() const { return mColor.a; }
    void SetAlpha(float alpha) { SetColor(mColor.WithAlpha(alpha)); }
    /// Null for the default.
    const std::shared_ptr<Material>& GetMaterial() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Material> material);
    bool IsHitTarget() const { return mHitTarget; }
    void SetHitTarget(bool hitTarget) { mHitTarget = hitTarget; }

    /// For the control that it belongs to: a tint over its own colour, and whether to leave out its ornaments.
    void SetStateLook(const Color& tint, bool plain = false);
    const Color& StateTint() const { return mStateTint; }
    bool IsPlain() const { return mPlain; }

    /// The nearest on its node or above it; null when there is none.
    Canvas* GetCanvas() const;

    /// The mesh is rebuilt when it is next needed.
    void SetMeshDirty();
    /// In the node's own space, after the effects.
    const Geometry& Mesh();
    /// Null: plain white.
    virtual Texture* MainTexture() const { return nullptr; }
    void ListPictures(std::vector<const Texture*>& pictures) const override;

    /// For its canvas. The paint brings the clip and the groups' opacity.
    void Draw(DrawList& list, Paint paint);
    /// Inside its rectangle and hit padding, and accepted by every filter.
    bool IsHitAt(Vec2 screenPoint, const Camera& camera);

    void ListFields(Fields& fields) override;

protected:
    /// The mesh is empty when this is called.
    virtual void FillMesh(Geometry& mesh) = 0;
    /// From FillMesh: where the mesh hides what lies behind it, in the node's own space, unless an effect changes it.
    void SetSolidPart(const Rect& solid) { mSolid = solid; }
    /// Asked before each use of the mesh, for what may change without telling the graphic.
    virtual bool IsMeshOutdated() const { return false; }
    /// Adds the mesh to the picture; overridden by a graphic that needs more than one texture.
    virtual void Emit(DrawList& list, const Paint& paint);

    /// For a graphic that is a LayoutSource, when its answers change.
    void SetLayoutDirty();
    /// While it is enabled, starts decoding its main texture, which is about to be drawn.
    void PrefetchMainTexture() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;

private:
    void Rebuild();

    Color mColor;
    std::shared_ptr<Material> mMaterial;
    bool mHitTarget = true;
    float mHitPadding = 0;

    Color mStateTint;
    bool mPlain = false;
    bool mMeshDirty = true;
    Geometry mMesh;
    Rect mMeshBounds;
    Rect mSolid;
};

}  // namespace Engine
