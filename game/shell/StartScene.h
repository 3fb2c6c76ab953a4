#pragma once

#include "engine/scene/Node.h"

/// The game's one scene, for the program that hosts it.
namespace KF::Main::StartScene {

/// The scene's tree before it is opened, which the host may change.
Engine::Node& Template();

/// Puts the scene into the running engine; the game starts with the next frame.
void Open();

/// True until the home screen has replaced the loading layer.
bool IsLoading();

}  // namespace KF::Main::StartScene
