/*
 * Makes tweens for transparency and fill by handing ValueTween a target, an end value, a duration,
 * and a pair of functions that read and write the property. The functions refer to the target
 * without owning it, so they rely on the tween ending with its target.
 */
#include "engine/animation/Tweens.h"
#include "engine/animation/ValueTween.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {
namespace {

template <class Target>
Tween TweenColorsAlpha(Target& target, float to, float seconds) {
    // The colour is read again at each write, so a change of its other channels during the fade is
    // kept.
    return ValueTween::Start(
        target, to, seconds, [&target] { return target.GetColor().a; },
        [&target](float alpha) { target.SetColor(target.GetColor().WithAlpha(alpha)); });
}

}  // namespace

Tween Tweens::Fade(CanvasGroup& group, float alpha, float seconds) {
    return ValueTween::Start(
        group, alpha, seconds, [&group] { return group.Alpha(); }, [&group](float value) { group.SetAlpha(value); });
}

Tween Tweens::Fade(Graphic& graphic, float alpha, float seconds) {
    return TweenColorsAlpha(graphic, alpha, seconds);
}

Tween Tweens::Fade(SpriteRenderer& renderer, float alpha, float seconds) {
    return TweenColorsAlpha(renderer, alpha, seconds);
}

Tween Tweens::Fill(Image& image, float amount, float seconds) {
    return ValueTween::Start(
        image, amount, seconds, [&image] { return image.FillAmount(); },
        [&image](float value) { image.SetFillAmount(value); });
}

}  // namespace Engine
