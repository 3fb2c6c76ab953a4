/*
 * Plays the resource update from the first server request to the home screen, against a web server
 * run by the test. The fixture points the game's configuration at that server and has it answer
 * the build info request; a test then publishes files or sets faults, launches the game and reads
 * the forms, the log and the server's record of requests. That record runs on through all launches
 * of a test, so a count tells whether a later start fetched a file again. Publish has to come
 * before anything that uses mSite.
 */
#include <random>

#include "app/ui/UIComponent.h"
#include "app/web/WebRequestComponent.h"
#include "desktop/Machine.h"
#include "engine/core/Application.h"
#include "engine/render/Rendering.h"
#include "engine/text/Text.h"
#include "framework/core/text/StringUtils.h"
#include "game/shell/CommandHandler.h"
#include "game/shell/GameEntry.h"
#include "game/shell/procedures/ProcedureCheckVersion.h"
#include "game/shell/startup/UpdateResourceForm.h"
#include "tests/support/PlayTest.h"
#include "tests/support/UpdateSite.h"

namespace KF::Main {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::WebServer;

constexpr char kLabelWidget[] = "Assets/GameMain/KResources/UI/Widgets/label.xml";
constexpr char kPanelPicture[] = "Assets/GameMain/KResources/UI/Common/Atlas/Common_9Sprite.png";
constexpr char kExtraMusic[] = "Assets/GameMain/KResources/Sounds/music_extra.ogg";

std::string PackagedFile(const std::string& name) {
    return Bake::ReadFile(Desktop::Machine::PackageRoot() / name);
}

/// Gives every label a child "Updated". The scene has read this widget before any update can arrive.
std::string MarkedLabelWidget() {
    std::string xml = PackagedFile(kLabelWidget);
    return xml.insert(xml.find("</Text>"), R"(<Node name="Updated"/>)");
}

// Random bytes keep their size under compression, so the size of an update made of them can be
// relied on. The generator has its default seed, which makes the bytes the same in every run.
std::string IncompressibleBytes(size_t count) {
    std::string bytes(count, '\0');
    std::ranges::generate(bytes, [random = std::mt19937()]() mutable { return static_cast<char>(random()); });
    return bytes;
}

// Undoes the percent escapes of a form body, then unpacks the value of its field into JSON. With
// "%3D" at i, the two digits after the sign give 61, which is '=', and i moves on by two so that
// they are not copied as well.
Engine::Json EnvelopeOfRequest(const WebServer::Request& request) {
    std::string form;
    for (size_t i = 0; i < request.body.size(); ++i) {
        const bool isEscape = request.body[i] == '%';
        form += isEscape ? static_cast<char>(std::stoi(request.body.substr(i + 1, 2), nullptr, 16)) : request.body[i];
        if (isEscape) i += 2;
    }
    // The value starts after the first '='. Later ones belong to the value and stay in it.
    return Engine::Json::parse(StringUtils::DecompressString(form.substr(form.find('=') + 1)));
}

class UpdateTest : public Testing::PlayTest {
protected:
    // mServer is a member and is complete before this body runs, so its address can go into the
    // configuration. The doubled braces are fmt's way of writing single ones.
    UpdateTest() {
        Configure(fmt::format(R"({{"entrance": "ProcedureCheckVersion", "resourceMode": "Remote",
                                   "KFConfig": {{"netConfigs": {{"CommonUrl": "{}"}}}}}})",
                              mServer.Url()));
        AnswerBuildInfo("https://store.example/tricks");
    }

    // May be called again during a test to change the store address for the next launch.
    void AnswerBuildInfo(const std::string& storeUrl) {
        const Json build{{"mInternalGameVersion", 12},
                         {"mCheckVersionUrl", mServer.Url("/version.json")},
                         {"mStandaloneAppUrl", storeUrl}};
        // The handler runs long after this call has returned, so it holds its own copy of the
        // build info. The reply repeats the timestamp of the very request it answers, which a
        // fixed answer could not do.
        mServer.Handle("/hotter.action", [build](const WebServer::Request& request) {
            const Json reply{
                {"mCommand", "hotter"}, {"mTimestamp", EnvelopeOfRequest(request)["mTimestamp"]}, {"mData", build}};
            return WebServer::Reply{StringUtils::CompressString(reply.dump())};
        });
    }

    void Publish(const std::map<std::string, std::string>& files) { mSite.emplace(mServer, files); }

    // Counts from the start of the test, not from the last launch. To judge a single launch, take
    // the count before it and subtract.
    int TimesAskedFor(const std::string& path) const {
        return static_cast<int>(std::ranges::count(mServer.Requests(), path, &WebServer::Request::path));
    }

    // For conditions that are no form or event, such as a request reaching the server. It looks
    // once per step of 0.02 seconds, so it gives up after 20,000 steps, or 400 seconds of game
    // time. FAIL leaves only this function: the calling test is marked as failed but runs on.
    void WaitFor(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 20'000; ++frame) {
            if (condition()) return;
            Wait(0.02);
        }
        FAIL() << "It never happened.";
    }

    // Waits for the question and returns its text. It also serves where the same question is
    // expected a second time, after a tap on its button.
    std::string Question() {
        Until("ConfirmForm");
        Wait(0.3);
        ExpectPresentable();
        return TextOf("ConfirmForm/TextTips");
    }

    void ExpectUpdatedHome() {
        Until("HomeForm");
        Wait(0.2);
        EXPECT_THAT(State()["forms"], ElementsAre("GuideForm", "HomeForm"));
        // The marker node exists only in the published widget, so finding it proves that the home
        // screen was built from the update and not from the package.
        EXPECT_TRUE(IsShown("HomeForm/Updated"));
        ExpectPresentable();
    }

    WebServer mServer;
    std::optional<Testing::UpdateSite> mSite;
};

TEST_F(UpdateTest, AnUpdateShowsOnTheHomeScreenAndIsFetchedOnce) {
    constexpr Engine::Color32 kMagenta{255, 0, 255, 255};
    Engine::Bitmap picture = Engine::Bitmap::Decode(PackagedFile(kPanelPicture));
    // Runs through the pixels row by row: in a picture 100 wide, i = 205 is column 5 of row 2.
    for (int i = 0; i < picture.width * picture.height; ++i)
        picture.Set(i % picture.width, i / picture.width, kMagenta);
    Publish({{kLabelWidget, MarkedLabelWidget()}, {kPanelPicture, picture.EncodePng()}, {kExtraMusic, "la"}});

    // The second start has to show the same screen from what the first one stored. The counts of 1
    // below cover both starts together.
    for (int start = 0; start < 2; ++start) {
        Launch();
        ExpectUpdatedHome();
        EXPECT_EQ(Engine::Rendering::Capture().At(700, 20), kMagenta) << "the top bar";
    }
    EXPECT_EQ(Do("setting ResourceVersion")["value"], "12");
    EXPECT_EQ(TimesAskedFor(mSite->PathOf(kLabelWidget)), 1);
    EXPECT_EQ(TimesAskedFor(mSite->PathOf(kExtraMusic)), 1);
}

TEST_F(UpdateTest, AForcedUpdateOpensTheStoreOnlyAtAWebAddress) {
    mServer.Answer("/version.json", {R"({"ForceGameUpdate": true})"});
    std::vector<std::string> opened;
    const auto launchAndWaitForTheVerdict = [&] {
        const Engine::Scope listening;
        Launch();
        Engine::Application::UrlRequested().Connect(listening, [&](const std::string& url) { opened.push_back(url); });
        WaitFor([&] { return Json(TakeTrace()).dump().find(R"("level":"error")") != std::string::npos; });
        // Leaves time for a wrong step onwards to show before the procedure is checked.
        Wait(1);
        EXPECT_EQ(State()["procedure"], "ProcedureCheckVersion");
    };
    launchAndWaitForTheVerdict();
    ExpectLogged("DownloadApp:https://store.example/tricks");

    AnswerBuildInfo("file:///etc/passwd");
    launchAndWaitForTheVerdict();
    ExpectLogged("not an http or https address");
    // The list gathers the addresses of both launches, so the one entry proves that the file
    // address was never passed on.
    EXPECT_THAT(opened, ElementsAre("https://store.example/tricks"));
}

TEST_F(UpdateTest, ALargeUpdateNeedsConsent) {
    // 2 << 20 is 2,097,152 bytes, which makes this update large enough for the question. The label
    // alone, in the other tests, is fetched without it.
    Publish({{kLabelWidget, MarkedLabelWidget()}, {kExtraMusic, IncompressibleBytes(2 << 20)}});
    Launch();
    EXPECT_THAT(Question(), HasSubstr("检测到新版本"));
    EXPECT_EQ(TextOf("ConfirmForm/BtnNo"), "退出");
    Do("tap ConfirmForm/BtnNo");
    // Once the game has quit, even a plain query ends in an error. Try hands that error back for
    // comparison.
    EXPECT_EQ(Try("state")["error"], "the game has quit");
    EXPECT_EQ(TimesAskedFor(mSite->PathOf(kLabelWidget)), 0);

    // A refusal is not remembered: the next start asks again, and consent then brings the whole
    // update.
    Launch();
    Question();
    Tap("ConfirmForm/BtnOkay");
    ExpectUpdatedHome();
}

// Breaks one stage at a time, in the order in which the game passes through them, and leaves the
// others working. Each stage must fail until the question appears, fail again after the player
// agrees to retry, and log its complaints.
TEST_F(UpdateTest, EachStageIsRepeatedThreeTimesAndThenAsksAsOftenAsItFails) {
    Publish({{kLabelWidget, MarkedLabelWidget()}});
    struct Stage {
        std::string path;
        WebServer::Reply fault;
        std::string question;
        // Requests from the launch up to the first question: 4 stands for one try and three
        // repeats.
        int triesAtFirst;
        // Requests up to the second question, those of the first included. With 4 and 8 the button
        // starts a full round again; with 4 and 5 it sends a single request.
        int triesInAll;
        std::vector<std::string> complaints;
    };
    // The name of the list on the server depends on its stamp, so it can be asked for only after
    // Publish.
    const std::string listPath =
        Testing::UpdateSite::kPrefix + ("/" + mSite->ListStamp().RemoteName(App::VersionList::kName));
    const WebServer::Reply refusal{.status = 500};
    const std::vector<Stage> stages{
        {"/hotter.action", refusal, "网络错误，获取更新配置失败", 4, 8, {"获取配置失败"}},
        {"/version.json", refusal, "网络错误，获取资源配置失败", 4, 5, {"Check version failure"}},
        {"/version.json", {"null"}, "网络错误，获取资源配置失败", 4, 8, {"Parse VersionInfo failure."}},
        {listPath, refusal, "网络错误，获取资源列表失败", 4, 8, {"Update latest version list"}},
        {mSite->PathOf(kLabelWidget), refusal, "网络状态不佳", 16, 32, {"group 'Base'", kLabelWidget}},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.question);
        // The path /version.json serves two stages. The first of them leaves 5 requests behind, so
        // the next one must not count from zero.
        const int before = TimesAskedFor(stage.path);
        mServer.Answer(stage.path, stage.fault);
        Launch();
        EXPECT_EQ(Question(), stage.question);
        // There is no way to decline here: retrying is the only choice offered.
        EXPECT_FALSE(IsShown("ConfirmForm/BtnNo"));
        EXPECT_EQ(TimesAskedFor(stage.path) - before, stage.triesAtFirst);
        Do("tap ConfirmForm/BtnOkay");
        EXPECT_EQ(Question(), stage.question);
        EXPECT_EQ(TimesAskedFor(stage.path) - before, stage.triesInAll);
        for (const std::string& complaint : stage.complaints) ExpectLogged(complaint);
        mServer.Forget(stage.path);
        // The first stage puts its fault on the path of the build info itself, so a working answer
        // has to be set again after Forget.
        AnswerBuildInfo({});
    }
    // The question of the last stage is still open, and its fault is gone by now. Agreeing once
    // more lets the same launch finish the update.
    Tap("ConfirmForm/BtnOkay");
    ExpectUpdatedHome();
    ExpectLogged("is invalid");
}

TEST_F(UpdateTest, AServerThatTricklesOrSaysNothingBringsTheQuestionWithinThreeMinutes) {
    Publish({{kLabelWidget, MarkedLabelWidget()}});
    const std::vector<std::pair<WebServer::Reply, std::string>> faults{
        {{.fault = WebServer::Fault::Hang}, "No answer came"},
        {{.body = IncompressibleBytes(4096), .fault = WebServer::Fault::Trickle}, "too slowly"},
    };
    for (const auto& [fault, reason] : faults) {
        SCOPED_TRACE(reason);
        mServer.Answer(mSite->PathOf(kLabelWidget), fault);
        Launch();
        EXPECT_EQ(Question(), "网络状态不佳");
        // The game's time, which runs far ahead of the network's thread here.
        EXPECT_LT(State()["time"], 180);
        ExpectLogged(reason);
        ExpectLogged("group 'Base'");
        ExpectLogged("is invalid");
    }
}

TEST_F(UpdateTest, AnUpdateThatIsKilledHalfWayFinishesAtTheNextStart) {
    Publish({{kLabelWidget, MarkedLabelWidget()}, {kExtraMusic, "la"}});
    mServer.Answer(mSite->PathOf(kExtraMusic), {.fault = WebServer::Fault::Hang});
    Launch();
    // The hanging answer holds the update at a known point: the music has been asked for and
    // cannot arrive.
    WaitFor([&] { return TimesAskedFor(mSite->PathOf(kExtraMusic)) == 1; });
    auto& progress = GameEntry::UI->GetNode().GetComponentInChildren<UpdateResourceForm>()->GetNode().At<Engine::Text>(
        "m_DescriptionText");
    EXPECT_THAT(progress.ShownText(), HasSubstr("1 of 2 files"));

    // What a kill leaves behind: the folder as it is now, without anything that an orderly end would do.
    const Testing::TempFolder remains;
    std::filesystem::copy(mData.Path(), remains.Path(), std::filesystem::copy_options::recursive);
    // The next launch works on the copy, so nothing that the first game may still write to its own
    // folder can help it.
    mOptions.dataDir = remains.Path();
    mServer.Forget(mSite->PathOf(kExtraMusic));
    Launch();
    ExpectUpdatedHome();
    // The label was complete in the copy and is not fetched again. The music counts 2: the request
    // that hung and the one that succeeded.
    EXPECT_EQ(TimesAskedFor(mSite->PathOf(kLabelWidget)), 1);
    EXPECT_EQ(TimesAskedFor(mSite->PathOf(kExtraMusic)), 2);
    // The copied folder is a local of this test and goes before the fixture does, so the game
    // using it has to end first.
    Do("quit");
}

TEST_F(UpdateTest, PackagedResourcesNeedANetworkButNoServer) {
    Configure(R"({"entrance": "ProcedureCheckVersion", "network": "none"})");
    Launch();
    EXPECT_EQ(Question(), "联网失败，请检查网络连接");
    Tap("ConfirmForm/BtnOkay");
    // With the network still missing, agreeing leads back to the question and not past it.
    EXPECT_THAT(State()["forms"], ElementsAre("ConfirmForm"));

    Configure(R"({"entrance": "ProcedureCheckVersion"})");
    Start();
    ExpectPresentable();
}

TEST_F(UpdateTest, ABuildInfoFileMayDemandANewGameOrSkipTheUpdate) {
    // Makes the regular build info request fail, waits for the resulting question, and then
    // delivers the given file through a web request marked with kBuildInfoRequest. The file thus
    // has to take effect while the question is already open.
    const auto launchAndDeliver = [&](const std::string& file) {
        mServer.Answer("/hotter.action", {.status = 500});
        mServer.Answer("/build.json", {file});
        Launch();
        Question();
        GameEntry::WebRequest->AddWebRequest(mServer.Url("/build.json"),
                                             {.userData = std::string(ProcedureCheckVersion::kBuildInfoRequest)});
        WaitFor([] { return GameEntry::WebRequest->RequestCount() == 0; });
        Wait(0.1);
        ExpectLogged("获取配置");
    };
    launchAndDeliver(R"({"mStronger": 1})");
    EXPECT_EQ(Question(), "游戏有更新，请前往下载新版本");
    launchAndDeliver(R"({"mShenhe": 1})");
    Until("HomeForm");
    // Zero over both launches: neither file lets the game go on to the version check.
    EXPECT_EQ(TimesAskedFor("/version.json"), 0);
}

TEST_F(UpdateTest, TheCommandHandlerStoresWhatItCanRead) {
    Configure("{}");
    Start();
    CommandHandler& handler = CommandHandler::Instance();
    NetData build("hotter", nullptr, nullptr);
    handler.ExecuteCommand(build, "");
    // any_cast throws unless a string was stored, so this also tells a stored empty answer from
    // none at all.
    EXPECT_EQ(std::any_cast<std::string>(build.ResponseData), "");

    NetData other("properties", nullptr, nullptr);
    EXPECT_ANY_THROW(handler.ExecuteCommand(other, R"({"mError": "x"})"));
    EXPECT_ANY_THROW(handler.ExecuteCommand(other, "<html>"));
    other.RequestConnectType = ERequestConnectType::RCT_WSocket;
    handler.ExecuteCommand(other, "{}");
    // Covers the three calls above at once: neither the two that threw nor the one over the socket
    // left anything behind.
    EXPECT_FALSE(other.ResponseData.has_value());
    other.RequestConnectType = ERequestConnectType::RCT_Http;
    // A number in mError does not count as a failure here, unlike the text above, and the answer
    // is stored unparsed.
    handler.ExecuteCommand(other, R"({"mError": 5})");
    EXPECT_EQ(std::any_cast<std::string>(other.ResponseData), R"({"mError": 5})");
}

}  // namespace
}  // namespace KF::Main
