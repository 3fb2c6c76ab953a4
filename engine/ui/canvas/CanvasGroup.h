#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades everything on and under its node, and may keep the pointer from it. Groups inside groups add up.
class CanvasGroup : public Component {
public:
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha);
    /// While it is off, the controls under it are disabled.
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    /// While it is off, the pointer passes through to what lies behind.
    void SetBlocksHits(bool blocksHits) { mBlocksHits = blocksHits; }

    /// With the groups around it; for the groups of a canvas's items.
    float CombinedAlpha() const { return mOuter ? mAlpha * mOuter->CombinedAlpha() : mAlpha; }
    bool CombinedBlocksHits() const { return mBlocksHits && (!mOuter || mOuter->CombinedBlocksHits()); }

    void ListFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasIndex;

    void RefreshControls() const;

    float mAlpha = 1;
    bool mInteractable = true;
    bool mBlocksHits = true;
    const CanvasGroup* mOuter = nullptr;
};

}  // namespace Engine
