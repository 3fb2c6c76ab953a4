/*
 * Captures the screen or one camera into a texture and a PNG file, and offers small helpers for UI
 * scale, particle order and text width. A capture by node waits for the end of the frame, turns
 * the node's rectangle into screen pixels and passes it to the capture by rectangle, which reads
 * the pixels back and saves them unless told not to. Files go to the CacheImage folder under the
 * given name.
 */
#include "engine/core/Device.h"
#include "engine/core/Guarded.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFDebug.h"
#include "framework/core/files/EnginePathExtension.h"
#include "framework/core/files/FileUtils.h"
#include "framework/ui/UIUtils.h"

namespace KF::UIUtils {

using namespace Engine;

namespace {

void SaveScreenShot(const Texture& picture, const std::string& name, std::string_view report) {
    const std::string file = EnginePathExtension::Combine({FileUtils::GetReadWritePath("CacheImage"), name + ".png"});
    Files::Write(file, picture.EncodePng());
    KFDebug::Log(fmt::format("{}{}", report, file), "FFCC00");
}

}  // namespace

// The name is taken by value because the coroutine outlives the caller's string. The handle is
// tested after the wait, since the node may be gone by then; in that case nothing is captured.
Routine CaptureScreenShot(Handle<Node> rectT, std::string name) {
    co_await EndOfFrame();
    if (rectT) CaptureScreenShot(GetScreenCoordinates(*rectT, *GameEntryBase::UICamera), name);
}

std::shared_ptr<Texture> CaptureScreenShot(const Rect& rect, const std::string& name) {
    return CaptureScreenShot(rect, true, name);
}

std::shared_ptr<Texture> CaptureScreenShot(const Rect& rect, bool save, const std::string& name) {
    auto picture = std::make_shared<Texture>(name, Rendering::ReadPixels(rect));
    if (save) SaveScreenShot(*picture, name, "截屏了一张图片: ");
    return picture;
}

std::shared_ptr<Texture> CaptureCamera(Camera& camera, const Rect& rect, const std::string& name) {
    const std::shared_ptr<Texture> target = Texture::MakeRenderTarget(Screen::Width(), Screen::Height());
    camera.SetTargetTexture(target);
    Guarded([&] { camera.Render(); });
    camera.SetTargetTexture(nullptr);

    const glm::ivec2 corner = glm::round(rect.Min());
    const glm::ivec2 size = rect.Size();
    // The rectangle counts y from the bottom, the crop from the top. On a screen 1920 high, a
    // corner at y 100 with a height of 300 starts at row 1920 - 100 - 300 = 1520.
    auto picture = std::make_shared<Texture>(
        name, target->ReadPixels().Crop({corner.x, Screen::Height() - corner.y - size.y, size.x, size.y}));
    SaveScreenShot(*picture, name, "截屏了一张照片: ");
    return picture;
}

Rect GetScreenCoordinates(const Node& uiElement, const Camera& watchCamera) {
    // To a hundredth of a pixel: the way through the world must not cost a capture its last row.
    const auto onScreen = [&](Vec3 world) {
        // Corners at 100 and 399.9999 become 100 and 400, so the height is 300; CaptureCamera's
        // conversion to whole pixels would otherwise cut it to 299.
        return glm::round(Vec2(watchCamera.WorldToScreenPoint(world)) * 100.0f) / 100.0f;
    };
    const std::array<Vec3, 4> corners = uiElement.GetRect().WorldCorners();
    return Rect::FromCorners(onScreen(corners[0]), onScreen(corners[2]));
}

// Grows with tall screens but never falls below 1: a height of 2400 gives 1.25, while 1280 gives 1
// and not 0.67.
float GetHeightScale() {
    constexpr float kReferenceHeight = 1920;
    return std::max(static_cast<float>(Screen::Height()) / kReferenceHeight, 1.0f);
}

void SetParticleOrder(const Node& transform, const Node& target, int zOrder) {
    const Canvas* canvas = transform.GetComponentInParent<Canvas>();
    SetParticleOrder(target, canvas ? canvas->EffectiveOrder() : 0, zOrder);
}

void SetParticleOrder(const Node& target, int targerOrder, int zOrder) {
    for (auto* particles : target.GetComponentsInChildren<ParticleSystem>(true)) {
        particles->SetSortingOrder(targerOrder + zOrder);
    }
}

// Adds up the advance of each character, so line breaks are measured like the rest unless
// `isSplit` cuts the text at the first one. A null text has width 0.
float GetTextWidth(const Text* text, bool isSplit) {
    if (!text) return 0;
    std::string_view content = text->GetText();
    // Without a line break, find gives npos and substr keeps the whole text.
    if (isSplit) content = content.substr(0, content.find('\n'));
    const std::shared_ptr<Font> font = text->GetFont();
    float width = 0;
    for (size_t next = 0; next < content.size();) width += font->Advance(Utf8::Next(content, next), text->FontSize());
    return width;
}

}  // namespace KF::UIUtils
