#include "tools/bake/core/OutputTree.h"

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace Bake {
namespace {

constexpr std::uint64_t kBeingWritten = 0;

std::string LedgerLine(const Path& name, std::uint64_t stamp) {
    return fmt::format("{} {}\n", stamp, name.string());
}

}  // namespace

OutputTree::OutputTree(Path root, Path ledgerFile, Fingerprint toolVersion)
    : mRoot(std::move(root)), mLedgerFile(std::move(ledgerFile)), mToolVersion(toolVersion) {
    std::ifstream ledger(mLedgerFile);
    std::uint64_t stamp = 0;
    for (std::string name; ledger >> stamp >> std::ws && std::getline(ledger, name);) mStamps[name] = stamp;

    fs::create_directories(mLedgerFile.parent_path());
    mLedger.open(mLedgerFile, std::ios::app);
}

bool OutputTree::Claim(const Path& name, Fingerprint inputs) {
    const std::scoped_lock lock(mMutex);
    if (!mClaimed.insert(name).second) throw std::runtime_error("another source also makes " + name.string());
    return !IsCurrent(name, inputs);
}

bool OutputTree::Holds(const Path& name, Fingerprint inputs) {
    const std::scoped_lock lock(mMutex);
    return IsCurrent(name, inputs);
}

bool OutputTree::IsCurrent(const Path& name, Fingerprint inputs) const {
    const auto known = mStamps.find(name);
    return known != mStamps.end() && known->second == Stamp(inputs) && fs::exists(Locate(name));
}

void OutputTree::Write(const Path& name, Fingerprint inputs, std::string_view bytes) {
    Record(name, kBeingWritten);
    WriteFile(Locate(name), bytes);
    Record(name, Stamp(inputs));
    const std::scoped_lock lock(mMutex);
    ++mWrittenCount;
}

void OutputTree::Put(const Path& name, std::string_view bytes) {
    const Fingerprint inputs(bytes);
    if (Claim(name, inputs)) Write(name, inputs, bytes);
}

int OutputTree::RemoveUnclaimed() {
    int removed = 0;
    std::string ledger;
    for (const auto& [name, stamp] : mStamps) {
        if (mClaimed.contains(name)) {
            ledger += LedgerLine(name, stamp);
        } else {
            Remove(name);
            ++removed;
        }
    }
    mLedger.close();
    WriteFile(mLedgerFile, ledger);
    return removed;
}

// The ledger grows line by line, and the last line for a name counts, so it stays true if the bake is interrupted.
void OutputTree::Record(const Path& name, std::uint64_t stamp) {
    const std::scoped_lock lock(mMutex);
    mStamps[name] = stamp;
    mLedger << LedgerLine(name, stamp) << std::flush;
}

void OutputTree::Remove(const Path& name) const {
    // Removing a folder fails once it holds something else, which ends the climb.
    std::error_code error;
    for (Path path = name; !path.empty() && !error; path = path.parent_path()) fs::remove(Locate(path), error);
}

}  // namespace Bake
