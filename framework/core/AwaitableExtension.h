#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/resource/ResourceComponent.h"
#include "framework/core/Task.h"

namespace App {
class DownloadComponent;
class SceneComponent;
class WebRequestComponent;
}  // namespace App

namespace KF {

class Entity;
class EntityData;

/// The managers' requests as tasks that a routine can wait for. Any number may be under way at once.
class AwaitableExtension {
public:
    using AssetList = std::vector<std::shared_ptr<Engine::Asset>>;

    /// Only waits for the entity of that data's id: the caller asks for it to be shown.
    static Task<Engine::Handle<Entity>> AwaitShowEntity(const EntityData& data);
    static Task<bool> AwaitLoadScene(App::SceneComponent& scenes, const std::string& sceneAssetName);

    template <class T>
    static Task<std::shared_ptr<T>> AwaitLoadAsset(App::ResourceComponent& resources, const std::string& assetName) {
        const Task<std::shared_ptr<T>> task;
        resources.LoadAsset<T>(
            resources, assetName, [task](const std::shared_ptr<T>& asset) { task.SetResult(asset); },
            [task](const std::string& errorMessage) { task.SetFailure(errorMessage); });
        return task;
    }

    /// One after another, each as the kind of asset that its extension stands for. Stops at the first failure.
    static Task<AssetList> AwaitLoadAssets(App::ResourceComponent& resources,
                                           const std::vector<std::string>& assetNames);
    /// A POST when there is a body. Gives the reply's bytes.
    static Task<std::string> AwaitAddWebRequest(App::WebRequestComponent& webRequests, std::string webRequestUri,
                                                std::optional<std::string> postData = {});
    static Task<bool> AwaitAddDownload(App::DownloadComponent& downloads, std::string downloadPath,
                                       std::string downloadUri);
};

}  // namespace KF
