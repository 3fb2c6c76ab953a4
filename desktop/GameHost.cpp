/*
 * Makes the shell before the runtime, whose environment carries it as its Java side, and lays the
 * configuration over the scene's template before the scene is opened.
 */
#include "desktop/GameHost.h"

#include "desktop/shell/DesktopShell.h"
#include "game/shell/StartScene.h"

namespace Desktop {

using namespace Engine;

GameHost::GameHost(const Options& options, Environment environment)
    : mShell(std::make_shared<DesktopShell>(options.config.shell)),
      mRuntime(Completed(options, std::move(environment))) {
    options.config.ApplyTo(KF::Main::StartScene::Template());
    KF::Main::StartScene::Open();
}

Environment GameHost::Completed(const Options& options, Environment environment) const {
    environment.device.screenWidth = options.width;
    environment.device.screenHeight = options.height;
    // Only a taller screen changes this; a square one keeps the orientation handed in.
    if (options.height > options.width) environment.device.orientation = ScreenOrientation::Portrait;
    environment.java = mShell;
    return environment;
}

}  // namespace Desktop
