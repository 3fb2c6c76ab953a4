#pragma once

#include <any>
#include <map>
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

/// Adds further scene layouts beside the one that is running, and takes them away.
class SceneComponent : public Manager {
public:
    /// Fires one of the two events above. A scene that is loading or loaded is a failure.
    void LoadScene(const std::string& sceneAssetName, std::any userData = {});
    /// Also cancels a load.
    void UnloadScene(const std::string& sceneAssetName);
    bool SceneIsLoaded(const std::string& sceneAssetName) const;

private:
    struct Entry {
        Engine::Scope whileWanted;
        /// Null while it is loading.
        Engine::Handle<Engine::Node> root;
    };

    void FireFailure(std::string sceneAssetName, std::string errorMessage, std::any userData);

    std::map<std::string, Entry> mScenes;
};

}  // namespace App
