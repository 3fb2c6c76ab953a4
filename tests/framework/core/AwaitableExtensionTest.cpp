/*
 * Runs asset, scene, web and download calls as tasks and checks that each task gets its own result
 * or error. A task moves on while the test steps frames, and its Result then gives the value or
 * throws the failure. The web calls talk to the fixture's own server.
 */
#include "app/resource/SceneComponent.h"
#include "app/web/DownloadComponent.h"
#include "app/web/WebRequestComponent.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "framework/core/AwaitableExtension.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Online.h"

namespace KF {
namespace {

using AwaitableExtensionTest = Testing::Online<Testing::FrameworkTest>;

// Takes the task by value, so the suspended routine owns its copy. The string behind result is
// only pointed to and has to outlive the routine.
Engine::Routine CopyWhenDone(Task<std::string> task, std::string* result) {
    co_await task.Done();
    *result = task.Result();
}

TEST_F(AwaitableExtensionTest, AssetsLoadInOrderUntilOneFails) {
    App::ResourceComponent& resources = *GameEntryBase::Resource;
    // An empty list is complete at once, with no frame stepped.
    EXPECT_TRUE(AwaitableExtension::AwaitLoadAssets(resources, {}).Result().empty());
    const auto good = AwaitableExtension::AwaitLoadAssets(resources, {"Fixtures/Prop.xml"});
    const auto bad =
        AwaitableExtension::AwaitLoadAssets(resources, {"Fixtures/Absent.txt", "Fixtures/GreetingForm.xml"});
    const auto scene = AwaitableExtension::AwaitLoadScene(*GameEntryBase::Scene, "Fixtures/Prop.xml");
    Step(3);
    EXPECT_TRUE(std::dynamic_pointer_cast<Engine::Layout>(good.Result().at(0)));
    EXPECT_THAT([&] { bad.Result(); }, testing::ThrowsMessage<App::AppError>(testing::HasSubstr("Absent.txt")));
    // Assets load one after another, and the failure of Absent.txt ends the list before its second
    // entry is begun.
    EXPECT_FALSE(Engine::Assets::IsLoaded("Fixtures/GreetingForm.xml"));
    EXPECT_TRUE(scene.Result());
    EXPECT_TRUE(Engine::Scene::Current().Find("Prop/Socket"));
}

TEST_F(AwaitableExtensionTest, RequestsOfOneKindEachGetTheirOwnAnswer) {
    mServer.Handle("/echo", [](const auto& request) { return Testing::WebServer::Reply{request.body}; });
    std::string first;
    Engine::StartRoutine(mOwner, CopyWhenDone(AwaitableExtension::AwaitAddWebRequest(*GameEntryBase::WebRequest,
                                                                                     mServer.Url("/echo"), "1"),
                                              &first));
    const auto second = AwaitableExtension::AwaitAddWebRequest(*GameEntryBase::WebRequest, mServer.Url("/echo"), "2");
    const auto download =
        AwaitableExtension::AwaitAddDownload(*GameEntryBase::Download, "/file", mServer.Url("/absent"));
    // The first answer arrives through the routine, so its text turning non-empty is the sign that
    // it is done. Both requests share a URL and differ only in the body, which would show if
    // answers were swapped.
    StepUntil([&] { return !first.empty() && second.IsCompleted() && download.IsCompleted(); });
    EXPECT_EQ(first, "1");
    EXPECT_EQ(second.Result(), "2");
    EXPECT_THROW(download.Result(), App::AppError);
}

}  // namespace
}  // namespace KF
