/*
 * Compares the files of a version list with the package and the store, fetches the missing ones
 * and overlays them. The public calls start routines that work across frames. A list update only
 * writes the list file; a check reads it into mList and builds mEntries from it, which the group
 * updates then work through by index. A check must therefore end before a group update starts, and
 * none may start while one runs. Each file passes from Missing to Stored in Fetch, and its group
 * is overlaid when none is missing.
 */
#include "app/resource/update/ResourceUpdater.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/core/AppError.h"
#include "app/core/Managers.h"
#include "app/event/EventComponent.h"
#include "app/resource/ResourceComponent.h"
#include "app/resource/update/VerifiedDownload.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Worker.h"
#include "engine/io/AssetCache.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"

namespace App {

using namespace Engine;

namespace {

bool FileMatchesStamp(const std::filesystem::path& file, const FileStamp& stamp) {
    std::error_code countsAsMissing;
    // The cheap size test spares hashing most changed files. On an error file_size gives the
    // largest unsigned value, which no int Length equals, so a file that is not there fails here
    // too.
    if (std::cmp_not_equal(std::filesystem::file_size(file, countsAsMissing), stamp.Length)) return false;
    try {
        return FileStamp::HashOfFile(file) == stamp.HashCode;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

ResourceUpdater& ResourceUpdater::Get() {
    return Managers::Get<ResourceComponent>().GetNode().GetOrAddComponent<ResourceUpdater>();
}

// Also replaces mList. The entries of the last check hold their own copies and are not touched.
CheckVersionListResult ResourceUpdater::CheckVersionList(int latestInternalResourceVersion) {
    const bool isLatest = LoadStoredList() && mList.InternalResourceVersion == latestInternalResourceVersion;
    return isLatest ? CheckVersionListResult::Updated : CheckVersionListResult::NeedUpdate;
}

void ResourceUpdater::UpdateVersionList(Owner owner, FileStamp stamp, UpdateVersionListCallbacks callbacks) {
    StartRoutine(RunListUpdate(owner, stamp, std::move(callbacks)));
}

void ResourceUpdater::CheckResources(Owner owner, OnChecked onComplete) {
    // A running group update holds indexes into mEntries, which the check replaces.
    if (!mUpdatingGroups.empty()) throw AppError("Resources can not be checked while they are being updated.");
    // Cleared at once, so that a group update asked for during the check fails instead of using
    // entries about to be replaced.
    mIsChecked = false;
    StartRoutine(RunCheck(owner, std::move(onComplete)));
}

void ResourceUpdater::UpdateResources(Owner owner, const std::string& resourceGroup, OnGroupUpdated onComplete) {
    // The name is entered before the routine starts and taken out at its end, which is what makes
    // a second call for the same group throw.
    if (!mUpdatingGroups.insert(resourceGroup).second) {
        throw AppError(fmt::format("The resource group '{}' is already being updated.", resourceGroup));
    }
    StartRoutine(RunGroupUpdate(owner, resourceGroup, std::move(onComplete)));
}

std::string ResourceUpdater::StorePath() {
    return Managers::Get<ResourceComponent>().ReadWritePath() + "/Updates";
}

std::string ResourceUpdater::StoredPathOf(std::string_view name) {
    return fmt::format("{}/{}", StorePath(), name);
}

/// The prefix holds the game's version, so a newer game never takes up the list of an older one.
std::string ResourceUpdater::StoredListName() const {
    // The cast keeps a negative hash from printing a minus sign: -1 gives "ffffffff".
    return fmt::format("{:08x}.{}", static_cast<uint32_t>(FileStamp::HashOf(mUpdatePrefixUri)), VersionList::kName);
}

// Escapes each step of the path by itself, so that the slashes between them survive. With the
// prefix "base/", the name "Assets/a.png" and the hash 255 it gives
// "base/Assets/a.png.000000ff.gz".
std::string ResourceUpdater::UriOf(std::string_view name, const FileStamp& stamp) const {
    std::string uri = mUpdatePrefixUri;
    if (uri.ends_with('/')) uri.pop_back();
    const std::string remoteName = stamp.RemoteName(name);
    for (const std::string_view step : Split(remoteName, "/")) uri += '/' + Http::EscapeFormText(step);
    return uri;
}

bool ResourceUpdater::LoadStoredList() {
    const std::string path = StoredPathOf(StoredListName());
    // Emptied first, so that after a failure no earlier list is taken for the stored one.
    mList = {};
    if (!Files::Exists(path)) return false;
    try {
        mList = VersionList::Parse(Files::Read(path));
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("'{}' can not be used: {}", path, error.what());
        return false;
    }
}

// The parameters are taken by value because the routine outlives the call that started it.
Routine ResourceUpdater::RunListUpdate(Owner owner, FileStamp stamp, UpdateVersionListCallbacks callbacks) {
    const std::string uri = UriOf(VersionList::kName, stamp);
    // Parsing serves as the inspection: a list that Parse refuses does not replace the stored one.
    VerifiedDownload download(uri, StoredPathOf(StoredListName()), stamp,
                              [](std::string_view text) { VersionList::Parse(text); });
    while (!download.IsDone()) co_await NextFrame();

    if (!owner) co_return;
    if (download.Error().empty()) {
        if (callbacks.onSuccess) callbacks.onSuccess(uri);
    } else if (callbacks.onFailure) {
        callbacks.onFailure(uri, download.Error());
    }
}

// Runs on a worker thread and is static, so it uses nothing but its arguments. An entry that
// matches in neither folder stays Missing.
std::vector<ResourceUpdater::Entry> ResourceUpdater::Locate(const std::vector<ResourceInfo>& resources,
                                                            const std::filesystem::path& package,
                                                            const std::filesystem::path& store) {
    std::vector<Entry> entries;
    for (const ResourceInfo& resource : resources) {
        Entry& entry = entries.emplace_back(Entry{resource});
        // The package is asked first. When both copies match, the entry counts as Package and the
        // stored copy is later removed as unneeded.
        if (FileMatchesStamp(package / resource.Name, resource.Stamp)) {
            entry.place = Place::Package;
        } else if (FileMatchesStamp(store / resource.Name, resource.Stamp)) {
            entry.place = Place::Stored;
        }
    }
    return entries;
}

Routine ResourceUpdater::RunCheck(Owner owner, OnChecked onComplete) {
    LoadStoredList();
    // std::async copies the list and the paths, so mList may change meanwhile. The future waits
    // for the thread when it is destroyed, even if the routine is stopped early.
    auto locating =
        std::async(std::launch::async, &Locate, mList.Resources, Host().packageRoot, Files::Resolve(StorePath()));
    // Waits at least one frame, so that the callback never comes within the call to
    // CheckResources.
    do {
        co_await NextFrame();
    } while (!HasFinished(locating));
    mEntries = locating.get();
    // Set before the callback, which may start group updates right away.
    mIsChecked = true;

    ResourceCheckResult result{RemoveUnneededFiles()};
    std::set<std::string> groups;
    for (const Entry& entry : mEntries) {
        groups.insert(entry.info.Group);
        if (entry.place != Place::Missing) continue;
        ++result.updateCount;
        // The totals are 64 bits wide, as many int lengths can add up to more than an int holds.
        // Missing files of 1000 and 500 bytes, packed to 400 and 200, give a count of 2 and totals
        // of 1500 and 600.
        result.updateTotalLength += entry.info.Stamp.Length;
        result.updateTotalZipLength += entry.info.Stamp.ZipLength;
    }
    // Groups completed in an earlier run are overlaid here, without an update. One with a missing
    // file waits for RunGroupUpdate, so that old and new files do not mix.
    for (const std::string& group : groups) {
        if (!NextMissing(group)) LayOverPackage(group);
    }
    if (owner && onComplete) onComplete(result);
}

int ResourceUpdater::RemoveUnneededFiles() const {
    std::set<std::string> needed{StoredListName()};
    for (const Entry& entry : mEntries) {
        // Missing entries count as needed too: an outdated stored file stays until its download
        // replaces it.
        if (entry.place != Place::Package) needed.insert(entry.info.Name);
    }
    int removed = 0;
    // The first file error ends the removal but not the check, and the files deleted so far are
    // still counted.
    try {
        for (const std::string& name : Files::List(StorePath())) {
            if (needed.contains(name)) continue;
            Files::Delete(StoredPathOf(name));
            ++removed;
        }
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
    return removed;
}

// Fetches the group's missing files one after another. A group without any, even one the list does
// not know, succeeds after one frame if the resources were checked.
Routine ResourceUpdater::RunGroupUpdate(Owner owner, std::string group, OnGroupUpdated onComplete) {
    bool isSound = mIsChecked;
    co_await NextFrame();
    for (auto index = NextMissing(group); isSound && index; index = NextMissing(group)) {
        isSound = false;
        // One first try and kRetryCount more: with 3, retryCount runs from 0 to 3, four tries in
        // all. If the last fails, isSound stays false and the outer loop ends too.
        for (int retryCount = 0; retryCount <= kRetryCount && !isSound; ++retryCount) {
            co_await Fetch(*index, retryCount);
            isSound = mEntries.at(*index).place == Place::Stored;
        }
    }
    if (isSound) LayOverPackage(group);
    // Released before the callback, so that it may start the same group again or a new check.
    mUpdatingGroups.erase(group);
    if (owner && onComplete) onComplete(group, isSound);
}

/// At once, so that a file's last event comes before its group's callback.
template <class Args>
void ResourceUpdater::Report(const ResourceUpdateReport& report, Args args) {
    // Assigns just the shared base part, so a failure's ErrorMessage is kept.
    static_cast<ResourceUpdateReport&>(args) = report;
    Pooled<Args> pooled = ReferencePool::Acquire<Args>();
    *pooled = std::move(args);
    Managers::Get<EventComponent>().FireNow(this, std::move(pooled));
}

Routine ResourceUpdater::Fetch(size_t index, int retryCount) {
    const ResourceInfo info = mEntries.at(index).info;
    ResourceUpdateReport report{
        info.Name,  info.Group, StoredPathOf(info.Name), UriOf(info.Name, info.Stamp), 0, info.Stamp.ZipLength,
        retryCount, kRetryCount};
    VerifiedDownload download(report.DownloadUri, report.DownloadPath, info.Stamp);
    Report<ResourceUpdateStartEventArgs>(report);
    while (!download.IsDone()) {
        co_await NextFrame();
        // Stores the new length and compares the old one with it, so a frame without progress
        // fires nothing. Going from 0 to 4096 fires once.
        if (std::exchange(report.CurrentLength, download.CurrentLength()) != download.CurrentLength()) {
            Report<ResourceUpdateChangedEventArgs>(report);
        }
    }
    if (download.Error().empty()) {
        // RunGroupUpdate reads this to learn the outcome. After a failure the entry stays Missing
        // and can be tried again.
        mEntries.at(index).place = Place::Stored;
        Report<ResourceUpdateSuccessEventArgs>(report);
    } else {
        ResourceUpdateFailureEventArgs failure;
        failure.ErrorMessage = download.Error();
        Report(report, std::move(failure));
    }
}

// Gives the first match in list order. It moves on by itself, since a fetched entry is no longer
// Missing.
std::optional<size_t> ResourceUpdater::NextMissing(const std::string& group) const {
    const auto entry = std::ranges::find_if(
        mEntries, [&](const Entry& other) { return other.place == Place::Missing && other.info.Group == group; });
    return entry == mEntries.end() ? std::nullopt : std::optional<size_t>(entry - mEntries.begin());
}

void ResourceUpdater::LayOverPackage(const std::string& group) const {
    for (const Entry& entry : mEntries) {
        if (entry.place != Place::Stored || entry.info.Group != group) continue;
        Files::Overlay(entry.info.Name, StoredPathOf(entry.info.Name));
        // Any loaded asset may hold on to the old file: an atlas to its picture, a layout to that atlas or the theme.
        AssetCache::ForgetAll();
    }
}

}  // namespace App
