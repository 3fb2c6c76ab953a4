#pragma once

#include "engine/render/Bitmap.h"
#include "tests/support/EngineTest.h"

namespace Engine {
void PrintTo(const Color32& color, std::ostream* out);
}

namespace Testing {

constexpr Engine::Color32 kBlack{0, 0, 0};
constexpr Engine::Color32 kWhite{255, 255, 255};
constexpr Engine::Color32 kRed{255, 0, 0};
constexpr Engine::Color32 kGreen{0, 255, 0};
constexpr Engine::Color32 kBlue{0, 0, 255};

/// Allows for the driver's rounding.
::testing::Matcher<Engine::Color32> LooksLike(Engine::Color32 color);

/// An 8x8 JPEG file of the red suits' colour, #D81E34.
std::string RedJpeg();
/// Small files whose headers claim a picture of that size, and what follows is far too short for it: a JPEG of 543
/// bytes and a PNG of about seventy.
std::string JpegClaiming(int width, int height);
std::string PngClaiming(int width, int height);

/// An engine with an offscreen display and a main camera, which shows 100 pixels to a unit on black.
class DrawingTest : public EngineTest {
protected:
    void Configure(Engine::Environment& environment) override;
    void Populate() override;

    /// Draws the scene for Pixel to look at.
    void Draw();
    /// In screen pixels from the middle of the picture, with y up.
    Engine::Color32 Pixel(int x, int y) const;

    Engine::Bitmap mPicture;
};

}  // namespace Testing
