/*
 * Checks text at each stage, from arranged characters through mesh and glyph page to captured
 * pixels. Label puts a Text on the canvas and returns it, and the tests then change it and read it
 * back. Breaks turns the arrangement into a string with visible line breaks, while Ink measures
 * the area that one colour channel covers. The page tests compare the same strip of the screen
 * before and after more glyphs are needed.
 */
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/Revision.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "tests/support/UiTest.h"

namespace Engine {
namespace {

class TextTest : public Testing::UiTest {
protected:
    Text& Label(std::string_view attributes, std::string_view words) {
        // The words go in through SetText and not through the markup, so tags, quotes and line
        // breaks in them need no escaping.
        auto& text = Show(fmt::format("<Text name='Label' {}/>", attributes)).Require<Text>();
        text.SetText(words);
        return text;
    }

    /// The text with a bar where each further line begins.
    static std::string Breaks(Text& text) {
        std::string lines;
        const auto characters = text.Arranged().Characters();
        for (size_t i = 0; i < characters.size(); ++i) {
            // The y axis points up, so a pen lower than the one before it means a new line.
            if (i > 0 && characters[i].pen.y < characters[i - 1].pen.y) lines += '|';
            Utf8::Append(lines, characters[i].code);
        }
        return lines;
    }

    /// The box around the pixels whose channel is more than half lit, from the middle of the screen with y up.
    static Rect Ink(const Bitmap& picture, uint8_t Color32::*channel) {
        // Starts inside out, so that the first lit pixel sets both corners. With no lit pixel the
        // corners stay that way.
        Vec2 min(1e6f);
        Vec2 max(-1e6f);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (picture.At(x, y).*channel < 128) continue;
                // Rows count downwards and the result upwards. In a picture 720 high, row 0 gives
                // 359, the pixel's lower edge, and the added 1 below gives its upper edge at 360.
                const Vec2 corner(x - picture.width / 2, picture.height / 2 - y - 1);
                min = glm::min(min, corner);
                max = glm::max(max, corner + 1.f);
            }
        }
        return Rect::FromCorners(min, max);
    }
};

TEST_F(TextTest, WrapsAtBlanksAndIdeographsAndSplitsOnlyWordsThatCannotFit) {
    // Blanks stay at the end of their line. The row of zeros first moves to a line of its own and
    // is split only because it is too wide even there. The ideographic full stop may not begin a
    // line, so the character before it moves down with it.
    const std::pair<const char*, const char*> rows[] = {{"one two   three", "one two   |three"},
                                                        {"a\n\nb", "a\n|\n|b"},
                                                        {"a 0000000000", "a |0000000|000"},
                                                        {"一二三四五。六", "一二三四|五。六"}};
    for (const auto& [words, lines] : rows) {
        EXPECT_EQ(Breaks(Label("size='100 200' fontSize='20' wrap='true'", words)), lines);
    }
}

TEST_F(TextTest, ShrinksToTheLargestSizeThatFits) {
    Text& text = Label("size='150 40' fontSize='32'", "Daily challenge");
    EXPECT_TRUE(text.IsClipped());
    text.SetShrink(true);
    EXPECT_FALSE(text.IsClipped());
    // The width is in proportion to the font size and the size is a whole number: a preferred
    // width of 200 would give 32 * 150 / 200 = 24.
    EXPECT_EQ(text.Arranged().FontSize(), std::floor(32 * 150 / text.PreferredWidth()));

    text.SetText(std::string(100, 'W'));
    // Shrinking stops at 10, even if the text is still clipped there.
    EXPECT_EQ(text.Arranged().FontSize(), 10);
    EXPECT_TRUE(text.IsClipped());
}

TEST_F(TextTest, MeasuresWithKerningAndWithoutRasterising) {
    Text& text = Label("wrap='true' fontSize='20'", "AVATAR of the day");
    // The preferred width must be just enough for one line of 25; one unit less, below, makes it
    // two.
    text.GetRect().SetWidth(text.PreferredWidth());
    EXPECT_EQ(text.PreferredHeight(), 25);
    text.GetRect().SetWidth(text.PreferredWidth() - 1);
    EXPECT_EQ(text.PreferredHeight(), 50);
    // Kerning draws the pair together, so it measures less than the sum of its two advances.
    EXPECT_LT(text.Measure("AV").x, text.GetFont()->Advance('A', 20) + text.GetFont()->Advance('V', 20) - 0.5f);
    // Still no texture after all this measuring, so no glyph has been drawn.
    EXPECT_EQ(text.MainTexture(), nullptr);

    const uint64_t revision = Revision::sPicture;
    // Setting the text it already has must not count as a change of the picture.
    text.SetText("AVATAR of the day");
    EXPECT_EQ(Revision::sPicture, revision);
}

TEST_F(TextTest, TagsStyleTheTextUnlessMalformedOrSwitchedOff) {
    // The last two tags stay visible: "big" is no size, and the closing tag has nothing left to
    // close. The quad adds no character to the shown text.
    const std::string words =
        "é<color='#F00'>b<size=48>c</size></color><quad name=x size=30 width=2 />d <size=big></color>";
    Text& text = Label("", words);
    EXPECT_EQ(text.ShownText(), "ébcd <size=big></color>");

    const auto vertex = [&](std::string_view at, int corner) {
        // VertexIndexOf takes a byte offset into the source with its tags. The two bytes of "é" at
        // the front would expose a count in characters.
        return text.Mesh().vertices.at(text.VertexIndexOf(words.find(at)) + corner);
    };
    EXPECT_EQ(vertex("b<", 0).color, (Color32{255, 0, 0}));
    EXPECT_EQ(vertex("d <", 0).color, Color32());
    EXPECT_GT(vertex("c<", 0).position.y, vertex("b<", 0).position.y);
    // Corner 1 is the upper right and corner 3 the lower left. The height is the size, 30, and the
    // width is 2 * 30 = 60.
    EXPECT_LT(glm::distance(vertex("<quad", 1).position - vertex("<quad", 3).position, Vec3(60, 30, 0)), 1e-3f);

    text.SetRichText(false);
    EXPECT_EQ(text.ShownText(), words);
    // 0xFF never occurs in UTF-8, and 0xE4 opens a sequence that is cut short; each becomes one
    // replacement character.
    text.SetText("a\xFF\xE4");
    EXPECT_EQ(text.ShownText(), "a\uFFFD\uFFFD");
}

TEST_F(TextTest, TheFallbackIsOpenedOnlyForWhatTheFontLacks) {
    const std::string fallback = fmt::format("{}Fonts/Fallback.ttf", Assets::kResources);
    const Glyph own = Font::Default()->GlyphOf('A');
    // Has to come before the first character that the default font lacks, since that lookup loads
    // the fallback.
    EXPECT_FALSE(Assets::IsLoaded(fallback));
    EXPECT_NE(Font::Default()->GlyphOf(U'们').face, own.face);
    EXPECT_TRUE(Assets::IsLoaded(fallback));
    EXPECT_THROW(Font::Find("Missing"), AssetError);
}

TEST_F(TextTest, CapitalsAreCentredInsideTheirOutlineAndShadow) {
    Text& text =
        Label("size='400 200' fontSize='100' outline='0.2' outlineColor='#F00' shadow='0.07' gradient='#FF0'", "HH");
    const Bitmap picture = Rendering::Capture();
    // The outline is pure red, so green shows the letters alone and red the letters with their
    // outline. Blue fades out along the gradient and drops below half at the middle.
    const Rect letters = Ink(picture, &Color32::g);
    EXPECT_LT(glm::length(letters.Center()), 1);
    // The outline reaches 0.2 * 100 / 2 = 10 beyond the letters on each side, and the shadow adds
    // 0.07 * 100 = 7 below.
    EXPECT_EQ(Ink(picture, &Color32::r), Rect::FromCorners(letters.Min() - Vec2(10, 17), letters.Max() + 10.f));
    EXPECT_NEAR(Ink(picture, &Color32::b).y, 0, 3);

    text.SetStateLook(Color::White(), true);
    // This look leaves out outline and shadow, so red now covers no more than the letters.
    EXPECT_EQ(Ink(Rendering::Capture(), &Color32::r), letters);
    text.SetAlign(Alignment::BottomRight);
    EXPECT_LT(glm::distance(Ink(Rendering::Capture(), &Color32::r).Max(), Vec2(193, -1)), 3);
}

TEST_F(TextTest, LooksTheSameBetweenPixelsAndAfterThePageFillsUp) {
    Text& text = Label("pos='0 300'", "Sharp");
    // The rows count from the bottom here: 640 to 680 is centred on 660, which is 300 above the
    // middle, where the label stands.
    const auto strip = [] { return Rendering::ReadPixels({540, 640, 200, 40}).bytes; };
    const std::vector<uint8_t> first = strip();
    const Texture* firstPage = text.MainTexture();
    // An offset of a fraction of a pixel must be rounded away, or the edges would blur and the
    // bytes differ.
    text.GetRect().SetAnchoredPosition({0.3f, 299.7f});
    EXPECT_TRUE(strip() == first);

    // Too much for the first page, so the glyphs of the small label must survive the change of
    // page without a visible difference.
    Text& large = Label("fontSize='300'", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EXPECT_TRUE(strip() == first);
    EXPECT_NE(large.MainTexture(), firstPage);
    EXPECT_EQ(large.Mesh().indices.size(), 52u * 6);
    EXPECT_TRUE(strip() == first);
    EXPECT_EQ(Rendering::Stats().drawCalls, 1);
}

TEST_F(TextTest, GlyphsAddedToThePageLeaveThoseOnItAsTheyWere) {
    Label("pos='0 300'", "Sharp");
    const auto strip = [] { return Rendering::ReadPixels({540, 640, 200, 40}).bytes; };
    const std::vector<uint8_t> first = strip();
    const std::shared_ptr<Texture> page = GlyphCache::Current().Page();
    const Bitmap before = page->ReadPixels();
    const auto inkOf = [](const Bitmap& coverage) {
        return std::ranges::count_if(coverage.bytes, [](uint8_t each) { return each != 0; });
    };
    EXPECT_GT(inkOf(before), 0);

    Label("pos='0 -300'", "Blunt words");
    EXPECT_TRUE(strip() == first);
    // On another page the comparison below would say nothing, so the test stops here.
    ASSERT_EQ(GlyphCache::Current().Page(), page);
    const Bitmap after = page->ReadPixels();
    // Proves that new glyphs did land on the page; without them the loop would pass for nothing.
    EXPECT_GT(inkOf(after), inkOf(before));
    for (size_t i = 0; i < before.bytes.size(); ++i) {
        // Blank bytes are left out because new glyphs may fill them.
        if (before.bytes[i] != 0) {
            ASSERT_EQ(after.bytes[i], before.bytes[i]) << i;
        }
    }
}

TEST_F(TextTest, GlyphsFollowTheDisplaysScale) {
    Text& text = Label("fontSize='60'", "H");
    const auto texelsPerUnit = [&] {
        const std::vector<Vertex>& quad = text.Mesh().vertices;
        // The quad's width in texels divided by its width in canvas units. Halving the resolution
        // halves the pixels per unit, and the glyph has to be drawn anew at half the size.
        return (quad[1].uv.x - quad[0].uv.x) * text.MainTexture()->Size().x / (quad[1].position.x - quad[0].position.x);
    };
    EXPECT_FLOAT_EQ(texelsPerUnit(), 1);
    Rendering::SetResolution(640, 360);
    EXPECT_FLOAT_EQ(texelsPerUnit(), 0.5f);
}

}  // namespace
}  // namespace Engine
