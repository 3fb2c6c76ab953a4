/*
 * Recolours a button by building asset and theme names from the colour's name. For "green" these
 * are button_green, button_green_pressed and the theme colour green-outline.
 */
#include "game/forms/common/ButtonColour.h"

#include "engine/layout/LayoutElement.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"

namespace KF::Main {

using namespace Engine;

void SetButtonColour(Button& button, std::string_view colour) {
    const std::string face = fmt::format("Common_Button/button_{}", colour);
    button.GetNode().Require<Image>().SetSprite(Sprite::Find(face));
    button.SetPressedSprite(Sprite::Find(face + "_pressed"));

    const LayoutElement* named = FindInTheme("Color", fmt::format("{}-outline", colour));
    const std::string* value = named ? named->Attribute("value") : nullptr;
    const std::optional<Color> outline = value ? Color::Parse(*value) : std::nullopt;
    // A missing entry, a missing value and one that can't be parsed all end here. The sprites have
    // been changed by then.
    if (!outline) throw std::invalid_argument(fmt::format("The theme has no outline for '{}' buttons", colour));
    for (Text* label : button.GetNode().GetComponentsInChildren<Text>(true)) {
        // Edits a copy of the label's ornaments, so that only the outline colour changes.
        TextOrnaments look = label->Ornaments();
        look.outlineColor = *outline;
        label->SetOrnaments(look);
    }
}

}  // namespace KF::Main
