#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// One character of a text, with what the tags around it say, and later its place.
struct TextCharacter {
    enum class Kind : uint8_t {
        Letter,
        Blank,
        LineBreak,
        /// The first character of a quad tag: room for a picture.
        Quad,
        /// Markup and control characters.
        Hidden,
    };

    Kind kind = Kind::Letter;
    char32_t code = 0;
    /// In bytes from the start of the text.
    size_t offset = 0;
    /// Its size as a multiple of the text's.
    float scale = 1;
    /// A quad's width as a multiple of its height.
    float aspect = 1;
    std::optional<Color> color;

    /// On the baseline.
    Vec2 pen;
    float advance = 0;
};

/// Turns a text into its characters. A tag that is malformed or closes nothing is shown as it is written.
class RichText {
public:
    /// The list is overwritten, and has an entry for every character, the markup's too.
    void Read(std::string_view text, bool withTags, float fontSize, std::vector<TextCharacter>& characters);

private:
    /// Takes what stands between the angle brackets; no value when that is no tag.
    std::optional<TextCharacter> ApplyTag(std::string_view tag);
    TextCharacter ReadQuad(std::string_view attributes) const;
    TextCharacter Styled(TextCharacter::Kind kind) const;

    float mFontSize = 1;
    std::vector<Color> mColors;
    std::vector<float> mScales;
};

}  // namespace Engine
