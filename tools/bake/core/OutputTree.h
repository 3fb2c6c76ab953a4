#pragma once

#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "tools/bake/core/Files.h"
#include "tools/bake/core/Fingerprint.h"

namespace Bake {

/// A folder of baked files with a ledger of what each was made from. Names are relative to the folder.
/// Tasks may call it from any thread.
class OutputTree {
public:
    /// A different `toolVersion` makes every file out of date.
    OutputTree(Path root, Path ledgerFile, Fingerprint toolVersion);

    /// Declares that this bake produces the file, and says whether it has to be written. Throws on a second claim.
    bool Claim(const Path& name, Fingerprint inputs);
    /// Whether an earlier bake wrote the file from those inputs, and it is still there; for a file that a source
    /// makes or not, as its content turns out.
    bool Holds(const Path& name, Fingerprint inputs);

    void Write(const Path& name, Fingerprint inputs, std::string_view bytes);

    /// Claims and, if need be, writes a file whose bytes are cheap to come by.
    void Put(const Path& name, std::string_view bytes);

    /// Ends a successful bake: deletes what earlier bakes wrote and this one did not claim. Returns how many files.
    int RemoveUnclaimed();

    Path Locate(const Path& name) const { return mRoot / name; }
    int WrittenCount() const { return mWrittenCount; }

private:
    std::uint64_t Stamp(Fingerprint inputs) const { return inputs.Add(mToolVersion).Value(); }
    /// Under the lock.
    bool IsCurrent(const Path& name, Fingerprint inputs) const;
    void Record(const Path& name, std::uint64_t stamp);
    void Remove(const Path& name) const;

    Path mRoot;
    Path mLedgerFile;
    Fingerprint mToolVersion;
    std::mutex mMutex;
    std::map<Path, std::uint64_t> mStamps;
    std::set<Path> mClaimed;
    std::ofstream mLedger;
    int mWrittenCount = 0;
};

}  // namespace Bake
