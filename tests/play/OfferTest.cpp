/*
 * Tests the try-outs that a player gets for watching an ad: the card record, a skin, and a period
 * without ads. Each test starts the game with all ads on and, where needed, a remote configuration
 * that sets durations and variants. It then opens an offer, answers it, and checks the shown ads
 * against what the player services say was granted. The ad's outcome is chosen by command, as
 * skipped or silent, and a silent ad is finished later by hand. Long periods are passed by moving
 * the clock.
 */
#include "engine/render/Sprite.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/core/time/KFTimeUtils.h"
#include "framework/platform/records/KFAdData.h"
#include "game/cardgame/table/GameTableEntity.h"
#include "game/data/ShopId.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/services/AdId.h"
#include "game/services/player/PlayerService.h"
#include "game/services/player/TrySkinDataManager.h"
#include "game/shell/Texts.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OfferTest : public Testing::PlayTest {
protected:
    // The configuration has to be in place before the start. The trace is emptied afterwards, so
    // that a test sees only what it causes itself.
    void StartWithAllAds(const Json& remoteConfig = Json::object()) {
        Configure(Json{{"shell", {{"ads", "all"}, {"remoteConfig", remoteConfig}}}}.dump());
        Start();
        TakeTrace();
    }

    void Open(std::string_view form) {
        Do(fmt::format("open {}", form));
        Wait(0.3);
    }

    static bool HasRecord() { return PlayerService::Instance().CheckSub(ShopId::kCardRecord); }
    static int64_t AdFreeEnd() { return PlayerService::Instance().GetAddNoADs()->EndTime(); }

    /// Lets real time pass until that much of the ad-free period is left.
    void SkipToSecondsLeft(int seconds) {
        // The end is in milliseconds and the command takes seconds. With 36000 s left and 5400
        // wanted, the clock moves on by 30600. A negative argument lands after the end: -10 is ten
        // seconds past it.
        Do(fmt::format("clock {}", (AdFreeEnd() - KFTimeUtils::CurrentTimeMillis()) / 1000 - seconds));
    }

    void PlayUntilOfferOfNoAds() {
        PlayUntil("NoADsTryFreeForm");
        Wait(0.3);
        ExpectPresentable();
    }

    // A card skin shows on the backs of the dealt cards and any other skin on the table's picture,
    // so the node to look at depends on the row's tag.
    static std::string SkinOnTable(const KFShopInfo& skin) {
        const auto* table = Engine::Scene::Current().Find("Builtin")->GetComponentInChildren<GameTableEntity>();
        const char* path = skin.Tag() == UseShopType::Card ? "NodeTable/NodeDealCards/Back" : "NodeTable/ImgTable";
        return table->GetNode().At<Engine::SpriteRenderer>(path).GetSprite()->Name();
    }
};

TEST_F(OfferTest, TheRecordsTryOutStartsByItselfHoldsTheBidBackAndRunsOut) {
    // The two values differ so that each can be told apart on screen: 3600 s reads "60 min" and 90
    // s reads "1 min", the half minute being dropped.
    StartWithAllAds({{"try_card_record_time_cy", "3600"}, {"try_card_record_time_sp", "90"}});
    Do("tap HomeForm/BtnLocal");
    Until("RecordTryFreeForm");
    // The countdown runs on game time, which the deal speeds up.
    Wait(3.7);
    ExpectPresentable();
    EXPECT_THAT(TextOf("RecordTryFreeForm/DescText"), HasSubstr("60 min"));
    EXPECT_EQ(TextOf("RecordTryFreeForm/Ad/Text"), "1");
    // While the offer is up there must be neither a record nor a bid. A second later the offer has
    // closed unasked and the bid can be confirmed.
    EXPECT_FALSE(HasRecord() || IsOpen("GameBidForm"));
    Wait(1);
    EXPECT_FALSE(IsOpen("RecordTryFreeForm"));
    ConfirmBid();
    WaitForTurn();

    // 3500 s leave about 100 of the 3600, so the record is still open. The next 100 use them up.
    Do("clock 3500");
    Wait(0.3);
    EXPECT_TRUE(IsOpen("GameCardRecord"));
    Do("clock 100");
    Wait(0.3);
    EXPECT_FALSE(IsOpen("GameCardRecord"));
    Tap("GameForm/BtnRecord");
    ExpectPresentable();
    EXPECT_EQ(TextOf("RecordBuyForm/AdFreeText"), "1 min free");
    EXPECT_EQ(TextOf("RecordBuyForm/BuyText"), "$1.99/month");

    Tap("RecordBuyForm/Buy");
    EXPECT_TRUE(IsOpen("IAPConfirmForm"));
    EXPECT_FALSE(IsOpen("RecordBuyForm"));
    ExpectPresentable();
}

TEST_F(OfferTest, ASkinTryOutLiesOnTheTableAndEndsAtTheHomeScreen) {
    StartWithAllAds();
    KnowTheBonusAndTheWheel();
    Tap("HomeForm/BtnShop");
    Tap("BigShopForm/CloseButton");
    ExpectPresentable();
    const std::string offered = TextOf("SkinTryFreeForm/NameText");
    Tap("SkinTryFreeForm/AdBtn");
    // Held by reference, so the check after the return home reads the current values and not those
    // of the moment the skin was granted.
    const TrySkinUserData& tried = TrySkinDataManager::Instance().UserData;
    // Adding the two ids gives the id of the skin on trial whichever kind was offered, as the
    // other one is 0. A sum of 0 means that no skin is on trial.
    const KFShopInfo& skin = RowOf<KFShopInfo>(tried.CardId + tried.BgId);
    EXPECT_EQ(Localized(skin.Name()), offered);

    // Used before and after the try-out, so both looks at the table come about in the same way.
    // The record's offer has to be closed first, because it holds the bid back.
    const auto sitDown = [&] {
        Do("tap HomeForm/BtnLocal");
        Until("RecordTryFreeForm");
        Wait(0.3);
        Tap("RecordTryFreeForm/BtnClose");
        ConfirmBid();
    };
    sitDown();
    EXPECT_THAT(SkinOnTable(skin), HasSubstr(skin.SkinTexture()));
    Tap("GameForm/BtnSetting");
    Tap("GameSettingForm/BtnHome");
    Tap("ConfirmForm/BtnOkay");
    Until("HomeForm");
    Wait(1);
    EXPECT_EQ(tried.CardId + tried.BgId, 0);
    sitDown();
    EXPECT_THAT(SkinOnTable(skin), testing::Not(HasSubstr(skin.SkinTexture())));
}

TEST_F(OfferTest, NoSkinIsOfferedToAPlayerWhoOwnsThemAll) {
    StartWithAllAds();
    // Ownership is written straight into the player's list, for every skin row in the table,
    // before the form is asked for.
    for (const KFShopInfo* row : AllRows<KFShopInfo>()) {
        if (row->IsSkin()) PlayerService::Instance().HaveObtaineds.push_back(row->Id());
    }
    Open("SkinTryFreeForm");
    EXPECT_FALSE(IsOpen("SkinTryFreeForm"));
    // Long enough for an ad to show up if the refused form had started one anyway.
    Wait(6);
    EXPECT_THAT(TakeShownAds(), IsEmpty());
}

TEST_F(OfferTest, EachTryOutAsksForOneAdAndPaysOnlyWhenItIsWatched) {
    // `closesOnFailure` parts the forms in two groups: those that go away when the ad is not
    // watched to the end, and those that stay for another try.
    struct Case {
        std::string form;
        std::string adButton;
        std::string closeButton;
        std::string placement;
        bool closesOnFailure;
        std::function<bool()> isGranted;
    };
    const std::vector<Case> cases{
        {"RecordBuyForm", "/Ad", "/BtnClose", "r_305", false, HasRecord},
        {"RecordTryFreeForm", "/Ad", "/BtnClose", "ri_601", true, HasRecord},
        {"SkinTryFreeForm", "/AdBtn", "/CloseBtn", "ri_602", true,
         [] { return TrySkinDataManager::Instance().UserData.TryCount == 1; }},
        {"RemoveAdBuyForm", "/Ad", "/BtnClose", "r_304", false,
         [] { return PlayerService::Instance().CheckSub(ShopId::kRemoveAds); }},
    };
    StartWithAllAds();
    for (const auto& [form, adButton, closeButton, placement, closesOnFailure, isGranted] : cases) {
        SCOPED_TRACE(form);
        Open(form);
        ExpectPresentable();
        // Closing without touching the ad button must not bring an ad, not even after a delay.
        Tap(form + closeButton);
        Wait(6);
        EXPECT_THAT(TakeShownAds(), IsEmpty());

        Do("ads skip");
        Open(form);
        Tap(form + adButton);
        EXPECT_EQ(IsOpen(form), !closesOnFailure);
        EXPECT_FALSE(isGranted());
        // Drops the skipped ad from the trace, or it would be counted with the silent one below.
        TakeTrace();

        Do("ads silent");
        // The forms that closed on the skipped ad have to be opened again, while the others are
        // still there.
        if (closesOnFailure) Open(form);
        // The ad gives no answer yet, so the second tap meets a request under way. The single
        // placement expected below shows that it asks for no second ad.
        Tap(form + adButton);
        Tap(form + adButton);
        Wait(6);
        EXPECT_THAT(TakeShownAds(), ElementsAre(placement));

        // The ad ends when the form has been closed and opened again.
        Tap(form + closeButton);
        Open(form);
        const auto type = closesOnFailure ? AdsType::AT_Reward_IntVideo : AdsType::AT_RewardVideo;
        // The result is made up by hand with the ad type that fits the placement. It reaches a
        // newly opened form, so the grant cannot hang on the one that asked.
        KFAdData watched(type, placement, CallBackStatus::CALL_SUCCESS);
        Do("send OnVideoAdReward " + Json(watched.Serialization()).dump());
        EXPECT_TRUE(isGranted());
        Tap(form + closeButton);
        // Lets the grant run out. The first two cases share one check, and the second would
        // otherwise begin with the record already granted.
        Do("clock 1801");
    }
}

TEST_F(OfferTest, TheAdFreePeriodIsOpenedExtendedAndDeclined) {
    // The times are in seconds: 36000 are the 600 minutes shown in the offer and 36'000'000 ms,
    // and 1800 are the 1'800'000 ms added later.
    StartWithAllAds({{"ABtest_CloseAD", "1"}, {"CloseAD", R"({"CloseAD_time": 36000, "CloseAD_Add_time": 1800})"}});
    Tap("HomeForm/BtnLocal");
    Until("RecordTryFreeForm");
    Wait(0.3);
    Tap("RecordTryFreeForm/BtnClose");

    PlayUntilOfferOfNoAds();
    EXPECT_THAT(TextOf("NoADsTryFreeForm/Content/Text"), HasSubstr("600 min"));
    EXPECT_FALSE(IsShown("NoADsTryFreeForm/IconNode") || IsShown("NoADsTryFreeForm/Slider"));
    TakeTrace();
    Tap("NoADsTryFreeForm/RemoveBtn");
    EXPECT_THAT(TakeShownAds(), IsEmpty()) << "the day's first period is free";
    const int64_t firstEnd = AdFreeEnd();
    EXPECT_NEAR(firstEnd - KFTimeUtils::CurrentTimeMillis(), 36'000'000, 1000);

    SkipToSecondsLeft(5400);
    PlayUntilOfferOfNoAds();
    // 90 minutes were left before play went on, so by the time the offer shows, the countdown has
    // dropped below 01:30:00.
    EXPECT_THAT(TextOf("NoADsTryFreeForm/Slider"), testing::StartsWith("01:2"));
    Tap("NoADsTryFreeForm/RemoveBtn");
    EXPECT_THAT(TakeShownAds(), ElementsAre("r_605")) << "and no interstitial";
    // The extension is added to the old end and not to the present moment, so no remaining time is
    // lost.
    EXPECT_EQ(AdFreeEnd(), firstEnd + 1'800'000);

    PlayUntilOfferOfNoAds();
    Tap("NoADsTryFreeForm/CloseBtn");
    EXPECT_EQ(AdFreeEnd(), firstEnd + 1'800'000);
    // Stops at whichever comes first, a new offer or the end of the match, so a missing offer ends
    // the wait too.
    PlayUntil([&] { return IsOpen("NoADsTryFreeForm") || IsOpen("GameRoundFinalResultForm"); });
    EXPECT_FALSE(IsOpen("NoADsTryFreeForm")) << "more time is not offered again";
}

TEST_F(OfferTest, TheDaysSecondAdFreePeriodCostsAnAdAndDecliningItStartsTheCoolDown) {
    StartWithAllAds({{"ABtest_CloseAD", "2"}});
    Open("NoADsTryFreeForm");
    Tap("NoADsTryFreeForm/RemoveBtn");
    // Ten seconds past the end of the free first period, so the next offer is the day's second
    // one.
    SkipToSecondsLeft(-10);
    const int64_t firstEnd = AdFreeEnd();

    Open("NoADsTryFreeForm");
    EXPECT_EQ(TextOf("NoADsTryFreeForm/Image_3"), "Time is up");
    EXPECT_EQ(TextOf("NoADsTryFreeForm/Slider"), "00:00:00");
    EXPECT_TRUE(IsShown("NoADsTryFreeForm/IconNode"));
    Do("ads skip");
    Tap("NoADsTryFreeForm/RemoveBtn");
    EXPECT_THAT(TakeShownAds(), Contains("r_604"));
    Tap("NoADsTryFreeForm/CloseBtn");
    EXPECT_EQ(AdFreeEnd(), firstEnd);
    // Declining leaves the old end alone and sets a cool-down of 300'000 ms, or five minutes, from
    // now. The margin of a second covers the time that passes between the tap and the check.
    EXPECT_NEAR(PlayerService::Instance().GetAddNoADs()->CDEndTime() - KFTimeUtils::CurrentTimeMillis(), 300'000, 1000);

    Do("ads silent");
    Open("NoADsTryFreeForm");
    EXPECT_FALSE(IsShown("NoADsTryFreeForm/Slider"));
    Tap("NoADsTryFreeForm/RemoveBtn");
    Tap("NoADsTryFreeForm/RemoveBtn");
    FinishAd(AdId::kNoAdsOpen);
    EXPECT_FALSE(IsOpen("NoADsTryFreeForm"));
    // Were both taps paid, the end would lie about 600'000 ms ahead.
    EXPECT_NEAR(AdFreeEnd() - KFTimeUtils::CurrentTimeMillis(), 300'000, 1000) << "two taps bring one period";
}

}  // namespace
}  // namespace KF::Main
