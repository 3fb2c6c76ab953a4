#pragma once

#include <any>
#include <set>
#include <string>

#include "app/core/Manager.h"
#include "app/event/EventArgs.h"

namespace App {

struct LoadSceneSuccessEventArgs : TypedEventArgs<LoadSceneSuccessEventArgs> {
    std::string SceneAssetName;
    std::any UserData;
};

struct LoadSceneFailureEventArgs : TypedEventArgs<LoadSceneFailureEventArgs> {
    std::string SceneAssetName;
    std::string ErrorMessage;
    std::any UserData;
};

/// Adds further scene layouts beside the one that is running.
class SceneComponent : public Manager {
public:
    /// Fires one of the two events above. A scene that is loading or loaded is a failure.
    void LoadScene(const std::string& sceneAssetName, std::any userData = {});

private:
    void FireFailure(std::string sceneAssetName, std::string errorMessage, std::any userData);

    /// Loading or loaded.
    std::set<std::string> mScenes;
};

}  // namespace App
