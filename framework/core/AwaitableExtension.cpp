/*
 * Turns requests that are answered by events or callbacks into tasks. For entities, scenes, web
 * requests and downloads, a task is filed in AwaitedRequests under the id or name that the
 * answering event will carry, and the event's handler looks it up there and completes it. Asset
 * loads need no such table, because their callbacks hold the task themselves. The tables belong to
 * one object per run, which is reached through Current so that its handlers are attached before a
 * wait is filed.
 */
#include "framework/core/AwaitableExtension.h"

#include <map>

#include "app/entity/EntityComponent.h"
#include "app/resource/SceneComponent.h"
#include "app/web/DownloadComponent.h"
#include "app/web/WebRequestComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/io/TextAsset.h"
#include "engine/layout/Layout.h"
#include "engine/render/Atlas.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "framework/core/KFNotification.h"
#include "framework/core/scene/Entity.h"

namespace KF {

using namespace Engine;

namespace {

using AssetListTask = Task<AwaitableExtension::AssetList>;

/// The tasks that wait for one kind of event, by what the event will name.
template <class Key, class Result>
class PendingTasks {
public:
    /// A second wait for the same key shares the first one's task.
    Task<Result> Add(const Key& key) { return mTasks[key]; }
    bool Has(const Key& key) const { return mTasks.contains(key); }

    // The entry leaves the map before the task completes, so a routine that waits for the same key
    // again gets a fresh task. Events that nobody waits for find no entry and are ignored.
    void Succeed(const Key& key, Result result) {
        if (const auto entry = mTasks.extract(key)) entry.mapped().SetResult(std::move(result));
    }
    void Fail(const Key& key, const std::string& errorMessage) {
        if (const auto entry = mTasks.extract(key)) entry.mapped().SetFailure(errorMessage);
    }

private:
    std::map<Key, Task<Result>> mTasks;
};

class AwaitedRequests : public Object {
public:
    static AwaitedRequests& Current() {
        auto& requests = PerRun<AwaitedRequests>();
        requests.Listen(&AwaitedRequests::OnShowEntitySuccess);
        requests.Listen(&AwaitedRequests::OnShowEntityFailure);
        requests.Listen(&AwaitedRequests::OnLoadSceneSuccess);
        requests.Listen(&AwaitedRequests::OnLoadSceneFailure);
        requests.Listen(&AwaitedRequests::OnWebRequestSuccess);
        requests.Listen(&AwaitedRequests::OnWebRequestFailure);
        requests.Listen(&AwaitedRequests::OnDownloadSuccess);
        requests.Listen(&AwaitedRequests::OnDownloadFailure);
        return requests;
    }

    PendingTasks<int, Handle<Entity>> entities;
    PendingTasks<std::string, bool> scenes;
    // Web requests and downloads keep separate tables, so a serial id that occurs in both cannot
    // complete the wrong task.
    PendingTasks<int, std::string> webRequests;
    PendingTasks<int, bool> downloads;

private:
    template <class Args>
    void Listen(void (AwaitedRequests::*handler)(const Args&)) {
        // The argument type supplies the event id, so a handler's signature alone decides which
        // event it gets.
        KFNotification::AddNotification(Args::EventId, this, handler);
    }

    void OnShowEntitySuccess(const App::ShowEntitySuccessEventArgs& event) {
        // The task succeeds with a null handle when the event has no entity or its logic is not an
        // Entity, so whoever waits must check the result.
        entities.Succeed(event.EntityId, event.Entity ? dynamic_cast<Entity*>(&event.Entity->Logic()) : nullptr);
    }
    void OnShowEntityFailure(const App::ShowEntityFailureEventArgs& event) {
        entities.Fail(event.EntityId, event.ErrorMessage);
    }
    void OnLoadSceneSuccess(const App::LoadSceneSuccessEventArgs& event) { scenes.Succeed(event.SceneAssetName, true); }
    void OnLoadSceneFailure(const App::LoadSceneFailureEventArgs& event) {
        scenes.Fail(event.SceneAssetName, event.ErrorMessage);
    }
    void OnWebRequestSuccess(const App::WebRequestSuccessEventArgs& event) {
        webRequests.Succeed(event.SerialId, event.ResponseBytes);
    }
    void OnWebRequestFailure(const App::WebRequestFailureEventArgs& event) {
        webRequests.Fail(event.SerialId, event.ErrorMessage);
    }
    void OnDownloadSuccess(const App::DownloadSuccessEventArgs& event) { downloads.Succeed(event.SerialId, true); }
    void OnDownloadFailure(const App::DownloadFailureEventArgs& event) {
        downloads.Fail(event.SerialId, event.ErrorMessage);
    }
};

// Picks the asset type by the first ending that matches, case included: a name in ".OGG" is not
// taken for an AudioClip. Whatever matches none is loaded as a TextAsset.
void LoadByExtension(App::ResourceComponent& resources, const std::string& name,
                     const std::function<void(const std::shared_ptr<Asset>&)>& onLoaded,
                     const App::ResourceComponent::OnFailed& onFailed) {
    // The tag argument carries the type into the lambda, which lets every branch share the same
    // callbacks.
    const auto load = [&]<class T>(std::type_identity<T>) {
        resources.LoadAsset<T>(resources, name, onLoaded, onFailed);
    };
    if (name.ends_with(Layout::kExtension)) return load(std::type_identity<Layout>());
    if (name.ends_with(Atlas::kExtension)) return load(std::type_identity<Atlas>());
    if (name.ends_with(Texture::kExtension)) return load(std::type_identity<Texture>());
    if (name.ends_with(Material::kExtension)) return load(std::type_identity<Material>());
    if (name.ends_with(Font::kExtension)) return load(std::type_identity<Font>());
    if (name.ends_with(".ogg")) return load(std::type_identity<AudioClip>());
    load(std::type_identity<TextAsset>());
}

// Loads one asset and calls itself from the callback with a list that is longer by one. The size
// of `loaded` is also the index of the next name: with three names and one asset loaded, names[1]
// is next. An empty list of names succeeds at once with no assets.
void LoadRemainingAssets(App::ResourceComponent& resources, const std::vector<std::string>& names,
                         const AwaitableExtension::AssetList& loaded, const AssetListTask& task) {
    if (loaded.size() == names.size()) return task.SetResult(loaded);
    // The lists and the task are captured by value, since the callback may run after this call has
    // returned. `resources` is held by reference and must outlive the loading.
    const auto onLoaded = [&resources, names, loaded, task](const std::shared_ptr<Asset>& asset) {
        AwaitableExtension::AssetList more = loaded;
        more.push_back(asset);
        LoadRemainingAssets(resources, names, more, task);
    };
    // A failure ends the chain, and the assets loaded so far are not handed over.
    LoadByExtension(resources, names[loaded.size()], onLoaded,
                    [task](const std::string& errorMessage) { task.SetFailure(errorMessage); });
}

}  // namespace

Task<Handle<Entity>> AwaitableExtension::AwaitShowEntity(const EntityData& data) {
    return AwaitedRequests::Current().entities.Add(data.Id());
}

Task<bool> AwaitableExtension::AwaitLoadScene(App::SceneComponent& scenes, const std::string& sceneAssetName) {
    auto& pending = AwaitedRequests::Current().scenes;
    // A load is started only when no one is waiting for that scene yet; later callers join the
    // wait. Once it succeeds or fails the name is free, and the next call loads again.
    if (!pending.Has(sceneAssetName)) scenes.LoadScene(sceneAssetName);
    return pending.Add(sceneAssetName);
}

AssetListTask AwaitableExtension::AwaitLoadAssets(App::ResourceComponent& resources,
                                                  const std::vector<std::string>& assetNames) {
    AssetListTask task;
    LoadRemainingAssets(resources, assetNames, {}, task);
    return task;
}

Task<std::string> AwaitableExtension::AwaitAddWebRequest(App::WebRequestComponent& webRequests,
                                                         std::string webRequestUri,
                                                         std::optional<std::string> postData) {
    // The serial id is the key of the wait and exists only once the request has been added, so
    // this has to come first.
    const int serialId = webRequests.AddWebRequest(std::move(webRequestUri), {.postData = std::move(postData)});
    return AwaitedRequests::Current().webRequests.Add(serialId);
}

Task<bool> AwaitableExtension::AwaitAddDownload(App::DownloadComponent& downloads, std::string downloadPath,
                                                std::string downloadUri) {
    const int serialId = downloads.AddDownload(std::move(downloadPath), std::move(downloadUri));
    return AwaitedRequests::Current().downloads.Add(serialId);
}

}  // namespace KF
