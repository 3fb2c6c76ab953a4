#pragma once

#include "engine/scene/Component.h"

namespace KF {

/// Gives what is on and under its node a sorting order of its own: the graphics with `isUI`, else the renderers.
class UIDepth : public Engine::Component {
public:
    void ListFields(Engine::Fields& fields) override;

    int order = 0;
    bool isUI = true;

protected:
    void OnStart() override;
};

}  // namespace KF
