#pragma once

#include "engine/animation/Ease.h"

namespace Engine {
class Fields;
class Node;
}  // namespace Engine

namespace KF {

/// The settings of a form's opening animation. A subclass would play them; this one only logs.
class SimpleTweenAnimation {
public:
    virtual ~SimpleTweenAnimation() = default;

    virtual void Init() {}
    virtual void Open(Engine::Node& tran);
    virtual void Close() {}

    void ListFields(Engine::Fields& fields);

    float time = 0.5f;
    Engine::Ease ease = Engine::Ease::OutBack;
};

}  // namespace KF
