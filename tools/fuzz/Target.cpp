/*
 * Holds the table of targets and takes one of them from its name to a run. Named returns an entry
 * of that static table, so the reference stays valid while the program runs. Seeds gathers the
 * starting inputs from the disk. Run searches the log after the feed, since an exception that the
 * game caught and logged would not leave the feed by itself.
 */
#include "tools/fuzz/Target.h"

#include <set>

#include <fmt/format.h>

#include "desktop/Machine.h"
#include "engine/io/Asset.h"
#include "engine/io/Files.h"
#include "tools/fuzz/Sandbox.h"
#include "tools/fuzz/targets/Targets.h"

namespace Fuzz {
namespace {

using namespace Engine;

constexpr Target kTargets[] = {
    {"preferences", FeedPreferences, 100, 1024},
    {"records", FeedRecords, 60, 4096},
    {"played-records", FeedPlayedRecords, 2, 4096},
    {"remote-config", FeedRemoteConfig, 2, 1024},
    {"text-table", FeedTextTable, 300, 1024, "DataTables/Txt"},
    {"binary-table", FeedBinaryTable, 300, 256, "DataTables/Bytes"},
    {"dictionary", FeedDictionary, 300, 1024},
    {"layout", FeedLayout, 200, 4096, "UI/Widgets"},
    {"native-message", FeedNativeMessages, 100, 1024},
    {"server-reply", FeedServerReply, 100, 1024},
    {"version-list", FeedVersionList, 30, 1024},
    {"config", FeedConfig, 300, 1024},
};

// A directory is listed in no particular order, so the set sorts the paths. Mutations pick their
// seeds by index and would differ without it.
std::set<std::filesystem::path> FilesInOrder(const std::filesystem::path& folder) {
    return {std::filesystem::directory_iterator(folder), {}};
}

}  // namespace

const Target& Target::Named(std::string_view name) {
    std::string names;
    for (const Target& target : kTargets) {
        if (target.name == name) return target;
        names += fmt::format(" {}", target.name);
    }
    throw std::invalid_argument(fmt::format("'{}' is not one of:{}", name, names));
}

std::vector<std::string> Target::Seeds() const {
    std::vector<std::string> seeds;
    for (const auto& file : FilesInOrder(std::filesystem::path(TRICKS_FUZZ_CASES) / name)) {
        seeds.push_back(Files::ReadResolved(file));
    }
    if (packagedSeeds.empty()) return seeds;
    for (const auto& file : FilesInOrder(Desktop::Machine::PackageRoot() / Assets::kResources / packagedSeeds)) {
        // Only packaged files are cut: with a limit of 256, a file of 1000 bytes gives its first
        // 256.
        seeds.push_back(Files::ReadResolved(file).substr(0, longestInput));
    }
    return seeds;
}

void Target::Run(Sandbox& sandbox, std::string_view input) const {
    feed(sandbox, input);
    sandbox.CheckLog();
}

}  // namespace Fuzz
