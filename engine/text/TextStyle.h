#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"

namespace Engine {

class Font;

/// What decides where a text's characters go.
struct TextStyle {
    /// Null for the default.
    std::shared_ptr<Font> font;
    float fontSize = 24;
    Alignment align = Alignment::Center;
    /// Multiplies the distance between lines.
    float lineSpacing = 1;
    /// Added between characters, as a fraction of the font size.
    float letterSpacing = 0;
    bool wrap = false;
    /// Lowers the size until the text fits, but not below minFontSize.
    bool shrink = false;
    float minFontSize = 10;
    /// Reads <color=#RRGGBB>, <size=20> and <quad size=20 width=1 />. Off for what players type.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

/// What is drawn around and over the letters. Lengths are fractions of the font size, so they shrink with it.
struct TextOrnaments {
    /// The width of a stroke along the letters' edges; half of it shows. Buttons have 0.17.
    float outline = 0;
    Color outlineColor = Color::FromBytes(0x0B, 0x14, 0x33);
    /// How far below the outline is repeated. Buttons have 0.07.
    float shadow = 0;
    /// The colour at the baseline; the text's own is at the top of the capitals.
    std::optional<Color> gradient;

    bool operator==(const TextOrnaments&) const = default;
};

}  // namespace Engine
