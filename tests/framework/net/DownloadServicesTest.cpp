/*
 * Checks that downloaded files, resource groups and pictures end up where they belong and are
 * reported in the right order, with a local server playing the remote side. Tests of groups first
 * let the updater learn which resources are missing, since an update is asked for by group name
 * only. Callbacks write into lists on the test's stack, so each test steps until the awaited
 * report has come. Failures are provoked by server answers and lifted again by forgetting them.
 * Picture tests tell images apart by width and count requests to see what came from the cache.
 */
#include "app/event/EventComponent.h"
#include "app/resource/update/ResourceUpdateEventArgs.h"
#include "app/resource/update/ResourceUpdater.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameEntryBase.h"
#include "framework/net/ShareWait.h"
#include "framework/net/download/AsyncImageDownload.h"
#include "framework/net/download/DownloadService.h"
#include "framework/net/download/UpdateResourceService.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Online.h"
#include "tests/support/UpdateSite.h"
#include "tools/bench/Allocations.h"

namespace KF {
namespace {

using enum CallBackStatus;
using testing::ElementsAre;
using Testing::UpdateSite;

class DownloadServicesTest : public Testing::Online<Testing::FrameworkTest> {
protected:
    /// The updater knows the site's resources, and which of them are missing.
    void CheckResourcesOf(const UpdateSite& site) {
        App::ResourceUpdater& updater = App::ResourceUpdater::Get();
        updater.SetUpdatePrefixUri(mServer.Url(UpdateSite::kPrefix));
        bool checked = false;
        // The resources can be checked only once the version list has arrived, so the second call
        // is made from the first one's success callback. Both refer to locals, and the wait below
        // keeps those alive until the callbacks have run.
        updater.UpdateVersionList(mOwner, site.ListStamp(), {[&](const auto&) {
                                      updater.CheckResources(mOwner, [&](const auto&) { checked = true; });
                                  }});
        StepUntil([&] { return checked; });
    }

    /// Notes the end of each group, and the start of each resource whose name ends with `started`.
    static UpdateResourceService::CallBack NoteInto(std::vector<std::string>& reports, std::string started = "") {
        // Every name ends with the empty string, so the default notes every start, while "ogg"
        // notes only Assets/music.ogg. The list is held by reference and must outlive the
        // service's use of the callback.
        return [&reports, started](CallBackStatus status, int64_t, int64_t, const std::string& name) {
            if (status == CALL_START && name.ends_with(started)) reports.push_back(name);
            // Relies on the order of the enumeration: statuses up to CALL_FALIED are final, later
            // ones are progress.
            if (status <= CALL_FALIED) reports.push_back(name + (status == CALL_SUCCESS ? " ok" : " failed"));
        };
    }
};

TEST_F(DownloadServicesTest, AFileLandsInsideItsFolderAndIsReported) {
    std::vector<CallBackStatus> reports;
    const auto download = [&](const std::string& folder, const std::string& name, const std::string& path) {
        reports.clear();
        DownloadService::Instance().AddDownload(
            folder, name, mServer.Url(path), {},
            [&](CallBackStatus status, const DownloadData&) { reports.push_back(status); });
        // Waits for a final status, as a start or an update may be followed by more reports.
        StepUntil([&] { return !reports.empty() && reports.back() <= CALL_FALIED; });
        return reports;
    };
    mServer.Answer("/a", {"x"});
    EXPECT_THAT(download("cache", "a.bin", "/a"), ElementsAre(CALL_START, CALL_UPDATE, CALL_SUCCESS));
    EXPECT_THAT(download("cache", "b.bin", "/missing"), ElementsAre(CALL_START, CALL_FALIED));
    // A name or folder that climbs out is refused before anything starts, hence a failure without
    // CALL_START.
    EXPECT_THAT(download("cache", "../c.bin", "/a"), ElementsAre(CALL_FALIED));
    EXPECT_THAT(download("..", "d.bin", "/a"), ElementsAre(CALL_FALIED));
    // The listing also shows that the failed download of b.bin left no file behind.
    EXPECT_THAT(Engine::Files::List("/storage"), ElementsAre("emulated/0/cache/a.bin"));
    ExpectLogged("leaves its folder");
}

TEST_F(DownloadServicesTest, GroupsAreUpdatedInTurnAndAFailureDoesNotStopTheQueue) {
    const UpdateSite site(mServer, {{"Assets/base", "1"}, {"Assets/music.ogg", "2"}});
    mServer.Answer(site.PathOf("Assets/base"), {.status = 500});
    CheckResourcesOf(site);

    std::vector<std::string> reports;
    const auto note = NoteInto(reports, "ogg");
    // Base is asked for twice with Music in between. Both requests are reported as failed before
    // Music starts, so the second one does not bring another round of tries after it.
    for (const char* group : {"Base", "Music", "Base"}) UpdateResourceService::Instance().UpdateResources(group, note);
    StepUntil([&] { return reports.size() == 4; });
    EXPECT_THAT(reports, ElementsAre("Base failed", "Base failed", "Assets/music.ogg", "Music ok"));
    ExpectLogged("retry count '3'");

    // With the failing answer gone the site serves the file again, and the group can still be
    // updated after its failure.
    mServer.Forget(site.PathOf("Assets/base"));
    UpdateResourceService::Instance().UpdateResources("Base", note);
    StepUntil([&] { return reports.back() == "Base ok"; });
}

TEST_F(DownloadServicesTest, AGroupThatFailedMayBeAskedForAgainFromItsOwnReport) {
    const UpdateSite site(mServer, {{"Assets/base", "1"}});
    mServer.Answer(site.PathOf("Assets/base"), {.status = 500});
    CheckResourcesOf(site);

    std::vector<std::string> reports;
    UpdateResourceService::CallBack again = [&](CallBackStatus status, int64_t, int64_t, const std::string&) {
        if (status == CALL_SUCCESS) reports.emplace_back("ok");
    };
    // The new request is made while the service is still delivering the failure, so its lists
    // change during its own callback. Progress reports are skipped, and the answer is restored
    // first so that the second round can succeed.
    UpdateResourceService::Instance().UpdateResources(
        "Base", [&](CallBackStatus status, int64_t, int64_t, const std::string&) {
            if (status != CALL_FALIED) return;
            reports.emplace_back("failed");
            mServer.Forget(site.PathOf("Assets/base"));
            UpdateResourceService::Instance().UpdateResources("Base", again);
        });
    StepUntil([&] { return reports.size() == 2; });
    EXPECT_THAT(reports, ElementsAre("failed", "ok"));
    ExpectLogged("retry count '3'");
}

// A group's last failure empties the queue before the updater has finished with the group; a group asked for then
// must wait for it, and start once, rather than start at once and again when the first group ends.
TEST_F(DownloadServicesTest, AGroupAskedForAsAFailingGroupEndsStartsOnceAfterIt) {
    const UpdateSite site(mServer, {{"Assets/base", "1"}, {"Assets/music.ogg", "2"}});
    mServer.Answer(site.PathOf("Assets/base"), {.status = 500});
    CheckResourcesOf(site);

    std::vector<std::string> reports;
    // Notes the starts of all resources, so that each try of Assets/base can be counted.
    const auto note = NoteInto(reports);
    UpdateResourceService::Instance().UpdateResources("Base", note);
    // Subscribed after the service, so that it hears the last failure once the service has emptied its queue.
    GameEntryBase::Event->Subscribe(App::ResourceUpdateFailureEventArgs::EventId,
                                    {mOwner, [&](const App::EventArgs& args) {
                                         const auto& failure =
                                             static_cast<const App::ResourceUpdateFailureEventArgs&>(args);
                                         // Earlier failures are followed by a retry; only the last
                                         // one, where both counts are equal, ends the group.
                                         if (failure.RetryCount < failure.TotalRetryCount) return;
                                         UpdateResourceService::Instance().UpdateResources("Music", note);
                                     }});
    StepUntil([&] { return !reports.empty() && reports.back() == "Music ok"; });
    // Music has ended by now; the extra steps give a second start the time to show itself.
    Step(10);
    // Assets/base starts four times, for the first try and three retries, and Music starts only
    // after the report of Base.
    EXPECT_THAT(reports, ElementsAre("Assets/base", "Assets/base", "Assets/base", "Assets/base", "Base failed",
                                     "Assets/music.ogg", "Music ok"));
    ExpectLogged("retry count '3'");
}

class AsyncImageDownloadTest : public DownloadServicesTest {
protected:
    Engine::Image& Show(const std::string& path) {
        auto& image = Engine::Node::Create("Picture").AddComponent<Engine::Image>();
        AsyncImageDownload::GetInstance().SetAsyncImage(mServer.Url(path), image);
        return image;
    }

    // If the wait ends without a sprite, the width 0 fails the comparison instead of reading
    // through a null pointer.
    int WidthShown(const Engine::Image& image) {
        StepUntil([&] { return image.GetSprite() != nullptr; });
        return image.GetSprite() ? image.GetSprite()->GetTexture()->Width() : 0;
    }
};

TEST_F(AsyncImageDownloadTest, EachAddressGetsItsOwnPictureAndOnlyAGoodOneIsCached) {
    // Pins the file name made from an address. Were it derived differently, files already in a
    // cache would no longer be found.
    EXPECT_EQ(AsyncImageDownload::CachePath("abc"), "/files/ImageCache/1099313834.png");
    mServer.Answer("/two", {Engine::Bitmap(2, 1).EncodePng()});
    mServer.Answer("/three", {Engine::Bitmap(3, 1).EncodePng()});
    mServer.Answer("/text", {"<html>"});
    const Engine::Image& missing = Show("/missing");
    const Engine::Image& text = Show("/text");
    // Two images ask for the same address before either has its picture; both must be served by a
    // single request.
    const Engine::Image& twin = Show("/two");
    EXPECT_EQ(WidthShown(Show("/two")), 2);
    EXPECT_EQ(WidthShown(twin), 2);
    EXPECT_EQ(WidthShown(Show("/three")), 3);
    // A picture may be shown before its file is written, so the routines must end before the cache
    // folder is counted.
    StepUntil([] { return Engine::LiveRoutineCount() == 0; });
    EXPECT_FALSE(missing.GetSprite() || text.GetSprite());
    EXPECT_EQ(Engine::Files::List("/files/ImageCache").size(), 2U);
    ExpectLogged("/missing");
    ExpectLogged("/text");

    // The files and the server's record outlast the restart. The four requests are /missing,
    // /text, /two and /three, so a fifth would mean that /two was not read from its file.
    Restart();
    // A cached file that is no picture must be noticed and fetched anew, not shown or left to
    // block the address.
    Engine::Files::Write(AsyncImageDownload::CachePath(mServer.Url("/three")), "damaged");
    EXPECT_EQ(WidthShown(Show("/two")), 2);
    EXPECT_EQ(mServer.Requests().size(), 4U);
    EXPECT_EQ(WidthShown(Show("/three")), 3);
    ExpectLogged("ImageCache");
}

TEST_F(AsyncImageDownloadTest, FillingTheCacheFetchesAPictureWhoseFileIsGone) {
    mServer.Answer("/two", {Engine::Bitmap(2, 1).EncodePng()});
    EXPECT_EQ(WidthShown(Show("/two")), 2);
    const std::string cached = AsyncImageDownload::CachePath(mServer.Url("/two"));
    // Deleting before the file has been written would let the pending write bring it back.
    StepUntil([&] { return Engine::Files::Exists(cached); });
    Engine::Files::Delete(cached);

    // The picture was shown earlier in this run, yet the routine must look for the file itself:
    // the second request proves a new fetch.
    Engine::StartRoutine(mOwner, AsyncImageDownload::GetInstance().DownloadImage(mServer.Url("/two")));
    StepUntil([] { return Engine::LiveRoutineCount() == 0; });
    EXPECT_TRUE(Engine::Files::Exists(cached));
    EXPECT_EQ(mServer.Requests().size(), 2U);
}

TEST_F(AsyncImageDownloadTest, APictureThatClaimsAHugeSizeIsRefusedBeforeItsPixelsAreMade) {
    mServer.Answer("/huge.jpg", {Testing::JpegClaiming(65500, 65500)});
    // Must come before the picture is asked for, so that larger blocks from earlier do not count.
    Bench::ForgetLargestBlock();
    const Engine::Image& image = Show("/huge.jpg");
    StepUntil([] { return Engine::LiveRoutineCount() == 0; });
    EXPECT_EQ(image.GetSprite(), AsyncImageDownload::GetInstance().placeholder);
    // One byte for each pixel would already take 65500 x 65500 = 4,290,250,000 bytes. The product
    // does not fit an int, so it is computed as size_t.
    EXPECT_LT(Bench::LargestBlock(), size_t{65500} * 65500);
    EXPECT_FALSE(Engine::Files::Exists(AsyncImageDownload::CachePath(mServer.Url("/huge.jpg"))));
    ExpectLogged(fmt::format("The picture '{}' can not be used: The picture is too large", mServer.Url("/huge.jpg")));
}

Engine::Routine CountSharedWaits(int* count) {
    // Counts after each wait, not before it. The count is reached through a pointer, so it must
    // outlive the routine.
    for (;; ++*count) co_await ShareWait::ForSeconds(0.5f);
}

TEST_F(DownloadServicesTest, ASharedWaitStartsAfreshEachTime) {
    int count = 0;
    Engine::StartRoutine(mOwner, CountSharedWaits(&count));
    // Waits of 0.5 seconds end at about 0.5 and 1.0, so two fit into 1.2. A shared wait that kept
    // its old end would return at once and count far more.
    Wait(1.2);
    EXPECT_EQ(count, 2);
    // Equal lengths must not share one object across the two kinds of wait.
    EXPECT_NE(&ShareWait::ForSeconds(0.5f), &ShareWait::ForRealtime(0.5f));
}

}  // namespace
}  // namespace KF
