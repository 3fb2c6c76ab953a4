/*
 * Drives the whole game through text commands and checks what it shows and reports. Launch makes a
 * driver, Try and Do send it commands and hand back JSON replies, and the other helpers combine
 * taps, waits and polls into steps of play. CollectTrace moves the driver's trace into mTrace and
 * its log entries into mComplaints as well. The Take methods empty the first list, ExpectLogged
 * removes matches from the second, and TearDown reports what is left there.
 */
#include "tests/support/PlayTest.h"

#include <regex>

#include "engine/core/Device.h"
#include "engine/scene/Scene.h"
#include "framework/core/KFNotification.h"
#include "framework/platform/records/KFAdData.h"
#include "game/Constant.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFAdInfo.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "tools/drive/Inspector.h"
#include "tools/drive/StandIn.h"

namespace Testing {

using Engine::Json;

PlayTest::PlayTest() {
    // Set in the body because mOptions is declared before mData, and the folder's path is there
    // only once both are constructed.
    mOptions.dataDir = mData.Path();
}

void PlayTest::TearDown() {
    // Quitting collects the last of the trace, so it has to come before the complaints are read.
    QuitGame();
    for (const std::string& complaint : mComplaints) ADD_FAILURE() << "Unexpected in the log: " << complaint;
}

void PlayTest::Configure(std::string_view json) {
    mOptions.config = Desktop::SceneConfig::Parse(json);
}

void PlayTest::WatchFrames(std::function<void()> watcher) {
    mWatcher = std::move(watcher);
    if (mDriver) mDriver->WatchFrames(mWatcher);
}

void PlayTest::QuitGame() {
    if (!mDriver) return;
    mDriver->Execute("quit");
    // Fetched after the quit command, to include what the game logs on its way out, and before the
    // driver that holds it is destroyed.
    CollectTrace();
    mDriver.reset();
}

void PlayTest::Launch() {
    QuitGame();
    // Only the trace starts afresh. Complaints from an earlier launch stay and still fail the test
    // at its end.
    mTrace.clear();
    mDriver = std::make_unique<Drive::Driver>(mOptions);
    if (mWatcher) mDriver->WatchFrames(mWatcher);
}

void PlayTest::Start() {
    Launch();
    Until("HomeForm");
    Wait(0.2);
}

void PlayTest::StartLater(std::chrono::seconds later) {
    // The shifts add up: two calls with one hour each put the second start two hours past the
    // first setting.
    mOptions.now += later;
    Start();
}

Json PlayTest::Try(std::string_view command) {
    return mDriver->Execute(command);
}

Json PlayTest::Do(std::string_view command) {
    Json reply = Try(command);
    if (reply["ok"] == true) return reply;
    // The open forms are asked for with Try, since a failing Do would end up here again.
    throw std::runtime_error(
        fmt::format("{}: {} (open: {})", command, reply["error"].dump(), Try("state")["forms"].dump()));
}

void PlayTest::Tap(std::string_view path) {
    Do(fmt::format("tap {}", path));
    Wait(0.3);
}

void PlayTest::FinishAd(int adId) {
    const std::string& place = KF::Main::RowOf<KF::Main::KFAdInfo>(adId).PlaceId();
    KF::KFAdData watched(KF::AdsType::AT_RewardVideo, place, KF::CallBackStatus::CALL_SUCCESS);
    Do("send OnVideoAdReward " + Json(watched.Serialization()).dump());
    Wait(0.3);
}

bool PlayTest::IsOpen(std::string_view form) {
    return std::ranges::count(Drive::Inspector::OpenForms(), form, &Drive::Inspector::OpenForm::name) > 0;
}

bool PlayTest::IsShown(std::string_view path) {
    // Try rather than Do, so that a failed command reads as false instead of ending the test.
    return Try(fmt::format("tree {}", path))["ok"];
}

Json PlayTest::NodeAt(std::string_view path) {
    const Json nodes = Do(fmt::format("tree {}", path))["nodes"];
    // The path of a descendant extends that of its ancestor, so the shortest one belongs to the
    // node asked for: "HomeForm/BtnLocal" wins over "HomeForm/BtnLocal/Text".
    return *std::ranges::min_element(nodes, {},
                                     [](const Json& node) { return node["path"].get<std::string>().size(); });
}

std::string PlayTest::TextOf(std::string_view path) {
    const Json nodes = Do(fmt::format("tree {}", path))["nodes"];
    for (const Json& node : nodes) {
        if (node.contains("text")) return node["text"];
    }
    throw std::runtime_error(fmt::format("{} shows no text", path));
}

void PlayTest::RunUntil(const std::function<bool()>& done, const std::function<void()>& step) {
    for (int tenths = 0; !done(); ++tenths) {
        // Each round waits 0.1 s, so 12000 rounds are 1200 s of waiting, not counting any time
        // that the steps take. A condition that holds at the outset runs no step at all.
        if (tenths == 12000) throw std::runtime_error("The game is stuck: " + State().dump());
        step();
        Wait(0.1);
    }
}

void PlayTest::StartLocalGame() {
    Tap("HomeForm/BtnLocal");
    Until("GameBidForm");
    Wait(0.3);
}

void PlayTest::EnterRoom(int roomId) {
    namespace Key = KF::Main::Notification;
    // The game runs in this process, so the notification can be pushed straight to it, without a
    // driver command.
    KF::KFNotification::Push(nullptr, Key::EventId_ProcedureState, Key::ProcedureStateGame, roomId);
}

void PlayTest::ConfirmBid() {
    RunUntil([&] { return IsOpen("GameBidForm"); }, [] {});
    Wait(0.3);
    Do("tap GameBidForm/BtnConfirm");
}

std::vector<std::string> PlayTest::PlayableCards() {
    return Drive::StandIn::PlayableCards();
}

void PlayTest::WaitForTurn() {
    RunUntil([&] { return !PlayableCards().empty(); }, [] {});
    Wait(0.1);
}

void PlayTest::PlayCard() {
    WaitForTurn();
    // The list is read afresh after the wait; at(0) throws if it has become empty meanwhile.
    Do("tap " + PlayableCards().at(0));
    Wait(0.05);
}

void PlayTest::PlayUntil(const std::function<bool()>& done) {
    RunUntil(done, [this] {
        // A tap that fails is dropped, and the next round asks for a new target. With nothing to
        // tap, the round only waits.
        if (const auto path = Drive::StandIn::NextTap()) Try("tap " + *path);
    });
}

void PlayTest::PlayUntil(std::string_view form) {
    PlayUntil([&] { return IsOpen(form); });
}

void PlayTest::StartAsRegular() {
    Start();
    // The event needs a running game to record it. The second Start then quits that game and
    // launches another on the same data folder.
    KF::Main::StatisticsService::Instance().OnEvent(KF::Main::StatId::kLocalGameStart);
    KnowTheBonusAndTheWheel();
    Start();
}

void PlayTest::KnowTheBonusAndTheWheel() {
    KF::Main::StatisticsService& statistics = KF::Main::StatisticsService::Instance();
    statistics.OnEvent(KF::Main::StatId::kHomeBonusClick);
    statistics.OnEvent(KF::Main::StatId::kHomeRouletteClick);
}

void PlayTest::CollectTrace() {
    Json reply = Try("trace");
    for (Json& entry : reply["entries"]) {
        // A log entry goes into both lists, so taking the trace does not lose the complaint. Its
        // text is read before the entry is moved away.
        if (entry["kind"] == "log") mComplaints.push_back(entry["text"]);
        mTrace.push_back(std::move(entry));
    }
}

std::vector<Json> PlayTest::TakeTrace() {
    CollectTrace();
    return std::exchange(mTrace, {});
}

std::vector<std::string> PlayTest::TakeAnalytics() {
    std::vector<std::string> events;
    for (const Json& entry : TakeTrace()) {
        // Entries that have no method, such as those of the log, read as "" and are skipped.
        if (entry.value("method", "") != "onEventCount") continue;
        const auto [name, parameters] = entry["args"].get<std::array<std::string, 2>>();
        events.push_back(parameters.empty() ? name : name + " " + parameters);
    }
    return events;
}

void PlayTest::ExpectLogged(std::string_view text) {
    // Brings in what was logged since the last collection, which would otherwise be missed here
    // and fail the test later.
    CollectTrace();
    const size_t taken = std::erase_if(
        mComplaints, [&](const std::string& complaint) { return complaint.find(text) != std::string::npos; });
    EXPECT_GT(taken, 0U) << "Not in the log: " << text;
}

// Like TakeAnalytics, this uses up the whole trace: whichever of the two is called first leaves
// the other only what happens afterwards.
std::vector<std::string> PlayTest::TakeShownAds() {
    std::vector<std::string> placements;
    for (const Json& entry : TakeTrace()) {
        if (entry.value("method", "") != "ShowConfigAd") continue;
        // The first argument is itself JSON in a string, so it is parsed a second time.
        const std::string placement = Json::parse(entry["args"][0].get<std::string>())["mCpPlaceId"];
        if (placement.starts_with('i') || placement.starts_with('r')) placements.push_back(placement);
    }
    return placements;
}

// The margin scales with the screen and gives way by half a pixel for rounding: at a height of 720
// it is 16 - 0.5 = 15.5 pixels, at 1440 it is 32 - 0.5 = 31.5.
void PlayTest::ExpectClearOfTheEdges(const Json& control) const {
    // The hand is held up from the bottom edge, as a fan of real cards would be, but keeps clear of the sides.
    const bool isHand = control["path"].get<std::string>().starts_with("GameForm/HandCards/");
    // The y axis points up, so y is the bottom edge and y + height the top one.
    const auto [x, y, width, height] = control["rect"].get<std::array<double, 4>>();
    const double screenWidth = Engine::Screen::Width();
    const double screenHeight = Engine::Screen::Height();
    // The margin is measured on the canvas, which is 720 high at any size of the screen.
    const double margin = kEdgeMargin * screenHeight / 720 - 0.5;
    // A veil or a backdrop spans the screen; it has no edge of its own.
    if (width < screenWidth - 1) {
        EXPECT_GE(x, margin) << "Too near the left edge: " << control;
        EXPECT_LE(x + width, screenWidth - margin) << "Too near the right edge: " << control;
    }
    if (height < screenHeight - 1 && !isHand) {
        EXPECT_GE(y, margin) << "Too near the bottom edge: " << control;
        EXPECT_LE(y + height, screenHeight - margin) << "Too near the top edge: " << control;
    }
}

void PlayTest::ExpectPresentable() {
    // Finds, for example, "titleKey", "{0}" and "</size". "Key" on its own passes, as a small
    // letter or a digit must stand before it.
    static const std::regex rawText(R"([a-z0-9]Key\b|\{[0-9]|</?(color|size))");
    for (const Json& node : Drive::Inspector::TreeOf(Engine::Scene::Current().Root())) {
        const std::string text = node.value("text", "");
        EXPECT_FALSE(node.value("textClipped", false)) << "Clipped: " << node;
        EXPECT_FALSE(std::regex_search(text, rawText)) << "A raw text: " << node;
        // An entry without "sprite" passes; one that has it as null fails.
        EXPECT_FALSE(node.contains("sprite") && node["sprite"].is_null()) << "No sprite: " << node;

        // A name is as long as its player made it, and shrinks as far as its plate needs.
        const std::string path = node["path"];
        if (!text.empty() && !path.ends_with("TextName") && !path.ends_with("NameText")) {
            // A node that reports no font size passes, because the default equals the limit.
            EXPECT_GE(node.value("fontSize", kSmallestCaption), kSmallestCaption) << "Too small: " << node;
        }
        EXPECT_LT(node.value("handleSize", 0.0), 1.0) << "A scroll bar with nothing to scroll: " << node;

        // What lies in a list may be scrolled out of sight.
        if ((text.empty() && !node.contains("clickable")) || node.contains("masked")) continue;
        const auto [x, y, width, height] = node["rect"].get<std::array<double, 4>>();
        // One pixel of overhang is tolerated on each side.
        const bool isInside =
            x > -1 && y > -1 && x + width < Engine::Screen::Width() + 1 && y + height < Engine::Screen::Height() + 1;
        EXPECT_TRUE(isInside) << "Off the screen: " << node;
        if (node.contains("clickable")) ExpectClearOfTheEdges(node);
    }
}

void PlayTest::ExpectCoversNothingOf(std::string_view path, std::string_view form, bool leavesRoom) {
    using Box = std::array<double, 4>;
    // Edges that meet do not overlap.
    constexpr double kTouch = 0.5;
    const Box over = NodeAt(path)["rect"].get<Box>();
    const Json nodes = Do(fmt::format("tree {}", form))["nodes"];
    // Looks at direct children only: for "A/Icon" that is "A/Icon/Label" but not
    // "A/Icon/Label/Mark". A frame with no children passes too, so a plain image counts as a
    // picture.
    const auto framesOnlyText = [&](const std::string& frame) {
        return std::ranges::all_of(nodes, [&](const Json& node) {
            const std::string inner = node["path"];
            const bool isChild =
                inner.starts_with(frame + "/") && inner.find('/', frame.size() + 1) == std::string::npos;
            return !isChild || node.contains("text");
        });
    };
    for (const Json& node : nodes) {
        const bool isPicture = leavesRoom && node.contains("sprite") && framesOnlyText(node["path"]);
        if (node.value("text", "").empty() && !node.contains("clickable") && !isPicture) continue;
        const auto [x, y, width, height] = node["rect"].get<Box>();
        // What spans the screen is a veil or a backdrop.
        if (width >= Engine::Screen::Width() - 1 || height >= Engine::Screen::Height() - 1) continue;
        // Boxes must share more than half a pixel on both axes. If the covering node ends at x =
        // 200, a neighbour that starts at 199.5 only touches it, while one that starts at 199
        // overlaps.
        const bool overlaps = x + kTouch < over[0] + over[2] && over[0] + kTouch < x + width &&
                              y + kTouch < over[1] + over[3] && over[1] + kTouch < y + height;
        EXPECT_FALSE(overlaps) << path << " covers " << node;
    }
}

}  // namespace Testing
