/*
 * Sorts a UI group by its depth times DepthFactor, so depth 3 gives order 30000. A depth set
 * before the canvas exists is only remembered, and OnStart applies it.
 */
#include "game/shell/KFGroupHelper.h"

#include "engine/scene/Node.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/HitTester.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(KFGroupHelper);

void KFGroupHelper::SetDepth(int depth) {
    m_Depth = depth;
    if (!m_CachedCanvas) return;
    m_CachedCanvas->SetOverrideSorting(true);
    m_CachedCanvas->SetSortingOrder(depth * DepthFactor);
}

void KFGroupHelper::OnCreate() {
    m_CachedCanvas = GetNode().GetOrAddComponent<Canvas>();
    GetNode().GetOrAddComponent<HitTester>();
}

void KFGroupHelper::OnStart() {
    SetDepth(m_Depth);
    GetRect().Stretch();
    GetTransform().SetPosition({Vec2(GetTransform().Position()), 0});
}

}  // namespace KF::Main
