#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/core/Manager.h"
#include "app/resource/update/ResourceUpdateEventArgs.h"
#include "app/resource/update/VersionList.h"

namespace App {

enum class CheckVersionListResult { Updated, NeedUpdate };

struct UpdateVersionListCallbacks {
    std::function<void(const std::string& downloadUri)> onSuccess;
    std::function<void(const std::string& downloadUri, const std::string& errorMessage)> onFailure;
};

struct ResourceCheckResult {
    /// Stored files that the version list no longer needs.
    int removedCount = 0;
    int updateCount = 0;
    int64_t updateTotalLength = 0;
    int64_t updateTotalZipLength = 0;
};

/// Brings the resources up to a server's version: set the prefix, check and update the version list, check the
/// resources, update each group. Files that differ from the package's are stored on the device and laid over it once
/// their group is whole. What is stored is found again by its hash, so an update that was cut off simply goes on.
/// Every callback comes on a later frame, and not at all when its owner has died.
class ResourceUpdater : public Manager {
public:
    static constexpr int kRetryCount = 3;

    using OnChecked = std::function<void(const ResourceCheckResult&)>;
    using OnGroupUpdated = std::function<void(const std::string& resourceGroup, bool result)>;

    /// The scene's, made beside the resource component on first use.
    static ResourceUpdater& Get();

    /// The server's folder that holds the version list and the resources.
    void SetUpdatePrefixUri(std::string uri) { mUpdatePrefixUri = std::move(uri); }

    /// Whether the list stored for this prefix is of that version.
    CheckVersionListResult CheckVersionList(int latestInternalResourceVersion);
    void UpdateVersionList(Engine::Owner owner, FileStamp stamp, UpdateVersionListCallbacks callbacks);
    void CheckResources(Engine::Owner owner, OnChecked onComplete);
    /// One file at a time, with events. It fails with the first file that runs out of retries, or when the resources
    /// have not been checked. Throws an AppError when the group is already being updated.
    void UpdateResources(Engine::Owner owner, const std::string& resourceGroup, OnGroupUpdated onComplete);

protected:
    void OnShutdown() override { StopAllRoutines(); }

private:
    enum class Place { Missing, Package, Stored };

    struct Entry {
        ResourceInfo info;
        Place place = Place::Missing;
    };

    static std::string StorePath();
    static std::string StoredPathOf(std::string_view name);
    static std::vector<Entry> Locate(const std::vector<ResourceInfo>& resources, const std::filesystem::path& package,
                                     const std::filesystem::path& store);
    std::string StoredListName() const;
    std::string UriOf(std::string_view name, const FileStamp& stamp) const;
    bool LoadStoredList();

    Engine::Routine RunListUpdate(Engine::Owner owner, FileStamp stamp, UpdateVersionListCallbacks callbacks);
    Engine::Routine RunCheck(Engine::Owner owner, OnChecked onComplete);
    Engine::Routine RunGroupUpdate(Engine::Owner owner, std::string group, OnGroupUpdated onComplete);
    /// One try. The entry is Stored afterwards when it worked.
    Engine::Routine Fetch(size_t index, int retryCount);

    int RemoveUnneededFiles() const;
    /// Index of the group's first missing entry.
    std::optional<size_t> NextMissing(const std::string& group) const;
    void LayOverPackage(const std::string& group) const;
    template <class Args>
    void Report(const ResourceUpdateReport& report, Args args = {});

    std::string mUpdatePrefixUri;
    VersionList mList;
    std::vector<Entry> mEntries;
    bool mIsChecked = false;
    std::set<std::string> mUpdatingGroups;
};

}  // namespace App
