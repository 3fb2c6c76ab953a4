/*
 * Runs the updater against a local web server, with a package of old files below and the
 * downloaded ones above. Most tests follow the order the updater needs: UpdateList fetches the
 * version list, Check compares it with what is there, and Update downloads one group. The helpers
 * step frames until the callback has answered, and Restart shows what survives on disk. StoredGzip
 * and the memory readers serve the test of a very large file.
 */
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
    // One byte of flags, then the block's length and its complement, two bytes each.
    static constexpr size_t kBlockHeader = 5;
    // The explicit length keeps the zero bytes.
    static constexpr std::string_view kHeader{"\x1f\x8b\x08\0\0\0\0\0\0\xff", 10};

    explicit StoredGzip(size_t blocks) : mBlocks(blocks), mBlock(kBlock, '\0') {
        // The generator has its default seed, so the block and both hashes are the same in each
        // run.
        std::ranges::generate(mBlock, [random = std::mt19937()]() mutable { return static_cast<char>(random()); });
        // Passing the last hash back in continues it, which gives the hash of the whole content
        // while one block is in memory.
        for (size_t block = 0; block < blocks; ++block) mContentHash = FileStamp::HashOf(mBlock, mContentHash);
        // Must follow the loop above, because the trailer piece contains the finished content
        // hash.
        for (size_t offset = 0; offset < Length();) {
            const std::string piece = Piece(offset);
            mHash = FileStamp::HashOf(piece, mHash);
            offset += piece.size();
        }
    }

    // The 8 bytes are the trailer. 9600 blocks give 10 + 9600 * 32773 + 8 = 314,620,818 bytes.
    size_t Length() const { return kHeader.size() + mBlocks * (kBlockHeader + kBlock) + 8; }

    FileStamp Stamp() const {
        // The lengths are narrowed to int, which both fit up to 65,526 blocks.
        return {static_cast<int>(mBlocks * kBlock), mContentHash, static_cast<int>(Length()), mHash};
    }

    /// Each piece is the header, a block or the trailer.
    std::string Piece(size_t offset) const {
        // The offset must be where a piece begins, as it is when a caller adds up the sizes of the
        // pieces it was given.
        if (offset == 0) return std::string(kHeader);
        // Offset 10 gives block 0 and offset 32,783 gives block 1; after the last block the result
        // equals mBlocks, which means the trailer.
        const size_t block = (offset - kHeader.size()) / (kBlockHeader + kBlock);
        // Gzip ends with the CRC-32 and the length of the content, so this works because HashOf
        // computes that same checksum.
        if (block == mBlocks) return LittleEndian(mContentHash) + LittleEndian(static_cast<int>(mBlocks * kBlock));
        const bool isLast = block + 1 == mBlocks;
        // The first byte marks the last block, without which a reader would expect another. The
        // length 0x8000 and its complement 0x7FFF combine to 0x7FFF8000, and the cast drops the
        // higher bits.
        return std::string{isLast ? '\1' : '\0'} + LittleEndian(static_cast<int>(kBlock | ~kBlock << 16)) + mBlock;
    }

private:
    static std::string LittleEndian(int value) {
        std::string bytes;
        // Lowest byte first: 1 becomes 01 00 00 00.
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
        // The status gives these values in kB, and the shift turns them into bytes: 2048 kB
        // becomes 2,097,152. The number parser skips the blanks before the digits and stops at the
        // unit.
        if (line.starts_with(key)) return std::stoll(line.substr(key.size())) << 10;
    }
    throw std::runtime_error(fmt::format("No {} in the status.", key));
}

/// The peak of resident memory starts again from what is resident now, which it gives.
int64_t RestartPeakMemory() {
    // Writing 5 here makes Linux reset the peak. The temporary stream closes at the end of the
    // statement, so the reset is done before the next line reads.
    std::ofstream("/proc/self/clear_refs") << "5";
    return MemoryStatus("VmRSS:");
}

class ResourceUpdaterTest : public Testing::Online<Testing::AppTest> {
protected:
    void Configure(Engine::Environment& environment) override {
        Online::Configure(environment);
        environment.packageRoot = mPackage.Path();
        // The package lacks the music file, and its same.txt already equals the server's, so three
        // of the site's four files differ.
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
        // No value means no answer yet, and an empty string means success. The callbacks write to
        // this local, so the method has to wait for one of them.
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
        // A stamp describes the list both unpacked and packed, and the name it is served under is
        // derived from the stamp.
        const FileStamp stamp{static_cast<int>(list.size()), FileStamp::HashOf(list), static_cast<int>(zip.size()),
                              FileStamp::HashOf(zip)};
        mServer.Answer(UpdateSite::kPrefix + ("/" + stamp.RemoteName(VersionList::kName)), {zip});
        return stamp;
    }

    auto TimesAskedFor(const std::string& name) const {
        // Counts the requests the server has seen since the test began, including those before a
        // Restart.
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
    // Counts unpacked bytes: 5 + 5 + 4 for the two new texts and the tune.
    EXPECT_EQ(first.updateTotalLength, 14);

    EXPECT_TRUE(Update("Base"));
    EXPECT_EQ(Text("a.txt"), "new a");
    // The music file belongs to another group, so updating Base must not bring it.
    EXPECT_FALSE(Engine::Files::Exists("Assets/Sounds/music home@2.ogg"));
    EXPECT_TRUE(Update("Music"));
    EXPECT_EQ(Text("Sounds/music home@2.ogg"), "tune");
    EXPECT_EQ(TimesAskedFor("Assets/same.txt"), 0);

    // From here on the result must come from what was stored, not from memory.
    Restart();
    EXPECT_EQ(ResourceUpdater::Get().CheckVersionList(UpdateSite::kVersion), CheckVersionListResult::Updated);
    EXPECT_EQ(ResourceUpdater::Get().CheckVersionList(UpdateSite::kVersion + 1), CheckVersionListResult::NeedUpdate);
    EXPECT_EQ(Check().updateCount, 0);
    EXPECT_EQ(Text("b.txt"), "new b");
}

TEST_F(ResourceUpdaterTest, AWrongFileIsRetriedAndRefusedAndTheNextStartGoesOn) {
    // As long as the right text when unpacked, so the length of the content can not give it away.
    mServer.Answer(mSite.PathOf("Assets/b.txt"), {Compression::Compress("bad b")});
    ASSERT_EQ(UpdateList(mSite.ListStamp()), "");
    Check();
    EXPECT_FALSE(Update("Base"));
    // One first try and then the retries.
    EXPECT_EQ(TimesAskedFor("Assets/b.txt"), 1 + ResourceUpdater::kRetryCount);
    EXPECT_EQ(Text("a.txt"), "old") << "half a group is never used";

    mServer.Answer(mSite.PathOf("Assets/b.txt"), {.fault = WebServer::Fault::Hang});
    ResourceUpdater::Get().UpdateResources(mOwner, "Base", nullptr);
    // The hanging request has now reached the server, so the restart interrupts a download that is
    // under way.
    StepUntil([&] { return TimesAskedFor("Assets/b.txt") > 1 + ResourceUpdater::kRetryCount; });
    Restart();

    mServer.Forget(mSite.PathOf("Assets/b.txt"));
    // The second text and the music. The first text was downloaded before the group failed, and is
    // found again although it was not in use.
    EXPECT_EQ(Check().updateCount, 2);
    EXPECT_TRUE(Update("Base"));
    EXPECT_EQ(Text("a.txt") + Text("b.txt"), "new anew b");
    // One request over all the tries and the restart: a finished file is not fetched again.
    EXPECT_EQ(TimesAskedFor("Assets/a.txt"), 1);
}

TEST_F(ResourceUpdaterTest, AListThatNamesAFileOutsideTheAssetsIsRefused) {
    // As written in the list, and as the refusal shows it.
    const std::vector<std::pair<std::string, std::string>> names{{"Assets/../../preferences.json", ""},
                                                                 {"/files/preferences.json", ""},
                                                                 {"other", ""},
                                                                 {"Assets/", ""},
                                                                 {R"(Assets/a\u0000b)", R"(Assets/a\x00b)"}};
    for (const auto& [name, shown] : names) {
        // The name goes into the JSON as written, so the last case reaches the parser as an escape
        // and becomes a real zero byte.
        const FileStamp stamp = PublishList(R"({"Resources": [{"Name": ")" + name + R"("}]})");
        EXPECT_THAT(UpdateList(stamp),
                    testing::HasSubstr(fmt::format("'{}' leaves its folder", shown.empty() ? name : shown)));
    }
    // A refused list must not leave entries behind for the check to find.
    EXPECT_EQ(Check().updateCount, 0);
}

TEST_F(ResourceUpdaterTest, AFailedFileSaysWhy) {
    ASSERT_EQ(UpdateList(mSite.ListStamp()), "");
    Check();
    std::vector<std::string> reasons;
    Get<EventComponent>().Subscribe(
        ResourceUpdateFailureEventArgs::EventId,
        {mOwner, [&](const EventArgs& event) {
             // One failed update may add several reasons, as each try can report its own.
             reasons.push_back(dynamic_cast<const ResourceUpdateFailureEventArgs&>(event).ErrorMessage);
         }});
    const std::string stored = Get<ResourceComponent>().ReadWritePath() + "/Updates/Assets/a.txt";
    struct Case {
        WebServer::Reply reply;
        std::string reason;
    };
    // In turn: a reply longer than the list allows, a packed text of the right length but the
    // wrong content, and a good reply that can not be stored.
    for (const auto& [reply, reason] : std::vector<Case>{
             {{std::string(1000, 'x')}, "longer than the"},
             {{Compression::Compress("bad a")}, "length or hash is wrong"},
             {{}, "can not be written"},
         }) {
        if (reason == "can not be written") {
            // Takes back the wrong answer of the case before, so that storing is what fails.
            mServer.Forget(mSite.PathOf("Assets/a.txt"));
            // A folder where the download's file would go.
            Engine::Files::Write(stored + ".download/in the way", "");
        } else {
            mServer.Answer(mSite.PathOf("Assets/a.txt"), reply);
        }
        const bool updated = Update("Base");
        // What stood in the way goes with the failed try, so that a later one may succeed.
        if (reason != "can not be written") {
            EXPECT_FALSE(updated);
        }
        // Reasons pile up over the cases, so this looks for one among them and not for an exact
        // list.
        EXPECT_THAT(reasons, testing::Contains(testing::HasSubstr(reason)));
    }
}

TEST_F(ResourceUpdaterTest, AFileOfHundredsOfMiBIsCheckedAndUnpackedAsItComes) {
    // The most that memory may grow, about a tenth of the file's size.
    constexpr int64_t kFlat = int64_t{32} << 20;
    // 9600 blocks of 32 KiB are 300 MiB.
    const StoredGzip zip(9600);
    const FileStamp stamp = zip.Stamp();
    ASSERT_EQ(stamp.Length, 300 << 20);
    // The server asks for each piece as it sends, so its own memory does not hide what the updater
    // uses.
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
    // The peak during the update, less what was resident before it. Holding the file whole, packed
    // or not, would exceed the limit many times over.
    EXPECT_LT(MemoryStatus("VmHWM:") - before, kFlat);
    EXPECT_EQ(std::filesystem::file_size(Engine::Files::Resolve("Assets/big.bin")), stamp.Length);

    Restart();
    // Checking reads the whole stored file to hash it, so it gets a measurement of its own.
    before = RestartPeakMemory();
    EXPECT_EQ(Check().updateCount, 0) << "it is found again by its hash";
    EXPECT_LT(MemoryStatus("VmHWM:") - before, kFlat);
}

TEST_F(ResourceUpdaterTest, LinksInTheStoreAreRemovedAndWhatTheyLeadToIsLeftAlone) {
    const Testing::TempFolder outside;
    Bake::WriteFile(outside.Path() / "folder/x", "theirs");
    // As the update would have stored it, but behind a link it is not ours.
    Bake::WriteFile(outside.Path() / "folder/music home@2.ogg", "tune");
    Bake::WriteFile(outside.Path() / "file", "theirs");
    // Taken before any link exists, for comparison at the end.
    const auto before = Testing::FolderContents(outside.Path());
    const std::string list = fmt::format(
        "{:08x}.{}", static_cast<uint32_t>(FileStamp::HashOf(mServer.Url(UpdateSite::kPrefix))), VersionList::kName);
    // One link stands for a folder, two for unfinished downloads and one for the stored list
    // itself.
    const std::vector<std::pair<std::string, std::string>> links{
        {"Assets/Sounds", "folder"}, {list + ".download", "file"}, {"Assets/a.txt.download", "file"}, {list, "file"}};
    for (const auto& [link, to] : links) {
        const auto at = mData.Path() / "files/Updates" / link;
        std::filesystem::create_directories(at.parent_path());
        std::filesystem::create_symlink(outside.Path() / to, at);
    }

    ASSERT_EQ(UpdateList(mSite.ListStamp()), "");
    // The music file still counts, although the right content lies behind the link.
    EXPECT_EQ(Check().updateCount, 3);
    EXPECT_TRUE(Update("Base"));
    EXPECT_TRUE(Update("Music"));
    EXPECT_EQ(Text("Sounds/music home@2.ogg"), "tune");
    EXPECT_EQ(TimesAskedFor("Assets/Sounds/music home@2.ogg"), 1);
    // Nothing was written, changed or deleted through the links.
    EXPECT_EQ(Testing::FolderContents(outside.Path()), before);
    // A link that is opened is removed and named; a leftover download goes as it is, and the list is renamed over it.
    for (const std::string& link : {std::string("Assets/Sounds"), list + ".download"})
        ExpectLogged(fmt::format("'/files/Updates/{}' was a symbolic link", link));
    for (const auto& [link, to] : links)
        EXPECT_FALSE(std::filesystem::is_symlink(mData.Path() / "files/Updates" / link));
    // The list now lies in the store as a file of its own, where the link was.
    EXPECT_TRUE(std::filesystem::is_regular_file(mData.Path() / "files/Updates" / list));
}

}  // namespace
}  // namespace App
