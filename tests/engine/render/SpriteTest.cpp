/*
 * Checks how sprites, atlases, materials, meshes and textures are read from files, and how sliced
 * sprites and updated textures are drawn. The tests write small assets into the data folder, find
 * them by name and then look at pixels, at computed rectangles or at the error. Some damage is
 * refused as soon as the asset is asked for, while damage inside a picture's data comes to light
 * only when it is drawn.
 */
#include "engine/render/Atlas.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/Mesh.h"
#include "tests/engine/render/RenderFixture.h"

namespace Testing {
namespace {

using namespace Engine;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class SpriteTest : public RenderFixture {
protected:
    /// A white box of 30 by 30 with a red rim of 5, and a blue shadow 10 below it.
    static void WriteAtlas(const std::string& path) {
        Bitmap page(64, 64);
        // Blue and red reach 2 pixels beyond the sprite's rect, which starts at 10, so that
        // sampling at its edge meets the same colour and not clear pixels.
        Fill(page, {8, 8, 34, 44}, kBlue);
        Fill(page, {8, 8, 34, 32}, kRed);
        Fill(page, {15, 15, 20, 20}, kWhite);
        WriteResource(path + ".png", page.EncodePng());
        // The rect is 40 high, and its lowest 10 are overhang, which leaves the box of 30 by 30.
        WriteResource(path + ".atlas", R"({"size": [64, 64], "sprites": {"panel":
            {"rect": [10, 10, 30, 40], "overhang": [0, 0, 0, 10], "slice": [8, 8, 8, 8]}}})");
    }
};

TEST_F(SpriteTest, SlicingKeepsTheBordersAndDrawsTheOverhangOutsideTheBox) {
    WriteAtlas("UI/Kit/Atlas/Kit_Panels");
    SpriteRenderer& panel = Show(Sprite::Find("Kit_Panels/panel"));
    EXPECT_EQ(panel.GetSprite()->Size(), Vec2(30));
    panel.SetSize({4, 2});
    Draw();
    // The box is 400 by 200 pixels and so spans -100 to 99 upwards. The rim stays 5 wide and the
    // shadow 10 high, whatever the size.
    const std::vector<std::pair<int, Color32>> column{{100, kBlack}, {99, kRed},    {95, kRed},
                                                      {94, kWhite},  {-95, kWhite}, {-100, kRed},
                                                      {-101, kBlue}, {-110, kBlue}, {-111, kBlack}};
    for (const auto& [y, color] : column) EXPECT_THAT(Pixel(0, y), LooksLike(color)) << y;
    EXPECT_THAT(Pixel(195, 0), LooksLike(kRed));
    EXPECT_THAT(Pixel(194, 0), LooksLike(kWhite));

    Geometry squeezed;
    // Two borders of 8 do not fit into a width of 8, so each shrinks to 4 and they meet in the
    // middle.
    panel.GetSprite()->AddSliced(squeezed, {0, 0, 8, 100});
    for (const Vertex& vertex : squeezed.vertices) EXPECT_THAT(vertex.position.x, ::testing::AnyOf(0, 4, 8));
    // The box grows from 30 to 60, so the overhang of 10 becomes 20, below the box.
    EXPECT_EQ(panel.GetSprite()->DrawnRect({0, 0, 60, 60}), (Rect{0, -20, 60, 80}));
}

TEST_F(SpriteTest, TheOpaquePartStretchesAsTheSlicesDo) {
    WriteAtlas("UI/Kit/Atlas/Kit_Panels");
    // Replaces only the description just written; the page stays.
    WriteResource("UI/Kit/Atlas/Kit_Panels.atlas", R"({"size": [64, 64], "sprites": {
        "panel": {"rect": [10, 10, 30, 40], "overhang": [0, 0, 0, 10], "slice": [8, 8, 8, 8], "solid": [5, 5, 5, 15]},
        "plain": {"rect": [10, 10, 30, 40]}}})");
    const std::shared_ptr<Sprite> panel = Sprite::Find("Kit_Panels/panel");
    panel->Wait();
    // The rectangles come from scaled floats, so they are compared with a small tolerance.
    const auto isNear = [](const Rect& actual, const Rect& expected) {
        return glm::all(glm::lessThan(glm::abs(Vec4(actual.x, actual.y, actual.width, actual.height) -
                                               Vec4(expected.x, expected.y, expected.width, expected.height)),
                                      Vec4(1e-4f)));
    };
    // Across, 5 of the 8 border pixels; up, 15 of the 18 of the shadow and the border.
    EXPECT_PRED2(isNear, panel->SolidPart({0, 0, 60, 60}, true), (Rect{5, 5, 50, 50}));
    // Borders at half size turn the 5 opaque-free pixels into 2.5.
    EXPECT_PRED2(isNear, panel->SolidPart({0, 0, 60, 60}, true, 0.5f), (Rect{2.5f, 2.5f, 55, 55})) << "half size";
    // Without slices everything doubles: 5 becomes 10, and at the bottom 15 less the overhang of
    // 10 becomes 10 as well.
    EXPECT_PRED2(isNear, panel->SolidPart({0, 0, 60, 60}, false), (Rect{10, 10, 40, 40})) << "stretched whole";
    // An entry that names no solid part yields an empty rectangle, even though its pixels may be
    // opaque.
    EXPECT_EQ(Sprite::Find("Kit_Panels/plain")->SolidPart({0, 0, 60, 60}, true), Rect());
}

TEST_F(SpriteTest, AnAtlasOutsideThePackageIsAskedForAndBoundLater) {
    WriteAtlas("Modules/Extra");
    Atlas::Reply reply;
    Atlas::Requested().Connect(mOwner, [&](const std::string& name, Atlas::Reply answer) {
        EXPECT_EQ(name, "Extra");
        // Kept for later, so that the first draw happens while the sprite still has no atlas.
        reply = std::move(answer);
    });
    Show(Sprite::Find("Extra/panel"));
    Draw();
    EXPECT_EQ(Pixel(0, 0), kBlack);
    // The renderer keeps the sprite it was given: the answer binds that same sprite, and nothing
    // is shown anew.
    reply(Atlas::Read(std::string(Assets::kResources) + "Modules/Extra.atlas"));
    Draw();
    EXPECT_EQ(Pixel(0, 0), kWhite);
}

TEST_F(SpriteTest, MissingAndDamagedFilesAreNamedWithoutDrawing) {
    const std::string png = Square(kRed).EncodePng();
    WriteAtlas("UI/Kit/Atlas/Kit");
    WriteAtlas("UI/Odd/Atlas/Odd");
    // Overwrites the good description from WriteAtlas with a rect of two numbers in place of four.
    WriteResource("UI/Odd/Atlas/Odd.atlas", R"({"sprites": {"a": {"rect": [1, 2]}}})");
    WriteAtlas("UI/Odd/Atlas/Odd_Pages");
    WriteResource("UI/Odd/Atlas/Odd_Pages.atlas", R"({"sprites": {"a": {"rect": [1, 2, 3, 4], "page": "../Kit"}}})");
    // The file begins as a proper picture and lacks only its last 20 bytes.
    WriteResource("Texture/Cut.png", png.substr(0, png.size() - 20));
    WriteResource("Texture/Text.png", "no picture");
    WriteResource("Texture/Torn.png", png);
    // The page is as large as the picture, but a tile 50 wide that starts at 60 on it would end at
    // 110, past its 100.
    WriteResource("Texture/Torn.tiles",
                  R"({"size": [200, 200], "page": [100, 100], "tiles": [[0, 0, 50, 50, 60, 0]]})");
    for (const auto& [name, message] :
         std::vector<std::pair<std::string, std::string>>{{"Kit/nothing", "no sprite 'nothing'"},
                                                          {"Nowhere/a", "'Nowhere/a'"},
                                                          {"plain", "'plain'"},
                                                          {"Odd/a", "Odd.atlas"},
                                                          {"Odd_Pages/a", "no page '../Kit'"},
                                                          {"Texture/Cut", "Cut.png"},
                                                          {"Texture/Text", "Text.png"},
                                                          {"Texture/Torn", "Torn.tiles"}}) {
        EXPECT_THAT([name = name] { Sprite::Find(name); }, ThrowsMessage<AssetError>(HasSubstr(message)));
    }
    WriteResource("Bad.mat", R"({"colors": {"_Tint": "red"}})");
    EXPECT_THAT([] { Material::Find("Bad"); }, ThrowsMessage<AssetError>(HasSubstr("Bad.mat")));
    // There is a single vertex, so index 1 points past the end.
    WriteResource("Bad.mesh", R"({"vertices": [[0, 0, 0, 0, 0]], "indices": [0, 0, 1]})");
    EXPECT_THAT([] { Mesh::Find("Bad"); }, ThrowsMessage<AssetError>(HasSubstr("Bad.mesh")));
    EXPECT_THROW(Texture::Decode("<html>"), AssetError);
}

TEST_F(SpriteTest, ADownloadedJpegIsDecodedAndADamagedOneIsRefused) {
    const std::string jpeg = Testing::RedJpeg();
    const Bitmap picture = Bitmap::Decode(jpeg);
    ASSERT_EQ(picture.width, 8);
    const Color32 middle = picture.At(4, 4);
    // JPEG loses a little, so each channel may be off by 4.
    EXPECT_NEAR(middle.r, 0xD8, 4);
    EXPECT_NEAR(middle.g, 0x1E, 4);
    EXPECT_NEAR(middle.b, 0x34, 4);
    EXPECT_THROW(Bitmap::Decode(jpeg.substr(0, 40)), AssetError);
}

TEST_F(SpriteTest, APictureDamagedInsideIsReportedOnceWhenDrawn) {
    std::string png = Square(kRed).EncodePng();
    // Eight bytes change in the middle while the length, the start and the end stay, so Find
    // accepts the file, unlike Cut.png above.
    png.replace(png.size() / 2, 8, 8, 'x');
    WriteResource("Texture/Rotten.png", png);
    Show(Sprite::Find("Texture/Rotten"));
    Draw();
    ExpectLogged("Rotten.png");
    Draw();
    EXPECT_EQ(Pixel(0, 0), kBlack);
}

TEST_F(SpriteTest, APartOfACoverageTextureCanBeReplacedBetweenDrawsAndReadBack) {
    // Two rows of one pixel, each 2 bytes long: 255 and 128 are coverage, and the 9s are padding
    // that must not reach the texture.
    const std::array<uint8_t, 4> rows{255, 9, 128, 9};
    for (const bool blank : {false, true}) {
        // Both ways of making an empty page must behave alike.
        const auto page = blank ? Texture::MakeBlank("Glyphs", 100, 100, PixelFormat::Alpha)
                                : std::make_shared<Texture>("Glyphs", Bitmap(100, 100, PixelFormat::Alpha));
        SpriteRenderer& glyphs = Show(Sprite::Create(page));
        glyphs.SetColor(kGreen.ToColor());
        page->Update({10, 20, 1, 1}, rows.data(), 2);
        EXPECT_EQ(page->ReadPixels().At(10, 20).a, 255) << blank;
        Draw();
        // Column 50 of rows 49 and 50 is drawn at pixels (0, 0) and (0, -1), in full and at half
        // coverage.
        page->Update({50, 49, 1, 2}, rows.data(), 2);
        page->Update({3, 0, 1, 1}, rows.data(), 2);
        // Partly in the driver's storage and partly not yet.
        const Bitmap given = page->ReadPixels();
        Draw();
        EXPECT_THAT(Pixel(0, 0), LooksLike(kGreen));
        EXPECT_THAT(Pixel(0, -1), LooksLike({0, 128, 0}));
        EXPECT_THAT(Pixel(-47, 49), LooksLike(kGreen));
        EXPECT_THAT(Pixel(-40, 29), LooksLike(kGreen));
        EXPECT_THAT(Pixel(-40, 28), LooksLike(kBlack));
        const Bitmap drawn = page->ReadPixels();
        EXPECT_EQ(drawn.bytes, given.bytes) << blank;
        // Three pixels of 255 and one of 128; a fifth would be padding or a stray write.
        EXPECT_EQ(std::ranges::count_if(drawn.bytes, [](uint8_t coverage) { return coverage != 0; }), 4) << blank;
        // The second row would be row 100 of a page whose last is 99.
        EXPECT_THROW(page->Update({99, 99, 1, 2}, rows.data(), 2), std::out_of_range);
        // Otherwise the first round's glyphs would still show under the second's.
        glyphs.GetNode().Destroy();
    }
}

}  // namespace
}  // namespace Testing
