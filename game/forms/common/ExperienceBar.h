#pragma once

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace KF::Main::ExperienceBar {

/// Shows the player's level and their way to the next one. On the top level the bar is full.
void Refresh(Engine::Slider& bar, Engine::Text& progress, Engine::Text& level);

}  // namespace KF::Main::ExperienceBar
