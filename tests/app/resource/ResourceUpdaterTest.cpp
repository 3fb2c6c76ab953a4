#include "app/core/Compression.h"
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
    // As written in the list, and as the refusal shows it.
    const std::vector<std::pair<std::string, std::string>> names{{"Assets/../../preferences.json", ""},
                                                                 {"/files/preferences.json", ""},
                                                                 {"other", ""},
                                                                 {"Assets/", ""},
                                                                 {R"(Assets/a\u0000b)", R"(Assets/a\x00b)"}};
    for (const auto& [name, shown] : names) {
        const std::string list = R"({"Resources": [{"Name": ")" + name + R"("}]})";
        const std::string zip = Compression::Compress(list);
        const FileStamp stamp{static_cast<int>(list.size()), FileStamp::HashOf(list), static_cast<int>(zip.size()),
                              FileStamp::HashOf(zip)};
        mServer.Answer(UpdateSite::kPrefix + ("/" + stamp.RemoteName(VersionList::kName)), {zip});
        EXPECT_THAT(UpdateList(stamp),
                    testing::HasSubstr(fmt::format("'{}' leaves its folder", shown.empty() ? name : shown)));
    }
    EXPECT_EQ(Check().updateCount, 0);
}

TEST_F(ResourceUpdaterTest, LinksInTheStoreAreRemovedAndWhatTheyLeadToIsLeftAlone) {
    const Testing::TempFolder outside;
    Bake::WriteFile(outside.Path() / "folder/x", "theirs");
    // As the update would have stored it, but behind a link it is not ours.
    Bake::WriteFile(outside.Path() / "folder/music home@2.ogg", "tune");
    Bake::WriteFile(outside.Path() / "file", "theirs");
    const auto before = Testing::FolderContents(outside.Path());
    const std::string list = fmt::format(
        "{:08x}.{}", static_cast<uint32_t>(FileStamp::HashOf(mServer.Url(UpdateSite::kPrefix))), VersionList::kName);
    const std::vector<std::pair<std::string, std::string>> links{
        {"Assets/Sounds", "folder"}, {list + ".gz.download", "file"}, {list + ".new", "file"}, {list, "file"}};
    for (const auto& [link, to] : links) {
        const auto at = mData.Path() / "files/Updates" / link;
        std::filesystem::create_directories(at.parent_path());
        std::filesystem::create_symlink(outside.Path() / to, at);
    }

    ASSERT_EQ(UpdateList(mSite.ListStamp()), "");
    EXPECT_EQ(Check().updateCount, 3);
    EXPECT_TRUE(Update("Base"));
    EXPECT_TRUE(Update("Music"));
    EXPECT_EQ(Text("Sounds/music home@2.ogg"), "tune");
    EXPECT_EQ(TimesAskedFor("Assets/Sounds/music home@2.ogg"), 1);
    EXPECT_EQ(Testing::FolderContents(outside.Path()), before);
    for (const auto& [link, to] : links) ExpectLogged(fmt::format("'/files/Updates/{}' was a symbolic link", link));
}

}  // namespace
}  // namespace App
