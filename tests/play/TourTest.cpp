/*
 * Walks the whole game in legs, looks at each screen on the way, and proves that between them the
 * legs leave out no form. A leg is a method of Tour that starts the game itself and moves on with
 * Click, See and Visit; See notes each form in mSeenForms. TourTest runs the legs at four screen
 * sizes and holds them to the forms they list in kTourLegs. KeptPictureTest walks them again to
 * compare frames, with long legs divided into stretches. The last two tests start from the table
 * of forms instead: one compares it with the lists, the other opens each form by hand and finds a
 * way back to a game.
 */
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "desktop/shell/ShellScreen.h"
#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/data/ShopId.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/data/rows/KFUIFormInfo.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "tests/play/KeptPicture.h"
#include "tests/support/PlayTest.h"
#include "tools/drive/Inspector.h"

namespace KF::Main {
namespace {

/// Walks through the game as a player does, and checks each screen on the way. When TRICKS_GALLERY names a folder, a
/// picture of each is saved there.
class Tour : public Testing::PlayTest {
public:
    // The legs are public because kTourLegs, outside the class, takes their addresses.
    void Home();
    void Shop();
    void Extras();
    void LocalGame();
    void OnlineGame();
    void Challenge();
    void Offers();
    void Offline();
    void Veteran();
    void Shell();

protected:
    // Read from the game's own table, so a form added there is expected by the tests at the end
    // without a change here. As a set it comes in alphabetical order.
    static std::set<std::string> AllForms() {
        std::set<std::string> forms;
        for (const auto* row : AllRows<KFUIFormInfo>()) forms.insert(row->AssetName());
        return forms;
    }

    // Filled by See alone: a form that a leg merely waits for or clicks away does not count. Each
    // test has its own fixture, so the set starts out empty.
    std::set<std::string> mSeenForms;

private:
    // A reference into the running game's data: what a leg writes through it takes effect in the
    // game, not in a copy.
    static UserData& Record() { return PlayerService::Instance().Data; }

    void Look(std::string_view picture) {
        SCOPED_TRACE(picture);
        // Done with or without a gallery, so the walk is a test even when no picture is saved.
        ExpectPresentable();
        if (const char* gallery = std::getenv("TRICKS_GALLERY")) {
            // One folder for each screen size, as in 1280x720/BigShopForm-backs.png; otherwise the
            // sizes would overwrite each other's pictures.
            const auto folder = std::filesystem::path(gallery) / fmt::format("{}x{}", mOptions.width, mOptions.height);
            std::filesystem::create_directories(folder);
            Do(fmt::format("shot {}/{}.png", folder.string(), picture));
        }
    }

    /// Waits for the form, and looks at it.
    void See(const std::string& form, std::string_view state = "") {
        Until(form);
        // Gives the form time to settle before it is looked at. A form that closes again within
        // this time fails the line below.
        Wait(0.25);
        EXPECT_TRUE(IsOpen(form)) << form;
        mSeenForms.insert(form);
        Look(state.empty() ? form : fmt::format("{}-{}", form, state));
    }

    /// Taps a button, which must click once.
    void Click(std::string_view path) {
        // Throws away what was traced earlier, so that the count below covers this tap alone. No
        // click means that the button did not answer, and two that it answered twice.
        TakeTrace();
        Do(fmt::format("tap {}", path));
        Wait(0.1);
        const auto isClick = [](const Json& entry) { return entry.value("asset", "").ends_with("/click.ogg"); };
        EXPECT_EQ(std::ranges::count_if(TakeTrace(), isClick), 1) << path;
        Wait(0.2);
    }

    void Visit(std::string_view button, const std::string& form, std::string_view closeButton) {
        // The button is a full path and the close button one within the form:
        // "HomeForm/BtnSetting", "SettingForm" and "BtnClose" end with a tap on
        // SettingForm/BtnClose.
        Click(button);
        See(form);
        Click(fmt::format("{}/{}", form, closeButton));
    }

    void PlayToMidTrick() {
        // Wants the player's own turn with at least two cards already on the table. When the
        // player leads or comes second, PlayUntil plays on to a later trick.
        PlayUntil([&] { return !PlayableCards().empty() && State()["game"]["table"].size() >= 2; });
        Wait(0.5);
    }
};

void Tour::Home() {
    Launch();
    // Looks at the loading screen right after the launch, before HomeForm is there to wait for.
    Wait(0.05);
    Look("Loading");
    See("HomeForm", "new");
    Click("HomeForm/Toggle3");
    Visit("HomeForm/BtnSetting", "SettingForm", "BtnClose");
    Visit("HomeForm/UIHead", "HeadForm", "BtnClose");
    Visit("HomeForm/Name", "NameForm", "CloseButton");

    // Counts a local game as started without playing one; the guide and the bonus are what the
    // next start shows.
    StatisticsService::Instance().OnEvent(StatId::kLocalGameStart);
    Start();
    See("GuideForm");
    Click("GuideForm/MaskUp");
    See("BonusForm");
    Click("BonusForm/GetButton");
    See("RewardForm");
    Click("RewardForm/CloseButton");
    See("AssetEffectForm");
    Wait(3);
    // The same button as before, but with the advertisement skipped it leads to a message and not
    // to a reward.
    Do("ads skip");
    Click("BonusForm/GetButton");
    See("MsgDialog");

    // Nothing leads to the login screen.
    StartAsRegular();
    See("HomeForm");
    // Pushed by hand in place of the change of state that would lead there.
    KFNotification::Push(nullptr, Notification::EventId_ProcedureState, Notification::ProcedureStateLogin);
    See("LoginForm");
    Click("LoginForm/BtnLogin");
}

void Tour::Shop() {
    Start();
    Click("HomeForm/BtnShop");
    See("BigShopForm", "tables");
    Visit("BigShopForm/1/ViewButton", "ShopPreviewForm", "CloseBtn");
    Click("BigShopForm/TabButton2");
    See("BigShopForm", "backs");
    Click("BigShopForm/3/ViewButton");
    See("ShopPreviewForm", "back");
    Click("ShopPreviewForm/CloseBtn");
    Click("BigShopForm/1/BuyButton");
    See("RewardForm", "skin");
    Click("RewardForm/CloseButton");
    Click("BigShopForm/TabButton3");
    See("BigShopForm", "features");
    Visit("BigShopForm/2/BuyButton", "IAPConfirmForm", "CloseBtn");
    Click("BigShopForm/CloseButton");

    // Nor does anything lead to the tabbed shop.
    Record().SetGold(50000);
    // Opened by command after the gold is set, so the form shows the new sum from the start.
    Do("open ShopForm");
    See("ShopForm");
    for (const int tab : {2, 3, 4}) {
        Click(fmt::format("ShopForm/Tab{}", tab));
        See("ShopForm", std::to_string(tab));
    }
    // Cell 1 is bought on tab 4, where the loop has left the form.
    Visit("ShopForm/1/BtnGoldBuy", "ShopConfirmForm", "BtnCloseConfim");
    Click("ShopForm/BtnClose");
}

void Tour::Extras() {
    StartAsRegular();
    Click("HomeForm/BtnRoulette");
    See("RouletteForm");
    Click("RouletteForm/SpinButton");
    Until("RewardForm");
    Wait(0.6);
    Click("RewardForm/CloseButton");
    Wait(3);
    See("RouletteForm", "spent");
    Click("RouletteForm/CloseButton");

    // Progress is written directly, before the form opens, so that the first mission has a reward
    // to collect without a dozen games being played.
    MissionService::Instance().SetProgress(MissionRecordType::kGameEnd, 12);
    MissionService::Instance().SetProgress(MissionRecordType::kMinutePlayed, 25);
    Click("HomeForm/BtnMission");
    Click("MissionForm/0/Get");
    Wait(0.5);
    Click("RewardForm/CloseButton");
    Wait(3);
    See("MissionForm");
    Click("MissionForm/Permanent/TagButton");
    See("MissionForm", "career");
    Click("MissionForm/BtnClose");

    Click("HomeForm/Zedi7Btn");
    See("Zedi7Form", "guide");
    Click("Zedi7Form/GuideMaskUpBtn");
    // The guide takes two taps on its mask before the round that ends in the "won" picture.
    Click("Zedi7Form/GuideMaskUpBtn");
    Wait(2.5);
    See("Zedi7Form", "won");
    Wait(4);
    Click("Zedi7Form/Zedi7ItemNode2/Btn");
    Click("Zedi7Form/AButton");
    See("Zedi7Form");
    Visit("Zedi7Form/RuleBtn", "Zedi7HelpForm", "CloseBtn");
    Click("Zedi7Form/CloseBtn");
}

void Tour::LocalGame() {
    Start();
    Click("HomeForm/Toggle3");
    Click("HomeForm/BtnLocal");
    See("GameBidForm");
    Click("GameBidForm/BtnAdd");
    Click("GameBidForm/BtnConfirm");
    // The form is looked at with cards on the table and some of the hand playable, which shows
    // more of it than an empty table.
    PlayToMidTrick();
    See("GameForm");

    Click("GameForm/BtnSetting");
    See("GameSettingForm");
    Visit("GameSettingForm/BtnHome", "ConfirmForm", "BtnNo");
    Click("GameSettingForm/BtnClose");
    Click("GameForm/Button_Fortune");
    Wait(0.3);
    See("FortuneForm");
    Click("FortuneForm/Item_1/Button_Get");
    Wait(0.5);
    See("FortuneEffectForm");
    // FortuneEffectForm is not tapped away, so the leg waits for it to be over before it uses the
    // table's buttons again.
    Wait(7);
    Click("GameForm/BtnRecord");
    See("RecordBuyForm");
    Click("RecordBuyForm/Ad");
    // The record is paid for with an advertisement here; TableTest.cpp covers the try-out and the
    // purchase.
    See("GameCardRecord");

    PlayUntil("GameRoundResultForm");
    See("GameRoundResultForm");
    Click("GameRoundResultForm/CloseButton");
    See("GameBidForm", "record");

    // A lead that nobody can catch, as only a win is followed by the question of a rating.
    const_cast<ScoreSheet&>(GameService::Instance().RoundScore())[0][0] = 60;
    // With 99 points of experience the ones earned by this game bring a new level, so UpgradeForm
    // comes between the reward and the final result.
    Record().SetExp(99);
    PlayUntil("RewardForm");
    Wait(0.6);
    See("RewardForm", "game");
    Click("RewardForm/CloseButton");
    See("UpgradeForm");
    Click("UpgradeForm/CloseButton");
    Wait(1.5);
    See("GameRoundFinalResultForm");
    Click("GameRoundFinalResultForm/HomeButton");
    // The question comes on leaving the final result, not on winning, so the leg has to go by
    // HomeButton to see it.
    See("RateForm");
    Click("RateForm/Star3");
    Wait(1);
    See("RateForm", "thanks");
    Click("RateForm/ThanksNode/BtnClose");
}

void Tour::OnlineGame() {
    Start();
    Click("HomeForm/BtnOnline");
    See("RoomForm");
    Click("RoomForm/Enter");
    See("OnlinePrepareForm");
    Do("tap OnlinePrepareForm/BtnMatch");
    See("ConnectingForm");
    // A tap on the veil must not end a search that is still running. Do is used here because Click
    // would demand the sound of a button.
    Do("tap ConnectingForm/Veil");
    EXPECT_TRUE(IsOpen("ConnectingForm")) << "while it searches";
    Until("GP_MatchSuccess");
    See("OnlinePrepareForm", "full");
    Click("OnlinePrepareForm/BtnStart");
    See("GameBidForm", "online");
    // The leg neither bids nor plays: it lets both clocks run out until the game plays for the
    // player. TableTest.cpp measures those clocks.
    Until("GameSetAutoDiscard");
    See("GameForm", "auto");
}

void Tour::Challenge() {
    StartAsRegular();
    Click("HomeForm/BtnChallenge");
    See("DailyChallengeForm");
    Click("DailyChallengeForm/StartBtn");
    See("DailyChallengeHelpForm");
    Click("DailyChallengeHelpForm/CloseBtn");
    Until("Super8GameBid");
    Wait(0.4);
    See("GameForm", "challenge");

    // The challenge was entered but not finished, and after a new start the form already shows it
    // as used up.
    Start();
    Click("HomeForm/BtnChallenge");
    See("DailyChallengeForm", "spent");
    Click("DailyChallengeForm/CloseBtn");
}

void Tour::Offers() {
    // Configured before the start, so that the banner is there from the first screen on.
    Configure(R"({"shell": {"ads": "all", "remoteConfig": {"ABtest_CloseAD": "1"}}})");
    StartAsRegular();
    See("HomeForm", "banner");
    Click("HomeForm/BtnShop");
    See("BigShopForm", "banner");
    // Here the shop's own close button is what opens the offer, so Visit begins with it.
    Visit("BigShopForm/CloseButton", "SkinTryFreeForm", "CloseBtn");
    // No screen opens this one.
    Do("open RemoveAdBuyForm");
    See("RemoveAdBuyForm");
    Click("RemoveAdBuyForm/BtnClose");

    // The offer stands between the button and the table; closing it lets the game begin.
    Visit("HomeForm/BtnLocal", "RecordTryFreeForm", "BtnClose");
    PlayToMidTrick();
    See("GameForm", "banner");
    PlayUntil("NoADsTryFreeForm");
    See("NoADsTryFreeForm");
    Click("NoADsTryFreeForm/RemoveBtn");
}

void Tour::Offline() {
    Configure(R"({"network": "none", "shell": {"remoteConfig": {"auto_btn_show_bool": "true"}}})");
    StartAsRegular();
    Visit("HomeForm/BtnChallenge", "ConnectNetworkForm", "OkBtn");
    Click("HomeForm/BtnLocal");
    // Waits for the button and the player's turn together, so that the table is at rest when the
    // notice covers it.
    PlayUntil([&] { return IsShown("GameForm/AutoBtn") && !PlayableCards().empty(); });
    Wait(0.4);
    Visit("GameForm/AutoBtn", "CheckOfflineForm", "OkBtn");
}

/// The longest name, the highest level, a fortune in gold, and other skins.
void Tour::Veteran() {
    // The first start provides a record to write to, and the second shows the home screen with the
    // new values.
    StartAsRegular();
    Record().SetName("Wilhelmina W");
    Record().SetLevel(50);
    // Ten digits for the labels to hold, and still below 2,147,483,647, the most that a signed
    // 32-bit number takes.
    Record().SetGold(1'999'999'999);
    Record().SetIconId(4);
    Start();
    Click("HomeForm/BtnShop");
    // The table comes last, so the shop's picture is taken on tab 1.
    for (const auto& [tab, cell] : {std::pair(2, 5), std::pair(1, 3)}) {
        Click(fmt::format("BigShopForm/TabButton{}", tab));
        Click(fmt::format("BigShopForm/{}/BuyButton", cell));
        Wait(0.5);
        Click("RewardForm/CloseButton");
    }
    See("BigShopForm", "veteran");
    Click("BigShopForm/CloseButton");
    See("HomeForm", "veteran");
    Click("HomeForm/BtnOnline");
    See("RoomForm", "veteran");
    Click("RoomForm/CloseButton");
    Click("HomeForm/BtnLocal");
    PlayToMidTrick();
    See("GameForm", "veteran");
    PlayUntil("RewardForm");
    Wait(0.6);
    Click("RewardForm/CloseButton");
    Wait(3);
    See("GameRoundFinalResultForm", "veteran");
}

/// Drive answers for the player, so the desktop's dialogs are shown here by hand.
void Tour::Shell() {
    using Desktop::ShellNotice;
    // Each dialog gets a freshly started game and a ShellScreen of its own. The screen is a local
    // that lives until lookAt returns, so the dialog is still up when Look runs. The empty
    // callbacks are enough, as no dialog is answered.
    const auto lookAt = [this](std::string_view picture, const std::function<void(Desktop::ShellScreen&)>& show) {
        Start();
        Desktop::ShellScreen screen;
        show(screen);
        Wait(0.6);
        Look(picture);
    };
    lookAt("AdDialog", [](auto& screen) { screen.ShowAd(false, {}); });
    lookAt("AdDialog-rewarded", [](auto& screen) { screen.ShowAd(true, {}); });
    lookAt("StoreDialog",
           [](auto& screen) { screen.ShowPurchase(RowOf<KFShopInfo>(ShopId::kRemoveAds), "$2.99", {}); });
    for (const auto notice : {ShellNotice::Privacy, ShellNotice::Terms, ShellNotice::Review, ShellNotice::Unavailable})
        lookAt(fmt::format("NoticeDialog-{}", static_cast<int>(notice)),
               [=](auto& screen) { screen.ShowNotice(notice); });
}

// A leg as data, so that the same walk can serve as a parameter of both suites.
struct TourLeg {
    std::string name;
    // Called on the test's own object, so the screen size in mOptions and the forms seen are those
    // of that test.
    void (Tour::*walk)();
    /// The forms that this leg answers for.
    std::vector<std::string> forms;
    /// The frames where the check of its kept picture is cut, so that the stretches of a long leg run side by side.
    std::vector<int64_t> cuts;

    // GoogleTest picks this up to print the parameter; without it a failure would show the bytes
    // of the struct.
    friend void PrintTo(const TourLeg& leg, std::ostream* out) { *out << leg.name; }
};

// A leg may see more forms than it lists: Shop passes RewardForm too, but Home answers for it.
// Veteran revisits forms that others list, and Shell shows dialogs that are not in the table of
// forms, so both lists are empty. A leg with the cuts {2000, 4000, 6000} is checked in four
// stretches, the last one running to the end.
const std::vector<TourLeg> kTourLegs = {
    {"Home",
     &Tour::Home,
     {"HomeForm", "SettingForm", "HeadForm", "NameForm", "GuideForm", "BonusForm", "RewardForm", "AssetEffectForm",
      "MsgDialog", "LoginForm"}},
    {"Shop", &Tour::Shop, {"BigShopForm", "ShopPreviewForm", "IAPConfirmForm", "ShopForm", "ShopConfirmForm"}},
    {"Extras", &Tour::Extras, {"RouletteForm", "MissionForm", "Zedi7Form", "Zedi7HelpForm"}, {770}},
    {"LocalGame",
     &Tour::LocalGame,
     {"GameForm", "GameBidForm", "GameSettingForm", "ConfirmForm", "FortuneForm", "FortuneEffectForm", "RecordBuyForm",
      "GameCardRecord", "GameRoundResultForm", "GameRoundFinalResultForm", "UpgradeForm", "RateForm"},
     {2000, 4000, 6000}},
    {"OnlineGame", &Tour::OnlineGame, {"RoomForm", "OnlinePrepareForm", "ConnectingForm"}, {1000}},
    {"Challenge", &Tour::Challenge, {"DailyChallengeForm", "DailyChallengeHelpForm"}},
    {"Offers", &Tour::Offers, {"SkinTryFreeForm", "RemoveAdBuyForm", "RecordTryFreeForm", "NoADsTryFreeForm"}, {1300}},
    {"Offline", &Tour::Offline, {"ConnectNetworkForm", "CheckOfflineForm"}},
    {"Veteran", &Tour::Veteran, {}, {3000, 6000, 9000}},
    {"Shell", &Tour::Shell, {}},
};

using TourScreen = std::pair<int, int>;

class TourTest : public Tour, public testing::WithParamInterface<std::tuple<TourLeg, TourScreen>> {};

TEST_P(TourTest, IsPresentable) {
    const auto& [leg, screen] = GetParam();
    std::tie(mOptions.width, mOptions.height) = screen;
    (this->*leg.walk)();
    // A superset, since forms seen beyond the list do no harm, while a listed one that never came
    // up fails the leg.
    EXPECT_THAT(mSeenForms, testing::IsSupersetOf(leg.forms));
}

// Gives names such as Shop_1280x720. GoogleTest takes letters, digits and underscores here and
// wants each name once, so a leg's name must keep to that.
std::string TourName(const testing::TestParamInfo<std::tuple<TourLeg, TourScreen>>& test) {
    const auto& [leg, screen] = test.param;
    return fmt::format("{}_{}x{}", leg.name, screen.first, screen.second);
}

INSTANTIATE_TEST_SUITE_P(Legs, TourTest,
                         testing::Combine(testing::ValuesIn(kTourLegs),
                                          testing::Values(TourScreen(1280, 720), TourScreen(1600, 720),
                                                          TourScreen(1920, 1080), TourScreen(1280, 800))),
                         TourName);

/// One stretch of a leg's frames: the leg, the screen, and the stretch's place among the leg's.
using TourStretch = std::tuple<TourLeg, TourScreen, size_t>;

// Built by hand because the number of stretches depends on the leg, which testing::Combine can't
// express. A leg with n cuts has n + 1 stretches, hence <=, and one without cuts still gets its
// single one. The ten legs have nine cuts in all, which makes 19 stretches for each screen and 38
// tests.
std::vector<TourStretch> TourStretches() {
    std::vector<TourStretch> stretches;
    for (const TourScreen& screen : {TourScreen(1280, 720), TourScreen(1600, 720)}) {
        for (const TourLeg& leg : kTourLegs) {
            for (size_t stretch = 0; stretch <= leg.cuts.size(); ++stretch)
                stretches.emplace_back(leg, screen, stretch);
        }
    }
    return stretches;
}

std::string StretchName(const testing::TestParamInfo<TourStretch>& test) {
    const auto& [leg, screen, stretch] = test.param;
    const std::string name = fmt::format("{}_{}x{}", leg.name, screen.first, screen.second);
    // Parts are named from 1, so stretch 0 of LocalGame ends in _Part1. A leg without cuts has one
    // stretch, and its plain name is unique already.
    return leg.cuts.empty() ? name : fmt::format("{}_Part{}", name, stretch + 1);
}

/// Every frame, painted in parts over the picture kept from the frame before, as a window does, is exactly the one
/// painted whole.
class KeptPictureTest : public Tour, public testing::WithParamInterface<TourStretch> {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        // The graphics driver is all of its time, and it is not instrumented.
        GTEST_SKIP() << "Only in an optimised build.";
#endif
        const auto& [leg, screen, stretch] = GetParam();
        std::tie(mOptions.width, mOptions.height) = screen;
        // For LocalGame, stretch 0 covers 0 to 2000, stretch 1 covers 2000 to 4000, and stretch 3
        // runs from 6000 without an end. The two conditions also keep the index within cuts at the
        // first and the last stretch, and so for an empty list.
        mPicture = Testing::KeptPicture(stretch == 0 ? 0 : leg.cuts[stretch - 1],
                                        stretch == leg.cuts.size() ? INT64_MAX : leg.cuts[stretch]);
        // Set up before the walk, so that the game's first frames are watched too. The callback
        // uses the member, which therefore has to be assigned by now.
        WatchFrames([this] { mPicture.Check(); });
    }

    void TearDown() override {
        // TearDown also runs after a skip, when nothing has been painted. In a test that did run,
        // a count of 0 means that the stretch compared nothing, for example because a cut lies
        // beyond the leg's last frame, and would otherwise pass unnoticed.
        if (!IsSkipped()) {
            EXPECT_GT(mPicture.PixelsPaintedInParts(), 0) << "Nothing was painted in parts in " << mPicture.Frames()
                                                          << " frames; is the leg shorter than its cuts?";
        }
        Tour::TearDown();
    }

    Testing::KeptPicture mPicture;
};

// Walks the whole leg whatever the stretch, as a later part of the game can only be reached
// through the earlier ones. The frames are compared in the callback from SetUp.
TEST_P(KeptPictureTest, IsTheWholeOne) {
    (this->*std::get<TourLeg>(GetParam()).walk)();
}

INSTANTIATE_TEST_SUITE_P(Legs, KeptPictureTest, testing::ValuesIn(TourStretches()), StretchName);

TEST_F(Tour, MissesNoForm) {
    std::set<std::string> toured;
    // Takes the lists, not a walk; that the lists are true is for TourTest to show. The comparison
    // works both ways: a form in the table that no leg lists fails, and so does a listed name that
    // is not in the table.
    for (const TourLeg& leg : kTourLegs) toured.insert(leg.forms.begin(), leg.forms.end());
    Start();
    EXPECT_THAT(toured, testing::UnorderedElementsAreArray(AllForms()));
}

TEST_F(Tour, AFormOpenedWithoutDataHasAWayBackToAGame) {
    // Every other form closes by itself or by its close button.
    std::map<std::string, std::vector<std::string>> waysOut = {
        {"ConnectingForm", {"ConnectingForm/Veil"}},
        {"ConnectNetworkForm", {"ConnectNetworkForm/OkBtn"}},
        {"CheckOfflineForm", {"CheckOfflineForm/OkBtn"}},
        {"LoginForm", {"LoginForm/BtnLogin"}},
        {"OnlinePrepareForm", {"OnlinePrepareForm/BtnBack"}},
        {"GameBidForm", {"GameBidForm/BtnConfirm"}},
        {"GameForm",
         {"GameBidForm/BtnConfirm", "GameForm/BtnSetting", "GameSettingForm/BtnHome", "ConfirmForm/BtnOkay"}},
    };
    // Done once ahead of the loop, whose own Start then begins every round afresh.
    StartAsRegular();
    for (const std::string& form : AllForms()) {
        SCOPED_TRACE(form);
        Start();
        // A form that the start has already opened can't be opened by hand as a case of its own.
        if (IsOpen(form)) continue;
        Do("open " + form);
        // Gives the forms that close by themselves the time to do so.
        Wait(8);
        // For a form without an entry the subscript adds an empty list, so nothing is tapped; this
        // is why the map isn't const.
        for (const std::string& path : waysOut[form]) Tap(path);
        // Closing one form may uncover another, so the buttons are listed anew in each of three
        // passes. Within a pass an earlier tap may take away a later path, so each is only tried.
        for (int layer = 0; layer < 3; ++layer) {
            for (const auto& [path, point] : Drive::Inspector::Clickables()) {
                if (path.find("Close") != std::string::npos) Try("tap " + path);
            }
            Wait(1);
        }
        // The record takes no taps, and the next table puts it away.
        EXPECT_EQ(IsOpen(form), form == "GameCardRecord");
        StartLocalGame();
        ConfirmBid();
        PlayCard();
        // The match is exact, so a form that stayed open behind the new game fails here even
        // though the game itself could be played.
        EXPECT_THAT(State()["forms"], testing::ElementsAre("GuideForm", "GameForm"));
    }
    // The loop opens forms that expect data and get none; these two messages are what they must
    // leave in the log.
    ExpectLogged("ConfirmData is null");
    ExpectLogged("was opened without a shop row");
}

}  // namespace
}  // namespace KF::Main
