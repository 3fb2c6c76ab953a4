#pragma once

/// What the game asks of the program that hosts it. The host reads these between frames.
namespace Engine::Application {

void RequestQuit();
bool IsQuitRequested();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Engine::Application
