#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Manager.h"
#include "engine/io/Asset.h"

namespace App {

enum class ResourceMode { Package, Remote };
constexpr std::string_view EnumNames(ResourceMode) {
    return "Package Remote";
}

/// Loads assets without holding up the frame. A load always completes on a later frame than it was asked for (in
/// lockstep, on the very next), and is dropped in silence when its owner has died.
class ResourceComponent : public Manager {
public:
    using OnFailed = std::function<void(const std::string& errorMessage)>;
    /// As OnFailed, with the file at fault: the asset's own, or one that it needs.
    using OnFailedFile = std::function<void(const std::string& errorMessage, const std::string& failedFile)>;

    ResourceMode GetResourceMode() const { return mResourceMode; }
    void SetResourceMode(ResourceMode mode) { mResourceMode = mode; }
    /// The device folder for what the game stores beside its package.
    std::string ReadWritePath() const;

    /// Makes the packaged resources available, then calls back.
    void InitResources(Engine::Owner owner, std::function<void()> onComplete);

    /// Of the loads that complete in one frame, those of higher priority come first.
    template <class T>
    void LoadAsset(Engine::Owner owner, const std::string& assetName,
                   std::function<void(const std::shared_ptr<T>&)> onLoaded, OnFailed onFailed, int priority = 0) {
        LoadAsset<T>(owner, assetName, std::move(onLoaded), IgnoringTheFile(std::move(onFailed)), priority);
    }
    template <class T>
    void LoadAsset(Engine::Owner owner, const std::string& assetName,
                   std::function<void(const std::shared_ptr<T>&)> onLoaded, OnFailedFile onFailed, int priority = 0) {
        Request request{owner, assetName, priority, std::move(onFailed)};
        request.onLoaded = [onLoaded = std::move(onLoaded)](const std::shared_ptr<Engine::Asset>& asset) {
            if (onLoaded) onLoaded(std::static_pointer_cast<T>(asset));
        };
        Start(std::move(request), [&] { return Engine::Assets::Load<T>(assetName); });
    }

    size_t LoadingCount() const;

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnShutdown() override { mRequests.clear(); }

private:
    struct Request {
        Engine::Owner owner;
        std::string assetName;
        int priority = 0;
        OnFailedFile onFailed;
        std::function<void(const std::shared_ptr<Engine::Asset>&)> onLoaded;
        std::shared_ptr<Engine::Asset> asset;
        std::string errorMessage;
        std::string failedFile;
        int64_t frame = 0;
    };

    static OnFailedFile IgnoringTheFile(OnFailed onFailed);
    static void Fail(Request& request, const std::exception& error);
    void OnFrame() override;
    void Start(Request request, const std::function<std::shared_ptr<Engine::Asset>()>& read);
    static bool IsDue(const Request& request);
    static void Complete(Request& request);

    ResourceMode mResourceMode = ResourceMode::Package;
    std::vector<Request> mRequests;
};

}  // namespace App
