#pragma once

#include "engine/scene/Component.h"

namespace KF {

/// Saves every Data record, and then the settings store, when the application goes to the background.
class GamePlayerData : public Engine::Component {
public:
    static void SavePlayerData();

protected:
    void OnAppPause(bool paused) override;
};

}  // namespace KF
