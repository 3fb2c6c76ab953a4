/*
 * Bakes small SVG sources and checks the resulting pages and layout files, mostly pixel by pixel
 * and at both densities. Picture decodes a baked file, and IsNear or ShowsAlike decides whether a
 * pixel is close enough to the expected one. Layout files give positions in single-density pixels,
 * so the tests multiply by the density before they read a page. Some tests bake several times in
 * one folder, where the outcome of a later bake depends on what the earlier one left. Two tests
 * call the PNG functions directly, without a bake.
 */
#include <array>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include "tests/tools/BakeFixture.h"
#include "tools/bake/art/Png.h"

namespace Bake {
namespace {

using Rgba = std::array<int, 4>;
using Json = nlohmann::json;

/// Read back by a decoder that shares nothing with our encoder.
class Picture {
public:
    // The last argument makes stb give four channels whatever the file holds, which At relies on.
    explicit Picture(const Path& file)
        : mPixels(stbi_load(file.c_str(), &mWidth, &mHeight, nullptr, 4), stbi_image_free) {
        if (!mPixels) throw std::runtime_error("cannot decode " + file.string());
    }

    // Red, green, blue, alpha, not premultiplied. The position is not checked, so it must lie
    // within the picture.
    Rgba At(int x, int y) const {
        const stbi_uc* pixel = mPixels.get() + std::ptrdiff_t{4} * (y * mWidth + x);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

private:
    // The sizes must stay above mPixels: members are initialised in this order, and stbi_load
    // fills the sizes while mPixels is initialised. Below it, their zeros would overwrite what was
    // read.
    int mWidth = 0;
    int mHeight = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> mPixels;
};

/// The encoder may stray by one level, or more in the colour of a faint pixel, but not from clear or opaque.
bool IsNear(const Rgba& actual, const Rgba& expected) {
    // The expected alpha sets the tolerance, so the order of the arguments matters.
    const int alpha = expected[3];
    const auto isColourNear = [&](size_t channel) {
        // One level of premultiplied colour grows to 255 / alpha levels once the alpha is divided
        // out: 1 for an opaque pixel, 5 for alpha 51. A clear pixel has no such quotient and gets
        // 16, so its colour still counts.
        return std::abs(actual[channel] - expected[channel]) <= (alpha == 0 ? 16 : 255 / alpha);
    };
    // An expected 255 does not accept 254, nor an expected 0 a 1.
    const int alphaTolerance = alpha == 0 || alpha == 255 ? 0 : 1;
    return isColourNear(0) && isColourNear(1) && isColourNear(2) && std::abs(actual[3] - alpha) <= alphaTolerance;
}

using BakeArt = BakeFixture;

TEST_F(BakeArt, EachMemberOfAFamilyFillsItsRectangleAndMarginAtBothDensities) {
    // A template: the table beside it gives one sprite per row, and its columns fill in the names
    // in double braces.
    Write("art/atlases/Game_Card/chip.svg",
          Svg("width='{{width}}' height='7'", "<rect width='100%' height='7' fill='{{ink}}'/>"));
    Write("art/atlases/Game_Card/chip.tsv", "sprite\twidth\tink\nred\t5\t#f00\nblue\t9\t#00f\n");
    RunBake();

    const Json atlas = Json::parse(ReadFile(Baked("UI/Game/Atlas/Game_Card.atlas")));
    for (const auto& [density, file] : {std::pair{1, "Game_Card.png"}, {2, "Game_Card@2x.png"}}) {
        const Picture page(Baked("UI/Game/Atlas") / file);
        // The layout gives one size, and the double-density page must be exactly twice that.
        ASSERT_EQ(Json({page.Width() / density, page.Height() / density}), atlas["size"]);
        for (const auto& [name, colour] : {std::pair{"red", Rgba{255, 0, 0, 255}}, {"blue", Rgba{0, 0, 255, 255}}}) {
            const auto [left, top, width, height] = atlas["sprites"][name]["rect"].get<std::array<int, 4>>();
            // One layout pixel beyond the rectangle on each side. At density 2 a sprite at left 10
            // with width 5 is read from x 18 up to 31. The margin must have the sprite's colour,
            // or smoothing at the edge would mix in something else.
            for (int y = (top - 1) * density; y < (top + height + 1) * density; ++y) {
                for (int x = (left - 1) * density; x < (left + width + 1) * density; ++x) {
                    ASSERT_PRED2(IsNear, page.At(x, y), colour) << file << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(BakeArt, SpritesOnPagesOfTheirOwnKeepThePixelsThatTheyHaveOnOnePage) {
    // Faint gradients, whose encoding depends on what lies beside them on the page.
    const auto writeFamily = [&](const std::string& page) {
        // Writes the same drawing each time; only the page attribute differs between the two
        // bakes.
        Write(
            "art/atlases/Game_Card/chip.svg",
            Svg("width='30' height='20' data-overhang='3'" + page,
                "<linearGradient id='fade'><stop stop-color='{{ink}}'/><stop offset='1' stop-color='#fff' "
                "stop-opacity='.05'/></linearGradient><rect x='-3' y='-3' width='36' height='26' fill='url(#fade)'/>"));
    };
    Write("art/atlases/Game_Card/chip.tsv", "sprite\tink\nred\t#f00\nteal\t#0a8\nplum\t#728\n");
    // A sprite outside the family, which stays on the shared page in both bakes.
    Write("art/atlases/Game_Card/shade.svg",
          Svg("width='12' height='12'", "<rect width='12' height='12' opacity='.2'/>"));
    const auto spritePixels = [&](const Json& atlas, int density) {
        std::map<std::string, std::vector<Rgba>> sprites;
        for (const auto& [name, entry] : atlas["sprites"].items()) {
            const std::string page = entry.value("page", "");
            const Picture picture(Baked("UI/Game/Atlas") / ("Game_Card" + (page.empty() ? "" : "-" + page) +
                                                            (density == 1 ? ".png" : "@2x.png")));
            const auto [left, top, width, height] = entry["rect"].get<std::array<int, 4>>();
            for (int y = (top - 2) * density; y < (top + height + 2) * density; ++y) {
                for (int x = (left - 2) * density; x < (left + width + 2) * density; ++x) {
                    sprites[name].push_back(picture.At(x, y));
                }
            }
        }
        return sprites;
    };
    writeFamily("");
    RunBake();
    const Json onePage = Json::parse(ReadFile(Baked("UI/Game/Atlas/Game_Card.atlas")));
    // Must be read now, as the next bake replaces the shared page.
    const auto before = std::pair(spritePixels(onePage, 1), spritePixels(onePage, 2));

    writeFamily(" data-page='{{sprite}}'");
    RunBake();
    const Json onPages = Json::parse(ReadFile(Baked("UI/Game/Atlas/Game_Card.atlas")));
    EXPECT_EQ(onPages["sprites"]["teal"]["page"], "teal");
    EXPECT_FALSE(onPages["sprites"]["shade"].contains("page"));
    // The width is 30 with an overhang of 3 and a margin of 2 on each side: 30 + 6 + 4 = 40. The
    // height is 20 + 6 + 4 = 30.
    EXPECT_EQ(onPages["pages"]["teal"], Json({40, 30}));
    // The shade has no overhang: 12 + 4 = 16.
    EXPECT_EQ(onPages["size"], Json({16, 16})) << "the shared page holds only the shade";
    EXPECT_EQ(Picture(Baked("UI/Game/Atlas/Game_Card-plum@2x.png")).Width(), 80);
    // Compared exactly and not with IsNear: moving a sprite to another page may not change a
    // single level, even in its margin.
    EXPECT_TRUE(std::pair(spritePixels(onPages, 1), spritePixels(onPages, 2)) == before);
}

TEST_F(BakeArt, OverhangIsDrawnWithStraightAlphaAndNoDarkRim) {
    // The overhang goes left, top, right, bottom. The rect fills just the two outermost columns of
    // the left overhang.
    Write("art/atlases/Home/glow.svg", Svg("width='10' height='8' data-overhang='4 1 2 3' data-slice='2'",
                                           "<rect x='-4' width='2' height='8' fill='#ff0' fill-opacity='0.2'/>"));
    RunBake();

    const Json sprite = Json::parse(ReadFile(Baked("UI/Home/Atlas/Home.atlas")))["sprites"]["glow"];
    EXPECT_EQ(sprite["overhang"], Json({4, 1, 2, 3}));
    // A single number stands for all four borders.
    EXPECT_EQ(sprite["slice"], Json({2, 2, 2, 2}));
    const auto [left, top, width, height] = sprite["rect"].get<std::array<int, 4>>();
    // 4 + 10 + 2 wide and 1 + 8 + 3 high.
    EXPECT_EQ(std::pair(width, height), std::pair(16, 12));
    const Picture page(Baked("UI/Home/Atlas/Home.png"));
    // The second column is the rect's last, and the second row is y = 0 of the drawing, below the
    // top overhang of 1. An opacity of 0.2 gives alpha 51, while the colour stays full yellow, not
    // darkened by the alpha.
    EXPECT_PRED2(IsNear, page.At(left + 1, top + 1), (Rgba{255, 255, 0, 51}));
    // The first clear column beside the rect must still carry yellow, because smoothing blends its
    // colour into the edge. Black here would show as a dark rim.
    EXPECT_PRED2(IsNear, page.At(left + 2, top + 1), (Rgba{255, 255, 0, 0}));
}

TEST_F(BakeArt, ASpriteNamesItsOpaquePartAPixelInsideWhereItIsOpaqueAtBothDensities) {
    // Half transparent all over, with an opaque part from 6 to 34 across and from 4 to 24 down.
    Write("art/atlases/Home/frame.svg", Svg("width='40' height='30' data-slice='10'",
                                            "<rect width='40' height='30' fill='#00f' fill-opacity='0.5'/>"
                                            "<rect x='6' y='4' width='28' height='20' fill='#f00'/>"));
    Write("art/atlases/Home/ring.svg",
          Svg("width='20' height='20'", "<circle cx='10' cy='10' r='9' fill='none' stroke='#fff' stroke-width='2'/>"));
    RunBake();

    const Json sprites = Json::parse(ReadFile(Baked("UI/Home/Atlas/Home.atlas")))["sprites"];
    EXPECT_FALSE(sprites["ring"].contains("solid")) << "its middle lets through what is behind";
    // Insets from the left, top, right and bottom, each a pixel further in than the opaque part: 6
    // + 1, 4 + 1, 40 - 34 + 1 and 30 - 24 + 1.
    ASSERT_EQ(sprites["frame"]["solid"], Json({7, 5, 7, 7}));
    const auto [left, top, width, height] = sprites["frame"]["rect"].get<std::array<int, 4>>();
    for (const auto& [density, file] : {std::pair{1, "Home.png"}, {2, "Home@2x.png"}}) {
        const Picture page(Baked("UI/Home/Atlas") / file);
        // With a pixel more on each side, as smoothing reads them.
        for (int y = (top + 5) * density - 1; y <= (top + height - 7) * density; ++y) {
            // At density 1 the columns run from left + 6 to left + 33, which is exactly the opaque
            // part. At density 2 they run from 13 to 66 past the doubled left, within the opaque
            // 12 to 67.
            for (int x = (left + 7) * density - 1; x <= (left + width - 7) * density; ++x) {
                ASSERT_EQ(page.At(x, y)[3], 255) << file << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(BakeArt, EncodingErrorsDoNotAddUpAcrossAPicture) {
    // Opaque slopes in red and blue and a green that wraps round, so that neighbouring pixels keep
    // differing. Being opaque, a channel may be off by one at most, and an error carried along a
    // row or column would soon exceed that.
    const auto colourAt = [](int x, int y) { return Rgba{x, (x * y / 40) % 256, 255 - y / 3, 255}; };
    Image image(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const auto channel = [&](size_t index) { return static_cast<std::uint8_t>(colourAt(x, y)[index]); };
            // An Image takes blue first, while colourAt and Picture have red first.
            image.At(x, y) = {channel(2), channel(1), channel(0), channel(3)};
        }
    }
    WriteFile(Baked("ramps.png"), EncodePng(image));

    const Picture picture(Baked("ramps.png"));
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) ASSERT_PRED2(IsNear, picture.At(x, y), colourAt(x, y));
    }
}

// The same byte order as StraightImage::rgba, so that the two can be compared whole.
std::vector<std::uint8_t> Decoded(const std::string& png) {
    int width = 0;
    int height = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                            &width, &height, nullptr, 4);
    if (!pixels) throw std::runtime_error("cannot decode the picture");
    // Copied, so that stb's buffer can be freed before returning.
    std::vector<std::uint8_t> bytes(pixels, pixels + std::ptrdiff_t{4} * width * height);
    stbi_image_free(pixels);
    return bytes;
}

TEST(BakePng, ThePixelsThatADecoderWouldShowCanBeStoredAgainExactly) {
    // Step 0 makes an opaque image. Step 3 lowers the alpha as far as 255 - 3 * 79 = 18, for
    // example at 59, 10, and never to clear.
    for (const int alphaStep : {0, 3}) {
        Image image(61, 37);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                // Faint and uneven, so that the encoder strays wherever it may.
                const int alpha = 255 - alphaStep * ((x + 2 * y) % 80);
                // An Image holds premultiplied colour, so no channel may exceed the alpha: 200 at
                // alpha 18 becomes 14.
                const auto premultiplied = [&](int value) { return static_cast<std::uint8_t>(value * alpha / 255); };
                image.At(x, y) = {premultiplied((x * 37 + y * 11) % 256), premultiplied((x * y) % 256),
                                  premultiplied((x * 5 + 3) % 256), static_cast<std::uint8_t>(alpha)};
            }
        }
        // LookOfPng must foretell, byte for byte, what decoding the output of EncodePng shows,
        // including where that encoder strays.
        const StraightImage look = LookOfPng(image);
        EXPECT_EQ(look.rgba, Decoded(EncodePng(image))) << "with alpha step " << alphaStep;
        // EncodeExactPng may not stray at all: the look has to survive another round of storing.
        EXPECT_EQ(Decoded(EncodeExactPng(look)), look.rgba) << "with alpha step " << alphaStep;
    }
}

/// A band along the top, a faint dot across the line between two tiles, and a pixel at the edge of a tile whose
/// neighbour is clear.
constexpr std::string_view kMostlyClear =
    "<rect width='512' height='20' fill='#f00'/>"
    "<rect x='319' y='200' width='3' height='3' fill='#0f0' fill-opacity='.5'/>"
    "<rect x='95' y='100' width='1' height='1' fill='#00f'/>";

/// A clear pixel may take any colour.
bool ShowsAlike(const Rgba& actual, const Rgba& expected) {
    // The clear case ignores colour but still demands an alpha of exactly 0.
    return expected[3] == 0 ? actual[3] == 0 : IsNear(actual, expected);
}

// The drawing of kMostlyClear worked out by hand, in single-density pixels; change the two
// together. The dot covers 319 to 321 and so crosses x = 320, and the blue pixel at 95 is the last
// before 96. An opacity of .5 is taken as 128, and IsNear lets it be 127.
Rgba MostlyClearAt(int x, int y) {
    if (y < 20) return {255, 0, 0, 255};
    if (x >= 319 && x < 322 && y >= 200 && y < 203) return {0, 255, 0, 128};
    if (x == 95 && y == 100) return {0, 0, 255, 255};
    return {0, 0, 0, 0};
}

TEST_F(BakeArt, AMostlyClearPictureKeepsOnlyItsTilesThatShowEachInARingOfItsNeighbours) {
    Write("art/pictures/Texture/Rail.svg", Svg("width='512' height='320'", std::string(kMostlyClear)));
    RunBake();

    const Json layout = Json::parse(ReadFile(Baked("Texture/Rail.tiles")));
    ASSERT_EQ(layout["size"], Json({512, 320}));
    const auto [pageWidth, pageHeight] = layout["page"].get<std::array<int, 2>>();
    // Tiles with their rings must take less than half the area of the whole picture.
    EXPECT_LT(pageWidth * pageHeight, 512 * 320 / 2);
    // One flag for each pixel of the picture, set where some tile holds it.
    std::vector<bool> inTile(512 * 320);
    for (const auto& [file, density] : {std::pair{"Rail.png", 1}, {"Rail@2x.png", 2}}) {
        const Picture page(Baked("Texture") / file);
        ASSERT_EQ(std::pair(page.Width(), page.Height()), std::pair(pageWidth * density, pageHeight * density));
        for (const auto& tile : layout["tiles"]) {
            // Where the tile lies in the picture, its size, and where it lies on the page, without
            // its ring.
            const auto [left, top, width, height, pageX, pageY] = tile.get<std::array<int, 6>>();
            // The ring beyond the picture's edge repeats it, as the driver does when it draws the whole.
            for (int y = -density; y < (height + 1) * density; ++y) {
                for (int x = -density; x < (width + 1) * density; ++x) {
                    // The density is added before dividing because integer division rounds towards
                    // zero. At density 2, x = -1 gives 1 / 2 - 1 = -1, the ring, where -1 / 2
                    // would give 0, the tile itself. Clamping then turns a place beyond the
                    // picture into its nearest edge pixel.
                    const int canvasX = std::clamp(left + (x + density) / density - 1, 0, 511);
                    const int canvasY = std::clamp(top + (y + density) / density - 1, 0, 319);
                    ASSERT_PRED2(ShowsAlike, page.At(pageX * density + x, pageY * density + y),
                                 MostlyClearAt(canvasX, canvasY))
                        << file << " at " << x << ", " << y << " of the tile at " << left << ", " << top;
                    // The ring does not count as held, since it only repeats pixels that belong
                    // elsewhere.
                    if (x >= 0 && y >= 0 && x < width * density && y < height * density)
                        inTile[canvasY * 512 + canvasX] = true;
                }
            }
        }
    }
    // Filtering over a place that no tile holds reaches only clear pixels.
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 512; ++x) {
            if (inTile[y * 512 + x]) continue;
            // Walks the 3 by 3 pixels around the place: 5 gives one to the right in the same row.
            // The clear pixel at 96, 100 touches the blue one at 95, so a tile must hold it,
            // although nothing shows there.
            for (int near = 0; near < 9; ++near) {
                const int nearX = std::clamp(x + near % 3 - 1, 0, 511);
                const int nearY = std::clamp(y + near / 3 - 1, 0, 319);
                ASSERT_EQ(MostlyClearAt(nearX, nearY)[3], 0) << "no tile holds " << x << ", " << y;
            }
        }
    }
}

TEST_F(BakeArt, APictureThatShowsInMostOfItsTilesOrIsSmallStaysWhole) {
    Write("art/pictures/Texture/Rail.svg", Svg("width='512' height='320'", std::string(kMostlyClear)));
    // Hardly anything of it shows, so only its small size can keep it whole.
    Write("art/pictures/Texture/Chip.svg", Svg("width='64' height='64'", "<rect width='4' height='4'/>"));
    RunBake();
    EXPECT_TRUE(exists(Baked("Texture/Rail.tiles")));
    // Nothing has changed, so nothing is written, and the tiles file may not be mistaken for a
    // leftover.
    EXPECT_EQ(RunBake().filesWritten, 0);
    EXPECT_TRUE(exists(Baked("Texture/Rail.tiles"))) << "an unchanged picture keeps its tiles";

    // Shows in 300 of the 320 rows over the full width.
    Write("art/pictures/Texture/Rail.svg",
          Svg("width='512' height='320'", "<rect y='20' width='512' height='300' fill='#00f' fill-opacity='.5'/>"));
    // The one file removed is the layout of the tiles; the pages keep their names and are
    // overwritten.
    EXPECT_EQ(RunBake().filesRemoved, 1);
    EXPECT_FALSE(exists(Baked("Texture/Rail.tiles")));
    EXPECT_FALSE(exists(Baked("Texture/Chip.tiles")));
    // A whole picture has the size of its source times the density, with no margin.
    for (const auto& [file, width, height] :
         {std::tuple{"Rail.png", 512, 320}, {"Rail@2x.png", 1024, 640}, {"Chip.png", 64, 64}}) {
        const Picture picture(Baked("Texture") / file);
        EXPECT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(width, height)) << file;
    }
    EXPECT_PRED2(IsNear, Picture(Baked("Texture/Rail.png")).At(100, 100), (Rgba{0, 0, 255, 128}));
}

TEST_F(BakeArt, OnlyTheUsersOfAChangedSymbolAreDrawnAgain) {
    // The colour reaches a sprite in two steps: it uses `inked`, which is filled by `ink`. `plain`
    // lies in the same file but does not depend on the colour.
    const auto writeSymbols = [&](const std::string& colour) {
        Write("art/symbols/all.svg", Svg("", "<defs><linearGradient id='ink'><stop stop-color='" + colour +
                                                 "'/></linearGradient>"
                                                 "<rect id='inked' width='4' height='4' fill='url(#ink)'/>"
                                                 "<rect id='plain' width='4' height='4'/></defs>"));
    };
    writeSymbols("#f00");
    Write("art/atlases/Home/a.svg", Svg("width='4' height='4'", "<use href='#inked'/>"));
    Write("art/atlases/Home/b.svg", Svg("width='4' height='4'", "<use href='#plain'/>"));
    Write("art/pictures/Texture/Table.svg", Svg("width='4' height='4'", "<use href='#inked'/>"));
    // Only the sprites a and b count here, not the picture.
    EXPECT_EQ(RunBake().spritesDrawn, 2);
    EXPECT_EQ(RunBake().filesWritten, 0);

    writeSymbols("#0f0");
    const Summary summary = RunBake();
    // Sprite b uses `plain`, so its earlier drawing is kept although the symbols file has changed.
    EXPECT_EQ(summary.spritesDrawn, 1);
    // Home and Table at both densities. The atlas layout is not among them, as no sprite has
    // moved.
    EXPECT_EQ(summary.filesWritten, 4) << "two pages and two pictures";
    // The last pixel of the 8 by 8 picture.
    EXPECT_PRED2(IsNear, Picture(Baked("Texture/Table@2x.png")).At(7, 7), (Rgba{0, 255, 0, 255}));

    // Another tool version draws both sprites again, although no source has changed.
    EXPECT_EQ(RunBake("a newer tool").spritesDrawn, 2);
}

}  // namespace
}  // namespace Bake
