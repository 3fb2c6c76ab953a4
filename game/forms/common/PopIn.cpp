#include "engine/animation/Tweens.h"
#include "engine/scene/Node.h"

namespace KF::Main {

/// Lets a dialog spring into place each time it appears.
class PopIn : public Engine::Component {
protected:
    void OnEnable() override {
        GetTransform().SetLocalScale(Engine::Vec3(0.9f));
        mTween = Engine::Tweens::Scale(GetNode(), 1, 0.2f).SetEase(Engine::Ease::OutBack).SetRealTime();
    }

    void OnDisable() override { mTween.Kill(); }

private:
    Engine::Tween mTween;
};

ENGINE_COMPONENT(PopIn);

}  // namespace KF::Main
