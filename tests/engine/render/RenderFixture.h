/*
 * Lets render tests write assets, paint bitmaps and put sprites in the scene. A test fills a
 * Bitmap and hands it to Show, which wraps it in a texture, a sprite and a new node; after a draw
 * the test compares pixels.
 */
#pragma once

#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "tests/support/DrawingTest.h"

namespace Testing {

/// Its package is the data folder, so that a test can write the assets it needs.
class RenderFixture : public DrawingTest {
protected:
    void Configure(Engine::Environment& environment) override {
        DrawingTest::Configure(environment);
        // The base runs first, so that the data folder copied here is the one it leaves.
        environment.packageRoot = environment.dataRoot;
    }

    static void WriteResource(std::string_view name, std::string_view content) {
        Engine::Files::Write(fmt::format("/{}{}", Engine::Assets::kResources, name), content);
    }

    // The far edges are excluded and nothing is clipped: {0, 50, 50, 50} sets columns 0 to 49 of
    // rows 50 to 99.
    static void Fill(Engine::Bitmap& bitmap, const Engine::PixelRect& area, Engine::Color32 color) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) bitmap.Set(x, y, color);
        }
    }

    static Engine::Bitmap Square(Engine::Color32 color, int side = 100) {
        Engine::Bitmap bitmap(side, side);
        Fill(bitmap, {0, 0, side, side}, color);
        return bitmap;
    }

    static Engine::SpriteRenderer& Show(std::shared_ptr<Engine::Sprite> sprite, Engine::Vec3 position = {}) {
        auto& renderer = Engine::Node::Create("Sprite").AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }

    // Each call makes its own texture; to share one between renderers, use the other Show.
    static Engine::SpriteRenderer& Show(Engine::Bitmap pixels, Engine::Vec3 position = {}) {
        return Show(Engine::Sprite::Create(std::make_shared<Engine::Texture>("Test", std::move(pixels))), position);
    }
};

}  // namespace Testing
