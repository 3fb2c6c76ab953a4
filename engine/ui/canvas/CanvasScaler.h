#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Makes its node cover the view of its canvas's camera, at the scale at which the reference size fits the screen.
class CanvasScaler : public Component {
public:
    /// 0 fits the reference width to the screen, 1 the height.
    float MatchWidthOrHeight() const { return mMatch; }
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override { Fit(); }
    void OnStart() override { Fit(); }

private:
    void OnLateFrame() override { Fit(); }

    void Fit();

    Vec2 mReferenceSize{1280, 720};
    float mMatch = 1;
};

}  // namespace Engine
