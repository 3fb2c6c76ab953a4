#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "tests/support/DrawingTest.h"

namespace Testing {
namespace {

using namespace Engine;

/// The whole picture that a texture holds in tiles: each tile at its place, and clear between them.
Bitmap Reassemble(const Texture& texture) {
    const Bitmap page = texture.ReadPixels();
    Bitmap whole(static_cast<int>(texture.PictureSize().x), static_cast<int>(texture.PictureSize().y));
    for (const PictureTile& tile : texture.Tiles()) {
        for (int y = 0; y < static_cast<int>(tile.place.height); ++y) {
            for (int x = 0; x < static_cast<int>(tile.place.width); ++x) {
                whole.Set(static_cast<int>(tile.place.x) + x, static_cast<int>(tile.place.y) + y,
                          page.At(static_cast<int>(tile.onPage.x) + x, static_cast<int>(tile.onPage.y) + y));
            }
        }
    }
    return whole;
}

/// In levels of a colour channel.
int MostDifference(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    for (size_t index = 0; index < a.bytes.size(); ++index)
        most = std::max(most, std::abs(a.bytes[index] - b.bytes[index]));
    return most;
}

using TiledPictureTest = DrawingTest;

TEST_F(TiledPictureTest, TheRailInTilesDrawsWhatTheWholePictureDrawsAtOneToOneAndStretched) {
    const std::shared_ptr<Sprite> tiled = Sprite::Find("Texture/Rail_1");
    const Texture& page = *tiled->GetTexture();
    ASSERT_FALSE(page.Tiles().empty());
    EXPECT_EQ(tiled->Size(), Vec2(1280, 720));
    const auto whole = Sprite::Create(std::make_shared<Texture>("Whole", Reassemble(page)));

    Camera::Main()->SetBackground(Color(0.2f, 0.5f, 0.3f));
    auto& rail = Node::Create("Rail").AddComponent<SpriteRenderer>();
    // As the table shows it on a wider screen, and squeezed on both axes by sizes that fit no pixel grid. Stretched,
    // the driver interpolates each quad's coordinates on its own, and may round a level differently; a tile that
    // samples the wrong pixels at its edge is far further off.
    for (const auto& [size, rounding] :
         std::vector<std::pair<Vec2, int>>{{{12.8f, 7.2f}, 0}, {{16, 7.2f}, 1}, {{11.37f, 6.53f}, 1}}) {
        rail.SetSprite(tiled);
        rail.SetSize(size);
        Draw();
        const Bitmap inTiles = mPicture;
        rail.SetSprite(whole);
        rail.SetSize(size);
        Draw();
        EXPECT_LE(MostDifference(inTiles, mPicture), rounding) << size.x << " by " << size.y;
    }
}

}  // namespace
}  // namespace Testing
