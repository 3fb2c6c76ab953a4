#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/ui/canvas/CanvasItem.h"

namespace Engine {

class Camera;

/// Draws the graphics on and under its node, in tree order. A canvas inside another is drawn as part of that one,
/// unless it overrides the sorting. Disabling it hides its graphics.
class Canvas : public Drawable {
public:
    /// Bits of ExtraChannels.
    static constexpr int kUv1 = 1;
    static constexpr int kUv2 = 2;

    bool OverridesSorting() const { return mOverrideSorting; }
    void SetOverrideSorting(bool overrideSorting);
    /// The order that its graphics are drawn at: its own, or that of the canvas it is part of.
    int EffectiveOrder() const;

    /// The one given to it or to a canvas above it, or else the camera of its layer. May be null.
    Camera* GetCamera() const;

    /// The extra vertex channels that its graphics' materials read. Every vertex has room for both.
    int ExtraChannels() const { return mExtraChannels; }
    void SetExtraChannels(int channels) { mExtraChannels = channels; }

    /// Its enabled graphics, back to front; empty for a canvas that is part of another.
    const std::vector<CanvasItem>& Items();

    void Draw(DrawList& list) override;
    void ListFields(Fields& fields) override;

private:
    friend class CanvasIndex;

    Canvas* Outer() const;

    bool mOverrideSorting = false;
    Handle<Camera> mCamera;
    int mExtraChannels = 0;
    std::vector<CanvasItem> mItems;
};

}  // namespace Engine
