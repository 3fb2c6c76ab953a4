#pragma once

#include <string_view>

#include "engine/ui/controls/Button.h"

namespace KF::Main {

/// Gives a button of the button widgets another of their colours: "green", "gold", "purple"... Its face, its pressed
/// face and the outline of its label change together, as the widget would have drawn them in that colour.
void SetButtonColour(Engine::Button& button, std::string_view colour);

}  // namespace KF::Main
