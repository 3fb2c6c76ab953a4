/*
 * Plays through the game's two shop screens, BigShopForm and ShopForm, and the dialogs that open
 * over them, checking gold, ownership, ad counts, reported events and layout. The fixture carries
 * the shared steps: reaching a tab, taking the reward, ending an ad that was held back and listing
 * the ads requested. A second Start within a test keeps the player's data, which is how purchases
 * are shown to last. Reading the trace empties it, so tests clear it just before the action they
 * want to measure.
 */
#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "framework/platform/records/KFAdData.h"
#include "game/cardgame/table/GameTableEntity.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/KFForm.h"
#include "game/shell/UiManager.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// These numbers are part of the node names TabButton1 to TabButton3, so they have to follow the
// layout.
constexpr int kTablesTab = 1;
constexpr int kBacksTab = 2;
constexpr int kFeaturesTab = 3;

// Adds no state of its own to PlayTest. The helpers act on the running game, so Start has to come
// first.
class ShopTest : public Testing::PlayTest {
protected:
    // Goes through the home screen only if the shop is closed, so with the shop open it merely
    // switches tabs. Otherwise home must be open and its shop button within reach.
    void OpenTab(int tab) {
        if (!IsOpen("BigShopForm")) Tap("HomeForm/BtnShop");
        Tap(fmt::format("BigShopForm/TabButton{}", tab));
    }

    // Opens the form by a command and not by a tap, so it also works while other dialogs are still
    // on show.
    void OpenPlainShop() {
        Do("open ShopForm");
        Wait(0.3);
    }

    // Waits for the reward to appear, takes it and lets it finish closing. The final check makes
    // it fail if a reward is still open, for example one from a second purchase.
    void Collect() {
        Wait(0.5);
        Tap("RewardForm/CloseButton");
        Wait(3);
        EXPECT_FALSE(IsOpen("RewardForm"));
    }

    // Call it only with a game table in the scene, after StartLocalGame: the lookups are used
    // without a null check.
    static std::string PictureOnTable(std::string_view path) {
        const auto* table = Engine::Scene::Current().Find("Builtin")->GetComponentInChildren<GameTableEntity>();
        return table->GetNode().At<Engine::SpriteRenderer>(path).GetSprite()->Name();
    }

    /// Ends the ad that `ads silent` has left running.
    void FinishUnlockAd() {
        // The report names an ad place and no row, so the game has to remember for itself which
        // row asked for the ad.
        KFAdData watched(AdsType::AT_RewardVideo, "r_303", CallBackStatus::CALL_SUCCESS);
        Do("send OnVideoAdReward " + Json(watched.Serialization()).dump());
        Wait(0.3);
    }

    /// The banners and interstitials asked of the shell since the last look at the trace.
    std::string UnrewardedAdsRequested() {
        std::string places;
        for (const Json& entry : TakeTrace()) {
            // The trace also holds other entries, and some have no method; those read as an empty
            // string and are skipped.
            if (entry.value("method", "") != "ShowConfigAd") continue;
            // The first argument is itself a JSON text inside the entry, so it needs a parse of
            // its own.
            const std::string place = Json::parse(entry["args"][0].get<std::string>())["mCpPlaceId"];
            // Places beginning with r, such as r_303, are rewarded videos and are left out. The
            // others are joined with a space after each, so an empty result means that none was
            // requested.
            if (!place.starts_with('r')) places += place + " ";
        }
        return places;
    }

    static bool IsBannerUp() {
        // The strip may not exist at all, which counts as no banner.
        const Engine::Node* strip = Engine::Scene::Current().Find("ShellCanvas(Clone)/BottomStrip");
        return strip && strip->IsActiveSelf();
    }
};

TEST_F(ShopTest, ASkinBoughtInEachWayLiesOnTheTableAndIsOwnedAfterARestart) {
    struct Case {
        int tab;
        int cell;
        int taps;
        int price;
        std::string_view place;
        std::string_view picture;
    };
    // The first row costs 30000 gold, the second takes one tap and no gold, and the third takes
    // three ads, one for each tap.
    const std::array cases = {Case{kTablesTab, 1, 1, 30000, "NodeTable/ImgTable", "Cloth_2"},
                              Case{kBacksTab, 2, 1, 0, "NodeTable/NodeDealCards/Back", "Back_3"},
                              Case{kTablesTab, 2, 3, 0, "NodeTable/ImgTable", "Cloth_3"}};
    Start();
    KnowTheBonusAndTheWheel();
    for (const auto& [tab, cell, taps, price, place, picture] : cases) {
        SCOPED_TRACE(picture);
        const std::string path = fmt::format("BigShopForm/{}/", cell);
        // Read anew in each round, because the purchase of an earlier round has already lowered
        // the balance.
        const int64_t before = Gold();
        OpenTab(tab);
        for (int tap = 0; tap < taps; ++tap) Tap(path + "BuyButton");
        Collect();
        EXPECT_EQ(Gold(), before - price);
        EXPECT_EQ(TextOf("BigShopForm/GoldNode/GoldText"), std::to_string(before - price));
        EXPECT_TRUE(IsShown(path + "SelectFrame"));
        Tap("BigShopForm/CloseButton");
        StartLocalGame();
        EXPECT_THAT(PictureOnTable(place), HasSubstr(picture));

        // Restarts from the table, so ownership is then read from what was saved and not from the
        // open screen.
        Start();
        OpenTab(tab);
        EXPECT_TRUE(IsShown(path + "SelectFrame"));
        EXPECT_FALSE(IsShown(path + "BuyButton"));
    }
    // The last round leaves the tables tab open. Cell 1, bought in the first round, is now owned
    // but no longer selected, and its view button puts it back into use as 402.
    EXPECT_TRUE(IsShown("BigShopForm/1/OwnedNode"));
    Tap("BigShopForm/1/ViewButton");
    EXPECT_EQ(Player()["mUseBgId"], 402);
}

TEST_F(ShopTest, AGoldPackIsCreditedExactlyOnce) {
    Start();
    OpenTab(kFeaturesTab);
    Tap("BigShopForm/3/BuyButton");
    Collect();
    // A balance with nothing bought is 40000, as the test of the short player shows, so the pack
    // adds 50000.
    EXPECT_EQ(Gold(), 90000);
    EXPECT_EQ(TextOf("BigShopForm/GoldNode/GoldText"), "90000");
    Start();
    OpenTab(kFeaturesTab);
    // The same sum after a restart shows that the purchase is not credited a second time on
    // loading.
    EXPECT_EQ(Gold(), 90000);
    EXPECT_EQ(TextOf("BigShopForm/3/BuyButton"), "$0.99");
}

// The taps form one continuous visit. Each expected list depends on the taps before it, so the
// steps can't be reordered or left out on their own.
TEST_F(ShopTest, AVisitIsReportedStepByStep) {
    const auto tapAndExpect = [this](std::string_view path, const std::vector<std::string>& expected) {
        // Drops what earlier steps reported, so that the list holds only the events of this tap.
        TakeTrace();
        Tap(path);
        std::vector<std::string> names;
        // An event is a name, then a space and its details. Without a space, find gives npos and
        // substr keeps the whole text.
        for (const std::string& event : TakeAnalytics()) names.push_back(event.substr(0, event.find(' ')));
        // The ads and the missions report on themselves in between.
        std::erase_if(names, [](const std::string& name) {
            return name.starts_with("video_") || name == "Abtest" || name == "daily_mission_complete";
        });
        EXPECT_EQ(names, expected) << path;
    };
    Start();
    tapAndExpect("HomeForm/BtnShop", {"home_shop_click", "shop_open"});
    tapAndExpect("BigShopForm/TabButton1", {"shop_background_tab"});
    // Row 403 takes three ads, and this is the first of them, so there is no reward to collect
    // yet.
    tapAndExpect("BigShopForm/2/BuyButton", {"shopselect_403", "shopadsuc_403", "Shop_403_ADSuccess"});
    tapAndExpect("BigShopForm/1/ViewButton", {"shoppreview_402"});
    tapAndExpect("ShopPreviewForm/BuyBtn", {"shopselect_402", "shopresult_402"});
    Collect();
    tapAndExpect("BigShopForm/TabButton3", {"shop_subscription_tab", "shop_coins_tab"});
    tapAndExpect("BigShopForm/0/BuyButton",
                 {"shopselect_201", "s_freecoin1", "bonus_claim", "bonus_step_paid_1", "bonus_paid"});
    Collect();
    // The second claim in the same visit reports two more events than the first.
    tapAndExpect("BigShopForm/0/BuyButton", {"shopselect_201", "s_freecoin2", "bonus_claim", "Shop_201_Success",
                                             "ADCoin_1_Success", "bonus_step_paid_2", "bonus_paid"});
    Collect();
    // Leaving the shop reports the skin now in use, here the one just bought.
    tapAndExpect("BigShopForm/CloseButton", {"use_bg_402"});

    OpenPlainShop();
    tapAndExpect("ShopForm/Tab3", {"shop_cards_tab"});
    // Tapping the tab that is already open reports nothing.
    tapAndExpect("ShopForm/Tab3", {});
    // Exactly the 20000 that row 302 costs, so the purchase goes through whatever the earlier
    // steps left.
    PlayerService::Instance().Data.SetGold(20000);
    tapAndExpect("ShopForm/1/BtnGoldBuy", {"shopselect_302"});
    tapAndExpect("ShopConfirmForm/BtnBuy", {"shopconfirm_302", "shopresult_302"});
    Collect();
    tapAndExpect("ShopForm/BtnClose", {"use_card_302"});
}

TEST_F(ShopTest, TheGoldConfirmationShowsTheIconAndThePriceOfTheRow) {
    Start();
    // Covers either price, so the tap leads to the confirmation. The dialog is cancelled in each
    // round, and nothing is spent.
    PlayerService::Instance().Data.SetGold(50000);
    OpenPlainShop();
    using Row = std::tuple<int, std::string, std::string>;
    // The same row number is used on both tabs, so icon or price left over from the first round
    // would show in the second.
    for (const auto& [tab, icon, price] : {Row(4, "table_2", "30K"), Row(3, "back_2", "20K")}) {
        Tap(fmt::format("ShopForm/Tab{}", tab));
        Tap("ShopForm/1/BtnGoldBuy");
        EXPECT_EQ(NodeAt("ShopConfirmForm/ItemIcon")["sprite"], icon);
        EXPECT_EQ(TextOf("ShopConfirmForm/BtnBuy"), price);
        Tap("ShopConfirmForm/BtnCloseConfim");
    }
}

TEST_F(ShopTest, ACancelledPurchaseAndASkippedAdChangeNothing) {
    Start();
    Do("store cancel");
    Do("ads skip");
    OpenTab(kFeaturesTab);
    // Taken after the shop has opened, so changes made by opening it don't count. At the end the
    // whole player record is compared, not just the gold.
    const Json before = Player();
    Tap("BigShopForm/3/BuyButton");
    OpenTab(kBacksTab);
    Tap("BigShopForm/2/BuyButton");
    // No reward has opened over the shop.
    EXPECT_EQ(State()["forms"].back(), "BigShopForm");
    Tap("BigShopForm/3/BuyButton");
    EXPECT_THAT(TextOf("MsgDialog"), HasSubstr("video was not finished"));
    // The skipped ad leaves the row's count at nothing out of three.
    EXPECT_EQ(TextOf("BigShopForm/3/BuyButton"), "0/3");
    EXPECT_EQ(Player(), before);
}

// The three ads of row 304 are started from three places: the big shop, the plain shop and the
// preview. Each time the player has moved on before the ad ends, and the credit must still go to
// 304.
TEST_F(ShopTest, AnAdIsCreditedToTheRowThatAskedWhateverIsShownWhenItEnds) {
    // Holds the counts of the row that asked, 304, and of 403, a row on the tables tab that is
    // shown later and must stay at 0.
    const auto counts = [] {
        const PlayerService& player = PlayerService::Instance();
        return std::pair(player.GetItemShowAdCount(304), player.GetItemShowAdCount(403));
    };
    Start();
    // Ads now start but do not report their end, which leaves time to move elsewhere before
    // FinishUnlockAd.
    Do("ads silent");
    OpenTab(kBacksTab);
    Tap("BigShopForm/3/BuyButton");
    OpenTab(kTablesTab);
    FinishUnlockAd();
    EXPECT_EQ(counts(), std::pair(1, 0));
    Tap("BigShopForm/CloseButton");

    OpenPlainShop();
    Tap("ShopForm/Tab3");
    Tap("ShopForm/3/BtnAdBuy");
    Tap("ShopForm/Tab4");
    FinishUnlockAd();
    // The count goes on from 1 to 2, so both shops share one count for the row.
    EXPECT_EQ(counts(), std::pair(2, 0));
    Tap("ShopForm/BtnClose");

    // The last ad does not close the preview of another row.
    OpenTab(kBacksTab);
    Tap("BigShopForm/3/ViewButton");
    Tap("ShopPreviewForm/AdBtn");
    Tap("ShopPreviewForm/CloseBtn");
    OpenTab(kTablesTab);
    Tap("BigShopForm/2/ViewButton");
    FinishUnlockAd();
    // The third ad completes the row and puts 304 into use, while the preview of 403 stays open
    // and still reads 0/3.
    EXPECT_EQ(counts(), std::pair(3, 0));
    EXPECT_EQ(Player()["mUseCardId"], 304);
    EXPECT_EQ(TextOf("ShopPreviewForm/AdBtn"), "0/3");
}

TEST_F(ShopTest, TwoClicksBeforeTheScreenAnswersChargeOnce) {
    const auto clickTwice = [this](UIFormId form, std::string_view path) {
        auto& button = UiManager::Instance().GetForm(form)->GetNode().At<Engine::Button>(path);
        // Emits the signal directly, twice in a row with no time between, so the form can't close
        // or disable the button before the second click arrives.
        button.Clicked().Emit();
        button.Clicked().Emit();
        Collect();
        // A second click handled when the gold is already spent would count as a shortage and open
        // the bonus form.
        EXPECT_FALSE(IsOpen("BonusForm"));
    };
    Start();
    // The sum is meant to run out: 130000 less 20000, 30000 and 80000 leaves 0. After the first
    // two purchases a second charge could still be paid and would show in the balance; after the
    // last it would show as a shortage.
    PlayerService::Instance().Data.SetGold(130000);
    OpenPlainShop();
    Tap("ShopForm/Tab3");
    Tap("ShopForm/1/BtnGoldBuy");
    clickTwice(UIFormId::ShopConfirmForm, "Panel/Item/BtnBuy");
    EXPECT_EQ(Gold(), 110000);
    Tap("ShopForm/BtnClose");

    OpenTab(kTablesTab);
    Tap("BigShopForm/1/ViewButton");
    clickTwice(UIFormId::ShopPreviewForm, "Offer/BuyBtn");
    EXPECT_EQ(Gold(), 80000);

    OpenTab(kBacksTab);
    clickTwice(UIFormId::BigShopForm, "Body/ScrollRectTransform/Panel/ScrollList/Content/5/BuyButton");
    EXPECT_EQ(Gold(), 0);
    // Each id is listed once, in the order of purchase.
    EXPECT_THAT(Player()["mIsBuyShopIds"], ElementsAre(302, 402, 306));
}

TEST_F(ShopTest, APlayerShortOfGoldIsSentToTheBonusAndThenToTheWheel) {
    Start();
    auto& asker = Engine::Node::Create("Asker");
    UiManager::Instance().OfferFreeGold(&asker);
    // The asker is gone before the offer gets round to opening a form, and the offer must lapse
    // with it.
    asker.Destroy();
    Wait(1);
    EXPECT_FALSE(IsOpen("BonusForm")) << "the tap came from something that is gone";

    // With 4 claims made today the bonus is still offered; with 5 the wheel takes its place.
    for (const auto& [claims, form] : {std::pair(4, "BonusForm"), std::pair(5, "RouletteForm")}) {
        Start();
        PlayerService::Instance().Data.SetTodayGetBonue(claims);
        OpenTab(kTablesTab);
        Tap("BigShopForm/3/BuyButton");
        // Raises the count between the tap and the opening of the form. In the first round 4
        // becomes 5, which would now mean the wheel, yet the bonus must open because the choice
        // was made at the tap.
        PlayerService::Instance().Data.SetTodayGetBonue(claims + 1);
        EXPECT_EQ(Until("BonusForm RouletteForm"), form) << "as it was at the tap";
        EXPECT_EQ(Gold(), 40000);
        Wait(0.5);
        // The wheel and its panel leave no room free of pictures at the middle of the screen.
        ExpectCoversNothingOf("MsgDialog/Image", form, form == std::string_view("BonusForm"));
    }
}

TEST_F(ShopTest, ThePreviewCountsItsAdsAndClosesWithTheLast) {
    Start();
    OpenTab(kBacksTab);
    Tap("BigShopForm/3/ViewButton");
    // The label is read before each tap, so it shows the ads already watched. The third tap
    // completes the count and closes the preview.
    for (const std::string_view progress : {"0/3", "1/3", "2/3"}) {
        EXPECT_EQ(TextOf("ShopPreviewForm/Offer"), progress);
        Tap("ShopPreviewForm/AdBtn");
    }
    EXPECT_FALSE(IsOpen("ShopPreviewForm"));
    Collect();
    EXPECT_TRUE(IsShown("BigShopForm/3/SelectFrame"));
}

TEST_F(ShopTest, RemovingAdsStopsBannersAndInterstitialsForThirtyDays) {
    Configure(R"({"shell": {"ads": "all"}})");
    Start();
    KnowTheBonusAndTheWheel();
    OpenTab(kFeaturesTab);
    EXPECT_TRUE(IsBannerUp());
    Tap("BigShopForm/1/BuyButton");
    Tap("IAPConfirmForm/BuyBtn");
    Collect();
    EXPECT_FALSE(IsBannerUp());
    // With the purchase made, the button shows the time left in place of the price.
    EXPECT_EQ(TextOf("IAPConfirmForm/BuyBtn"), "30D 0H");

    // Cleared here, so the later check covers only what was requested after the purchase.
    TakeTrace();
    Tap("IAPConfirmForm/BuyBtn");
    // A tap during the paid period buys nothing more.
    EXPECT_FALSE(IsOpen("RewardForm"));
    Tap("IAPConfirmForm/CloseBtn");
    // A change of skin spares the offer of a try-out on leaving.
    OpenTab(kTablesTab);
    Tap("BigShopForm/1/BuyButton");
    Collect();
    Tap("BigShopForm/CloseButton");
    StartLocalGame();
    EXPECT_EQ(UnrewardedAdsRequested(), "");

    // The jumps add up: 29 days is still inside the period, and another day and a minute ends just
    // past the 30 days.
    StartLater(std::chrono::days(29));
    EXPECT_FALSE(IsBannerUp());
    StartLocalGame();
    EXPECT_EQ(UnrewardedAdsRequested(), "");

    StartLater(24h + 1min);
    EXPECT_TRUE(IsBannerUp());
    StartLocalGame();
    EXPECT_THAT(UnrewardedAdsRequested(), HasSubstr("i_106"));
}

// What counts is the visit: the first one changes a skin and ends without the offer, while the
// second changes nothing and brings it up.
TEST_F(ShopTest, ATryOutIsOfferedOnlyToAPlayerWhoChangedNoSkin) {
    Configure(R"({"shell": {"ads": "all"}})");
    Start();
    OpenTab(kTablesTab);
    Tap("BigShopForm/1/BuyButton");
    Collect();
    Tap("BigShopForm/CloseButton");
    EXPECT_FALSE(IsOpen("SkinTryFreeForm"));
    OpenTab(kBacksTab);
    Tap("BigShopForm/CloseButton");
    EXPECT_TRUE(IsOpen("SkinTryFreeForm"));
}

TEST_F(ShopTest, TheBarScrollsTheTablesAndEachVisitStartsAtTheirTop) {
    Start();
    OpenTab(kTablesTab);
    // Keeps the place of row 7 in the unscrolled list, for comparison after the shop is opened
    // again.
    const Json top = NodeAt("BigShopForm/7/ViewButton");
    const auto [x, y, width, height] = NodeAt("BigShopForm/ScrollbarVertical")["rect"].get<std::array<double, 4>>();
    // A rect holds x, y, width and height with y at the lower edge, so this presses 4 above the
    // bottom end of the bar, halfway across it.
    Do(fmt::format("press {} {}", x + width / 2, y + 4));
    Do("release");
    Wait(0.3);
    EXPECT_NEAR(NodeAt("BigShopForm/Handle")["rect"][1].get<double>(), y, 1);
    EXPECT_EQ(TextOf("BigShopForm/7/TimeLimitNode"), "Limited");
    Tap("BigShopForm/7/BuyButton");
    Collect();
    // A row that is owned no longer carries the limited mark.
    EXPECT_FALSE(IsShown("BigShopForm/7/TimeLimitNode"));

    OpenTab(kBacksTab);
    EXPECT_FALSE(IsShown("BigShopForm/ScrollbarVertical"));
    Tap("BigShopForm/CloseButton");
    Tap("HomeForm/BtnShop");
    EXPECT_EQ(TextOf("BigShopForm/0/TitleMiddle"), "Emerald Club");
    // Row 7 is back where it was before the scrolling, so the list has returned to its top.
    EXPECT_EQ(NodeAt("BigShopForm/7/ViewButton")["rect"], top["rect"]);
}

TEST_F(ShopTest, ABarShowsTheShareOfItsListInViewAndOnlyWhereThereIsMoreToSee) {
    const auto heightOf = [this](std::string_view path) { return NodeAt(path)["rect"][3].get<double>(); };
    Start();
    OpenTab(kTablesTab);
    // The handle's share of the bar equals the view's height over the content's: a view of 600 on
    // a content of 1200 would give 0.5.
    EXPECT_NEAR(NodeAt("BigShopForm/ScrollbarVertical")["handleSize"].get<double>(),
                heightOf("BigShopForm/ScrollList") / heightOf("BigShopForm/ScrollList/Content"), 0.01);

    OpenPlainShop();
    Tap("ShopForm/Tab2");
    EXPECT_FALSE(IsShown("ShopForm/Scrollbar")) << "four rows, and a view of four";
    Tap("ShopForm/Tab3");
    EXPECT_NEAR(NodeAt("ShopForm/Scrollbar")["handleSize"].get<double>(),
                heightOf("ShopForm/ScrollView") / heightOf("ShopForm/ScrollView/Lines"), 0.01);
}

TEST_F(ShopTest, AListEndsOnAWholeRowOrOnTheTitleOfTheNext) {
    using Box = std::array<double, 4>;
    const auto top = [](const Box& box) { return box[1] + box[3]; };
    // Finds rows by their title nodes and checks those that the view cuts. Such a row may show
    // less than a third of its height, and its title has to be whole.
    const auto expectWholeRowsOrTitles = [&](std::string_view view, std::string_view rows) {
        const Box shownArea = NodeAt(view)["rect"].get<Box>();
        const Json nodes = Do(fmt::format("tree {}", rows))["nodes"];
        for (const Json& node : nodes) {
            const std::string path = node["path"];
            const std::string name = path.substr(path.rfind('/') + 1);
            if (name != "TitleMiddle" && name != "TitleTop" && name != "ItemName") continue;
            const Box row = NodeAt(path.substr(0, path.rfind('/')))["rect"].get<Box>();
            // The height of the row inside the view. With a view from 100 to 500, a row from 80 to
            // 200 shows 200 - 100 = 100 of its 120, which is cut yet more than a third, so it
            // would fail.
            const double shown = std::min(top(row), top(shownArea)) - std::max(row[1], shownArea[1]);
            // Rows fully outside or fully inside are fine; the half unit allows for rounding.
            if (shown <= 0 || shown >= row[3] - 0.5) continue;
            EXPECT_GE(node["rect"][1].get<double>(), shownArea[1] - 0.5) << "a sliver: " << node;
            EXPECT_LT(shown, row[3] / 3) << "a row cut short: " << node;
        }
    };
    Start();
    OpenPlainShop();
    for (const std::string_view tab : {"Tab1", "Tab2", "Tab3", "Tab4"}) {
        SCOPED_TRACE(tab);
        Tap(fmt::format("ShopForm/{}", tab));
        expectWholeRowsOrTitles("ShopForm/ScrollView", "ShopForm/ScrollView/Lines");
    }
    // The run without a banner comes first, since nothing in the loop undoes Configure.
    for (const bool banner : {false, true}) {
        if (banner) Configure(R"({"shell": {"ads": "all", "remoteConfig": {"ABtest_CloseAD": "1"}}})");
        Start();
        for (const int tab : {kTablesTab, kBacksTab, kFeaturesTab}) {
            SCOPED_TRACE(fmt::format("tab {}, banner {}", tab, banner));
            OpenTab(tab);
            expectWholeRowsOrTitles("BigShopForm/ScrollList", "BigShopForm/ScrollList/Content");
        }
    }
}

TEST_F(ShopTest, TheTabbedShopEndsItsPanelUnderAShortListAndKeepsItsTabsInPlace) {
    const auto bottomOf = [this](std::string_view path) { return NodeAt(path)["rect"][1].get<double>(); };
    Start();
    OpenPlainShop();
    const Json tabs = NodeAt("ShopForm/TabGroup");
    // Tab1 comes round again after the longer Tab2, to show that the panel also shrinks back.
    for (const std::string_view tab : {"Tab1", "Tab2", "Tab1"}) {
        SCOPED_TRACE(tab);
        Tap(fmt::format("ShopForm/{}", tab));
        // Rows are numbered from 0, so Tab1 ends at its second row and Tab2 at its fourth.
        const double lastLine = bottomOf(tab == "Tab1" ? "ShopForm/1" : "ShopForm/3");
        EXPECT_GT(lastLine, bottomOf("ShopForm/Well"));
        EXPECT_LT(lastLine - bottomOf("ShopForm/Well"), 24) << "no bare well under the last line";
        EXPECT_EQ(NodeAt("ShopForm/TabGroup")["rect"], tabs["rect"]);
    }
}

TEST_F(ShopTest, EveryTabAndDialogIsPresentableOnTheNarrowestAndWidestScreen) {
    const auto tapAndLook = [this](std::string_view form, std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) {
            SCOPED_TRACE(path);
            Tap(fmt::format("{}/{}", form, path));
            ExpectPresentable();
        }
    };
    for (const int width : {1152, 1600}) {
        // The width has to be set before Start for the new run to use it.
        mOptions.width = width;
        Start();
        OpenTab(kTablesTab);
        tapAndLook("BigShopForm", {"5/ViewButton"});
        // The preview is closed before the next tab is tapped, because it lies over the shop.
        Tap("ShopPreviewForm/CloseBtn");
        tapAndLook("BigShopForm", {"TabButton2", "1/ViewButton"});
        Tap("ShopPreviewForm/CloseBtn");
        tapAndLook("BigShopForm", {"TabButton3", "2/ViewButton"});
        EXPECT_THAT(TextOf("IAPConfirmForm/DescText"), HasSubstr("$1.99"));
        OpenPlainShop();
        tapAndLook("ShopForm", {"Tab1", "Tab2", "Tab3", "Tab4", "1/BtnGoldBuy"});
    }
}

}  // namespace
}  // namespace KF::Main
