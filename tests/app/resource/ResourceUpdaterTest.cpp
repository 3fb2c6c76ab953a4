#include <fstream>
#include <random>

#include "app/core/Compression.h"
#include "app/event/EventComponent.h"
#include "app/resource/ResourceComponent.h"
#include "app/resource/update/ResourceUpdater.h"
#include "engine/io/Files.h"
#include "engine/io/TextAsset.h"
#include "tests/support/AppTest.h"
#include "tests/support/Online.h"
#include "tests/support/UpdateSite.h"

namespace App {
namespace {

using Testing::UpdateSite;
using Testing::WebServer;

/// A gzip file of many copies of one random block, made piece by piece as it is sent: what it holds is as long as it
/// is, and neither need lie in memory.
class StoredGzip {
public:
    static constexpr size_t kBlock = 32 << 10;
    static constexpr size_t kBlockHeader = 5;
    static constexpr std::string_view kHeader{"\x1f\x8b\x08\0\0\0\0\0\0\xff", 10};

    explicit StoredGzip(size_t blocks) : mBlocks(blocks), mBlock(kBlock, '\0') {
        std::ranges::generate(mBlock, [random = std::mt19937()]() mutable { return static_cast<char>(random()); });
        for (size_t block = 0; block < blocks; ++block) mContentHash = FileStamp::HashOf(mBlock, mContentHash);
        for (size_t offset = 0; offset < Length();) {
            const std::string piece = Piece(offset);
            mHash = FileStamp::HashOf(piece, mHash);
            offset += piece.size();
        }
    }

    size_t Length() const { return kHeader.size() + mBlocks * (kBlockHeader + kBlock) + 8; }

    FileStamp Stamp() const {
        return {static_cast<int>(mBlocks * kBlock), mContentHash, static_cast<int>(Length()), mHash};
    }

    /// Each piece is the header, a block or the trailer.
    std::string Piece(size_t offset) const {
        if (offset == 0) return std::string(kHeader);
        const size_t block = (offset - kHeader.size()) / (kBlockHeader + kBlock);
        if (block == mBlocks) return LittleEndian(mContentHash) + LittleEndian(static_cast<int>(mBlocks * kBlock));
        const bool isLast = block + 1 == mBlocks;
        return std::string{isLast ? '\1' : '\0'} + LittleEndian(static_cast<int>(kBlock | ~kBlock << 16)) + mBlock;
    }

private:
    static std::string LittleEndian(int value) {
        std::string bytes;
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(static_cast<uint32_t>(value) >> shift);
        return bytes;
    }

    size_t mBlocks;
    std::string mBlock;
    int mContentHash = 0;
    int mHash = 0;
};

/// In bytes, from the process's status.
int64_t MemoryStatus(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stoll(line.substr(key.size())) << 10;
    }
    throw std::runtime_error(fmt::format("No {} in the status.", key));
}

/// The peak of resident memory starts again from what is resident now, which it gives.
int64_t RestartPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return MemoryStatus("VmRSS:");
}

class ResourceUpdaterTest : public Testing::Online<Testing::AppTest> {
protected:
    void Configure(Engine::Environment& environment) override {
        Online::Configure(environment);
        environment.packageRoot = mPackage.Path();
        for (const char* name : {"a.txt", "b.txt", "same.txt"})
            Bake::WriteFile(mPackage.Path() / "Assets" / name, "old");
    }

    void Populate() override {
        Online::Populate();
        ResourceUpdater::Get().SetUpdatePrefixUri(mServer.Url(UpdateSite::kPrefix));
    }

    static std::string Text(const std::string& name) {
        return Engine::Assets::Load<Engine::TextAsset>("Assets/" + name)->Content();
    }

    /// Gives the error.
    std::string UpdateList(FileStamp stamp) {
        std::optional<std::string> error;
        ResourceUpdater::Get().UpdateVersionList(
            mOwner, stamp, {[&](const auto&) { error = ""; }, [&](const auto&, const auto& text) { error = text; }});
        StepUntil([&] { return error.has_value(); });
        return error.value();
    }

    ResourceCheckResult Check() {
        std::optional<ResourceCheckResult> result;
        ResourceUpdater::Get().CheckResources(mOwner, [&](const ResourceCheckResult& found) { result = found; });
        StepUntil([&] { return result.has_value(); });
        return result.value();
    }

    bool Update(const std::string& group) {
        std::optional<bool> result;
        ResourceUpdater::Get().UpdateResources(mOwner, group, [&](const std::string&, bool good) { result = good; });
        StepUntil([&] { return result.has_value(); });
        return result.value();
    }

    /// Gives its stamp.
    FileStamp PublishList(const std::string& list) {
        const std::string zip = Compression::Compress(list);
        const FileStamp stamp{static_cast<int>(list.size()), FileStamp::HashOf(list), static_cast<int>(zip.size()),
                              FileStamp::HashOf(zip)};
        mServer.Answer(UpdateSite::kPrefix + ("/" + stamp.RemoteName(VersionList::kName)), {zip});
        return stamp;
    }

    auto TimesAskedFor(const std::string& name) const {
        return std::ranges::count(mServer.Requests(), mSite.PathOf(name), &WebServer::Request::path);
    }

    Testing::TempFolder mPackage;
    UpdateSite mSite{mServer,
                     {{"Assets/a.txt", "new a"},
                      {"Assets/b.txt", "new b"},
                      {"Assets/same.txt", "old"},
                      {"Assets/Sounds/music home@2.ogg", "tune"}}};
};

TEST_F(ResourceUpdaterTest, WhatDiffersIsFetchedOnceAndLiesOverThePackage) {
    EXPECT_EQ(Text("a.txt"), "old");
    EXPECT_FALSE(Update("Base")) << "nothing has been checked";
    EXPECT_EQ(ResourceUpdater::Get().CheckVersionList(UpdateSite::kVersion), CheckVersionListResult::NeedUpdate);
    ASSERT_EQ(UpdateList(mSite.ListStamp()), "");
    const ResourceCheckResult first = Check();
    EXPECT_EQ(first.updateCount, 3);
    EXPECT_EQ(first.updateTotalLength, 14);

    EXPECT_TRUE(Update("Base"));
    EXPECT_EQ(Text("a.txt"), "new a");
    EXPECT_FALSE(Engine::Files::Exists("Assets/Sounds/music home@2.ogg"));
    EXPECT_TRUE(Update("Music"));
    EXPECT_EQ(Text("Sounds/music home@2.ogg"), "tune");
    EXPECT_EQ(TimesAskedFor("Assets/same.txt"), 0);

    Restart();
    EXPECT_EQ(ResourceUpdater::Get().CheckVersionList(UpdateSite::kVersion), CheckVersionListResult::Updated);
    EXPECT_EQ(ResourceUpdater::Get().CheckVersionList(UpdateSite::kVersion + 1), CheckVersionListResult::NeedUpdate);
    EXPECT_EQ(Check().updateCount, 0);
    EXPECT_EQ(Text("b.txt"), "new b");
}

TEST_F(ResourceUpdaterTest, AWrongFileIsRetriedAndRefusedAndTheNextStartGoesOn) {
    mServer.Answer(mSite.PathOf("Assets/b.txt"), {Compression::Compress("bad b")});
    ASSERT_EQ(UpdateList(mSite.ListStamp()), "");
    Check();
    EXPECT_FALSE(Update("Base"));
    EXPECT_EQ(TimesAskedFor("Assets/b.txt"), 1 + ResourceUpdater::kRetryCount);
    EXPECT_EQ(Text("a.txt"), "old") << "half a group is never used";

    mServer.Answer(mSite.PathOf("Assets/b.txt"), {.fault = WebServer::Fault::Hang});
    ResourceUpdater::Get().UpdateResources(mOwner, "Base", nullptr);
    StepUntil([&] { return TimesAskedFor("Assets/b.txt") > 1 + ResourceUpdater::kRetryCount; });
    Restart();

    mServer.Forget(mSite.PathOf("Assets/b.txt"));
    EXPECT_EQ(Check().updateCount, 2);
    EXPECT_TRUE(Update("Base"));
    EXPECT_EQ(Text("a.txt") + Text("b.txt"), "new anew b");
    EXPECT_EQ(TimesAskedFor("Assets/a.txt"), 1);
}

TEST_F(ResourceUpdaterTest, AListThatNamesAFileOutsideTheAssetsIsRefused) {
    for (const std::string name : {"Assets/../../preferences.json", "/files/preferences.json", "other", "Assets/"}) {
        const FileStamp stamp = PublishList(R"({"Resources": [{"Name": ")" + name + R"("}]})");
        EXPECT_THAT(UpdateList(stamp), testing::HasSubstr("leaves its folder")) << name;
    }
    EXPECT_EQ(Check().updateCount, 0);
}

TEST_F(ResourceUpdaterTest, AFailedFileSaysWhy) {
    ASSERT_EQ(UpdateList(mSite.ListStamp()), "");
    Check();
    std::vector<std::string> reasons;
    Get<EventComponent>().Subscribe(
        ResourceUpdateFailureEventArgs::EventId,
        {mOwner, [&](const EventArgs& event) {
             reasons.push_back(dynamic_cast<const ResourceUpdateFailureEventArgs&>(event).ErrorMessage);
         }});
    const std::string stored = Get<ResourceComponent>().ReadWritePath() + "/Updates/Assets/a.txt";
    struct Case {
        WebServer::Reply reply;
        std::string reason;
    };
    for (const auto& [reply, reason] : std::vector<Case>{
             {{std::string(1000, 'x')}, "longer than the"},
             {{Compression::Compress("bad a")}, "length or hash is wrong"},
             {{}, "can not be written"},
         }) {
        if (reason == "can not be written") {
            mServer.Forget(mSite.PathOf("Assets/a.txt"));
            // A folder where the download's file would go.
            Engine::Files::Write(stored + ".download/in the way", "");
        } else {
            mServer.Answer(mSite.PathOf("Assets/a.txt"), reply);
        }
        EXPECT_FALSE(Update("Base"));
        ASSERT_FALSE(reasons.empty());
        EXPECT_THAT(reasons.back(), testing::HasSubstr(reason));
    }
}

TEST_F(ResourceUpdaterTest, AFileOfHundredsOfMiBIsCheckedAndUnpackedAsItComes) {
    constexpr int64_t kFlat = int64_t{32} << 20;
    const StoredGzip zip(9600);
    const FileStamp stamp = zip.Stamp();
    ASSERT_EQ(stamp.Length, 300 << 20);
    mServer.Answer(UpdateSite::kPrefix + ("/" + stamp.RemoteName("Assets/big.bin")),
                   {.pieces = [&zip](size_t offset) { return zip.Piece(offset); }, .length = zip.Length()});
    const FileStamp list = PublishList(fmt::format(
        R"({{"Resources": [{{"Name": "Assets/big.bin", "Group": "Base", "Length": {}, "HashCode": {}, "ZipLength": {},
            "ZipHashCode": {}}}]}})",
        stamp.Length, stamp.HashCode, stamp.ZipLength, stamp.ZipHashCode));
    ASSERT_EQ(UpdateList(list), "");
    EXPECT_EQ(Check().updateCount, 1);

    int64_t before = RestartPeakMemory();
    EXPECT_TRUE(Update("Base"));
    EXPECT_LT(MemoryStatus("VmHWM:") - before, kFlat);
    EXPECT_EQ(std::filesystem::file_size(Engine::Files::Resolve("Assets/big.bin")), stamp.Length);

    Restart();
    before = RestartPeakMemory();
    EXPECT_EQ(Check().updateCount, 0) << "it is found again by its hash";
    EXPECT_LT(MemoryStatus("VmHWM:") - before, kFlat);
}

}  // namespace
}  // namespace App
