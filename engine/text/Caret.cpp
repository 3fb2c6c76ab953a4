/*
 * Draws the caret of a text field: Show() sets the area and the blinking, and FillMesh() turns
 * them into a quad.
 */
#include "engine/text/Caret.h"

namespace Engine {

void Caret::Show(const Rect& area) {
    constexpr float kBlinkSeconds = 0.53f;
    mArea = area;
    mLit = true;
    SetMeshDirty();
    // The old timer goes first, so a selection stays steady and a moved bar is lit for a full
    // period.
    mBlink.Cancel();
    if (area.width > 0) return;
    const auto blink = [this] {
        mLit = !mLit;
        SetMeshDirty();
    };
    mBlink = Timer::Register(this, kBlinkSeconds, blink, {.looped = true, .realTime = true});
}

void Caret::FillMesh(Geometry& mesh) {
    constexpr float kBarWidth = 2;
    constexpr float kSelectionAlpha = 0.3f;
    if (mArea.width > 0) {
        mesh.AddQuad(mArea, {}, {}, Color32::From(GetColor().WithAlpha(kSelectionAlpha)));
    } else if (mLit) {
        // The bar is centred on the area's x: at 100 it covers 99 to 101.
        mesh.AddQuad({mArea.x - kBarWidth / 2, mArea.y, kBarWidth, mArea.height}, {}, {}, Color32::From(GetColor()));
    }
}

}  // namespace Engine
