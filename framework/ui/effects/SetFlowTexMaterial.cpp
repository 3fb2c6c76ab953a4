/*
 * Runs a light sweep by feeding a material's shader parameters from a routine. OnCreate makes one
 * material for this component alone, and SetShader copies the fields and the sweep clock nowTime
 * into it. OnWaitAnim sets the sweep's length and restarts the routine, so two sweeps never write
 * the same clock. The routine hangs the material on the image for the sweep and takes it off for
 * the rest.
 */
#include "framework/ui/effects/SetFlowTexMaterial.h"

#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Image.h"

namespace KF {

using namespace Engine;

namespace {

constexpr std::string_view kFlowLightShader = "Shaders/FlowLight";

}  // namespace

ENGINE_COMPONENT(SetFlowTexMaterial);

void SetFlowTexMaterial::ListFields(Fields& fields) {
    fields("shader", shader);
    fields("color", color);
    fields("power", power);
    fields("speed", speed);
    fields("largeWidth", largeWidth);
    fields("littleWidth", littleWidth);
    fields("length", length);
    fields("skewRadio", skewRadio);
    fields("moveTime", moveTime);
    fields("restTime", restTime);
}

void SetFlowTexMaterial::OnCreate() {
    image = GetNode().GetComponent<Image>();
    if (!image) return;
    imageMat = std::make_shared<Material>(shader ? shader : Shader::Find(kFlowLightShader));
    image->SetMaterial(nullptr);
}

void SetFlowTexMaterial::OnEnable() {
    SetShader();
    if (moveTime > 0) OnWaitAnim(moveTime);
}

void SetFlowTexMaterial::OnDisable() {
    StopAllRoutines();
    // Stopping the routine in mid-sweep would leave the material on the image. One that other code
    // has set since is kept.
    if (image && image->GetMaterial() == imageMat) image->SetMaterial(nullptr);
}

void SetFlowTexMaterial::OnWaitAnim(float time) {
    StopAllRoutines();
    endMoveTime = time;
    StartRoutine(SlowLight());
}

Routine SetFlowTexMaterial::SlowLight() {
    while (image) {
        image->SetMaterial(imageMat);
        // The slack spares a further frame when the summed deltas end just short of the length by
        // rounding.
        for (nowTime = 0; nowTime + kTimeSlack < endMoveTime;) {
            nowTime += Time::Delta();
            SetShader();
            co_await NextFrame();
        }
        // The image may have gone while the routine waited for a frame.
        if (image) image->SetMaterial(nullptr);
        if (restTime <= 0) break;
        co_await Seconds(restTime);
    }
}

Rect SetFlowTexMaterial::SpriteArea() const {
    if (!image || !image->MainTexture()) return {0, 0, 1, 1};
    // A sprite from (64, 0) to (128, 64) in a 256 by 256 texture gives x 0.25, y 0 and a width and
    // height of 0.25.
    const Rect& rect = image->ShownSprite()->TextureRect();
    const Vec2 size = image->MainTexture()->Size();
    return Rect::FromCorners(rect.Min() / size, rect.Max() / size);
}

void SetFlowTexMaterial::SetShader() {
    // The clamped values are written back to the fields, even when there is no material.
    length = std::clamp(length, 0.0f, 0.5f);
    skewRadio = std::clamp(skewRadio, 0.0f, 1.0f);
    if (!imageMat) return;
    imageMat->SetColor("_FlowlightColor", color);
    imageMat->SetFloat("_Power", power);
    imageMat->SetFloat("_MoveSpeed", speed);
    imageMat->SetFloat("_LargeWidth", largeWidth);
    imageMat->SetFloat("_LittleWidth", littleWidth);
    imageMat->SetFloat("_SkewRadio", skewRadio);
    imageMat->SetFloat("_Lengthlitandlar", length);
    imageMat->SetFloat("_MoveTime", nowTime);
    const Rect area = SpriteArea();
    imageMat->SetFloat("_WidthRate", area.width);
    imageMat->SetFloat("_HeightRate", area.height);
    imageMat->SetFloat("_XOffset", area.x);
    imageMat->SetFloat("_YOffset", area.y);
}

}  // namespace KF
