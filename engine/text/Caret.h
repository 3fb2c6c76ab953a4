#pragma once

#include "engine/time/Timer.h"
#include "engine/ui/canvas/Graphic.h"

namespace Engine {

/// An input field's blinking bar, or the tint over its selection.
class Caret : public Graphic {
public:
    /// An area without width is the bar, which starts its blinking afresh.
    void Show(const Rect& area);

protected:
    void FillMesh(Geometry& mesh) override;

private:
    Rect mArea;
    bool mLit = true;
    Timer mBlink;
};

}  // namespace Engine
