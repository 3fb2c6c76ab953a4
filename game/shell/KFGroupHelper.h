#pragma once

#include "app/ui/UIGroupHelperBase.h"

namespace Engine {
class Canvas;
}

namespace KF::Main {

/// Gives a UI group its own canvas, and a band of sorting orders for its forms.
class KFGroupHelper : public App::UIGroupHelperBase {
public:
    static constexpr int DepthFactor = 10000;

    void SetDepth(int depth) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    int m_Depth = 0;
    Engine::Handle<Engine::Canvas> m_CachedCanvas;
};

}  // namespace KF::Main
