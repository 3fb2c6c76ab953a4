#pragma once

#include <string>

#include "engine/core/Signal.h"

/// What the game asks of the program that hosts it. The host reads these between frames.
namespace Engine::Application {

void RequestQuit();
bool IsQuitRequested();

/// Asks for a page to be shown in the system's browser. The caller checks an address that came from outside.
void OpenUrl(const std::string& url);
/// Raised by OpenUrl, for a host that has a browser.
Signal<const std::string&>& UrlRequested();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Engine::Application
