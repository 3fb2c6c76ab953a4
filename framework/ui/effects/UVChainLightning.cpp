/*
 * Makes a bolt by halving a line again and again and shifting each middle at random. In every
 * frame Collect refills the point list from start to target, and OnFrame adds the final point
 * before handing the list over.
 */
#include "framework/ui/effects/UVChainLightning.h"

#include "engine/core/Random.h"
#include "engine/fields/Fields.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace KF {

using namespace Engine;

namespace {

/// 1024 segments, which is finer than a screen shows.
constexpr int kMostLightningLevels = 10;

}  // namespace

ENGINE_COMPONENT(UVChainLightning);

void UVChainLightning::ListFields(Fields& fields) {
    fields("detail", detail);
    fields("displacement", displacement);
    fields("target", target);
    fields("start", start);
    fields("yOffset", yOffset);
}

void UVChainLightning::OnCreate() {
    _lineRender = GetNode().Require<LineRenderer>();
}

void UVChainLightning::OnFrame() {
    // At a time scale of 0 the last bolt stands still.
    if (Time::Scale() == 0 || !_lineRender) return;
    const Vec3 end = EndAt(target.Get());
    _linePosList.clear();
    Collect(EndAt(start.Get()), end, displacement, detail > 0 ? kMostLightningLevels : 0);
    _linePosList.push_back(end);
    _lineRender->SetPositions(_linePosList);
}

Vec3 UVChainLightning::EndAt(const Node* node) const {
    return node ? node->GetTransform().Position() + Vec3(0, yOffset, 0) : Vec3();
}

// Each piece adds only its start, so a shared middle is listed once. A sway of 15 with a detail of
// 1 is halved to 7.5, 3.75, 1.875 and 0.9375, which makes 16 pieces.
void UVChainLightning::Collect(Vec3 from, Vec3 to, float sway, int levelsLeft) {
    if (sway < detail || levelsLeft == 0) return _linePosList.push_back(from);
    Vec3 middle(Vec2(from + to) / 2.0f, from.z);
    middle.x += Random::Effects().Range(-0.5f, 0.5f) * sway;
    middle.y += Random::Effects().Range(-0.5f, 0.5f) * sway;
    Collect(from, middle, sway / 2, levelsLeft - 1);
    Collect(middle, to, sway / 2, levelsLeft - 1);
}

}  // namespace KF
