#include "app/table/DataTableComponent.h"
#include "desktop/shell/DesktopShell.h"
#include "desktop/shell/ShellServices.h"
#include "engine/io/Files.h"
#include "engine/render/display/OffscreenDisplay.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/input/Input.h"
#include "framework/platform/records/KFAdData.h"
#include "framework/platform/records/KFPayData.h"
#include "framework/platform/records/NetLoginData.h"
#include "framework/platform/services/GPConstant.h"
#include "framework/platform/services/GPLeaderboardService.h"
#include "framework/platform/services/GPSaveGameService.h"
#include "game/data/rows/KFShopInfo.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/PlatformScene.h"

namespace Desktop {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Platform;
using enum KF::AdsType;
using enum KF::CallBackStatus;
using Status = std::optional<KF::CallBackStatus>;

constexpr int kSubscription = 101;
constexpr int kGoldPack = 202;
constexpr int kSkin = 303;
// Has no store price, and the store refuses to sell it.
constexpr int kSkinForGold = 302;

/// Keeps what the store reports by itself.
class StoreListener : public KF::PlatformComponentBase {
public:
    // Keyed by product id, so a list that is reported again replaces prices instead of adding
    // entries.
    void PaymentDataList(const std::string& json) override {
        for (const auto& product : FromJson<KF::KFPayList>(json).mValue) prices[product.mPayId] = product.mPrice;
    }
    // Kept in the order of the reports, which the tests compare.
    void RecheckReturnData(const std::string& json) override { owned.push_back(FromJson<KF::KFPayData>(json).mPayId); }

    std::map<int, std::string> prices;
    std::vector<int> owned;
};

class DesktopShellTest : public Testing::EngineTest {
protected:
    // The fixture keeps its own pointer to the shell, so tests can preset answers on the one the
    // game is using.
    void Configure(Environment& environment) override {
        environment.java = mShell = std::make_shared<DesktopShell>(mOptions);
        environment.display = std::make_shared<OffscreenDisplay>();
    }

    // The order matters: the SDK starts before the shop table exists, and the prices are expected
    // only once the table has been read. The two steps after it give them time to arrive.
    void Populate() override {
        Testing::BuildPlatformScene<StoreListener>();
        Testing::AddPackagedTexts();
        Platform().InitSdk(0);
        Step(2);
        EXPECT_THAT(Store().prices, IsEmpty()) << "before the game has its shop table";
        KF::GameEntryBase::DataTable->CreateDataTable<KF::Main::KFShopInfo>().ParseText(
            Files::Read(fmt::format("{}DataTables/Txt/ShopInfo.txt", Assets::kResources)));
        Step(2);
    }

    // The options are read when the shell is built, so they must be in place before the restart.
    void RestartWith(std::string_view options) {
        mOptions = FromJson<ShellOptions>(options);
        Restart();
    }

    // The cast holds because Populate builds the scene with StoreListener as its platform
    // component.
    static StoreListener& Store() { return static_cast<StoreListener&>(Platform()); }

    // Both give the answer that the next frame brought, if any; a later one is in mStatus.
    Status ShowAd(KF::AdsType type) {
        // Cleared first, so that an answer to an earlier request can not be taken for this one.
        // The callback writes to a member because it may come long after the return.
        mStatus.reset();
        Platform().ShowConfigAd({.mCpPlaceId = "p", .mType = type}, [this](const auto& ad) { mStatus = ad.mStatus; });
        EXPECT_FALSE(mStatus) << "answered inside the call, or refused by the lock";
        Step();
        return mStatus;
    }
    Status Buy(int id) {
        mStatus.reset();
        Platform().ToPay(id, [this](const auto& payment) { mStatus = payment.mStatus; });
        Step();
        return mStatus;
    }

    // Paths are given from the shell's canvas, and dialogs appear there under their clone names.
    static Node& OnScreen(std::string_view path) { return Scene::Current().Root().At("ShellCanvas(Clone)").At(path); }

    /// Through the real hit test, and on to the frame that brings the shell's answer.
    void Tap(std::string_view path) {
        // Press and release fall in different frames, as the input reads them step by step. The
        // last two steps cover the click and the answer that follows it.
        Input::Current().Press(ScreenSpace::RectOf(OnScreen(path)).Center());
        Step();
        Input::Current().Release();
        Step(2);
    }

    ShellOptions mOptions;
    std::shared_ptr<DesktopShell> mShell;
    Status mStatus;
};

TEST_F(DesktopShellTest, EveryAdRequestIsAnsweredAndTheOptionDecidesWhichHaveFill) {
    const std::pair<std::string, std::set<KF::AdsType>> cases[] = {
        {"{}", {AT_RewardVideo}},
        {R"({"ads": "none"})", {}},
        {R"({"ads": "all"})", {AT_RewardVideo, AT_Reward_IntVideo, AT_Interstitial, AT_Banner_Top}},
    };
    for (const auto& [options, filled] : cases) {
        RestartWith(options);
        // Set anew in each round, because the restart replaced the shell.
        mShell->SetAdAnswer(AdAnswer::Watch);
        for (const auto type : {AT_RewardVideo, AT_Reward_IntVideo, AT_Interstitial, AT_Banner_Top}) {
            EXPECT_EQ(Platform().CheckConfigAd({.mType = type}), filled.contains(type)) << options;
            // Even with Watch preset, a type without fill is answered, and with a failure. An
            // empty status would mean no answer.
            EXPECT_EQ(ShowAd(type), filled.contains(type) ? CALL_SUCCESS : CALL_FALIED) << options;
        }
    }
    // An unknown word is refused when the options are read, not taken as a default.
    EXPECT_THROW(FromJson<ShellOptions>(R"({"ads": "some"})"), FieldError);
}

TEST_F(DesktopShellTest, AnswersSetBeforehandShowNoDialog) {
    // An empty status stands for Silent: the request is accepted and no answer comes in the next
    // frame.
    for (const auto& [answer, status] :
         {std::pair(AdAnswer::Skip, Status(CALL_SKIPPED)), {AdAnswer::Fail, CALL_FALIED}, {AdAnswer::Silent, {}}}) {
        mShell->SetAdAnswer(answer);
        EXPECT_EQ(ShowAd(AT_RewardVideo), status);
    }
    for (const auto& [answer, status] :
         {std::pair(StoreAnswer::Cancel, Status(CALL_CANCEL)), {StoreAnswer::Silent, {}}}) {
        mShell->SetStoreAnswer(answer);
        EXPECT_EQ(Buy(kSkin), status);
    }
    // A dialog would stop the game's time, so a scale of 1 shows that none was opened.
    Platform().PrivacyPolicy();
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DesktopShellTest, ARewardedAdPausesTheGameUntilItIsWatchedOrSkipped) {
    ShowAd(AT_RewardVideo);
    // The ad lasts 3 seconds and counts them although the game's time scale is 0: no answer at
    // 2.9, success by 3.1.
    Wait(2.9);
    EXPECT_FALSE(mStatus);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Input::HitTest({5, 5}).node) << "the veil takes what misses the dialog";
    Wait(0.2);
    EXPECT_EQ(mStatus, CALL_SUCCESS);
    EXPECT_EQ(Time::Scale(), 1);

    ShowAd(AT_RewardVideo);
    Tap("AdDialog(Clone)/Panel/Rewarded/SkipBtn");
    // Longer than the whole ad. If the skipped ad still ran to its end, its success would
    // overwrite the status.
    Wait(4);
    EXPECT_EQ(mStatus, CALL_SKIPPED);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DesktopShellTest, DialogsComeOneAtATime) {
    Platform().OpenSubscribeUrl();
    // Asked for while the notice is open, so the store dialog has to wait for its turn.
    Buy(kSkin);
    Tap("NoticeDialog(Clone)/Pages/Terms/OkBtn");
    // The notice is closed, but the time stays stopped because the store dialog has taken its
    // place.
    EXPECT_EQ(Time::Scale(), 0);
    Tap("StoreDialog(Clone)/Panel/CancelBtn");
    EXPECT_EQ(mStatus, CALL_CANCEL);
    EXPECT_EQ(Time::Scale(), 1);

    Buy(kSkin);
    Tap("StoreDialog(Clone)/Panel/BuyBtn");
    EXPECT_EQ(mStatus, CALL_SUCCESS);
}

TEST_F(DesktopShellTest, ABannerStripTakesNoInputAndGoesWithItsForm) {
    RestartWith(R"({"ads": "all"})");
    // The 1 names the form that owns the banner; the same number closes it below.
    Platform().ShowBottomBanner(1, AT_Banner_Bottom, "", 0, 0, 0);
    Step();
    EXPECT_TRUE(Platform().BannerIsShowed && OnScreen("BottomStrip").IsActiveSelf());
    // Tested at the middle of the strip itself, where a node that took input would be hit.
    EXPECT_FALSE(Input::HitTest(ScreenSpace::RectOf(OnScreen("BottomStrip")).Center()).node);
    Platform().CloseBottomBanner(1);
    Step();
    EXPECT_FALSE(Platform().BannerIsShowed || OnScreen("BottomStrip").IsActiveSelf());
}

TEST_F(DesktopShellTest, SkinsAreOwnedForGoodAndSubscriptionsForThirtyDays) {
    // A dollar sign, digits and exactly two decimals, such as $1.50.
    EXPECT_THAT(Store().prices[kSkin], testing::MatchesRegex(R"(\$[0-9]+\.[0-9][0-9])"));
    EXPECT_FALSE(Store().prices.contains(kSkinForGold));
    mShell->SetStoreAnswer(StoreAnswer::Buy);
    // The gold pack is bought twice and succeeds both times, since it is used up and not owned.
    // The skin's second purchase is refused.
    for (const int id : {kSubscription, kGoldPack, kGoldPack, kSkin}) EXPECT_EQ(Buy(id), CALL_SUCCESS);
    EXPECT_EQ(Buy(kSkin), CALL_BILLING_ALREADY_OWNED);
    EXPECT_EQ(Buy(kSkinForGold), CALL_FALIED);

    // One minute short of 30 days, so the subscription still counts. The next advance reaches 30
    // days exactly, and it is gone.
    mClock->Advance(std::chrono::days(30) - std::chrono::minutes(1));
    Restart();
    // The restart brings a new listener, so the list holds only this start's reports. The gold
    // packs are not among them.
    EXPECT_THAT(Store().owned, ElementsAre(kSkin, kSubscription));
    mClock->Advance(std::chrono::minutes(1));
    Restart();
    EXPECT_THAT(Store().owned, ElementsAre(kSkin));
    mShell->SetStoreAnswer(StoreAnswer::Buy);
    // Once it has run out, the subscription can be bought again and is not refused as already
    // owned.
    EXPECT_EQ(Buy(kSubscription), CALL_SUCCESS);
}

TEST_F(DesktopShellTest, APurchaseThatCannotBeKeptFailsAndADamagedFileStopsNothing) {
    mShell->SetStoreAnswer(StoreAnswer::Buy);
    // Makes the next write of a file fail. The purchase must then be answered as failed, since a
    // success would be lost at the next start.
    SafeFile::FailAt(WriteStep::Write);
    EXPECT_EQ(Buy(kSkin), CALL_FALIED);
    ExpectLogged("purchases.json");

    // Breaks off after the key 303, the skin's id. The file can not be read, so nothing is owned,
    // but the price list must still come.
    Files::Write(ShellServices::FilePath("purchases.json"), R"({"purchaseTimes": {"303": )");
    Restart();
    ExpectLogged("purchases.json");
    EXPECT_THAT(Store().owned, IsEmpty());
    EXPECT_TRUE(Store().prices.contains(kSkin));
}

TEST_F(DesktopShellTest, TheRemoteConfigurationLoginAndClipboardAreLocal) {
    // The value is given as text and read back as a number.
    RestartWith(R"({"remoteConfig": {"bid_int": "2"}})");
    EXPECT_EQ(Platform().GetConfigInt("bid_int"), 2);

    std::string openId;
    // The player counts as a visitor until the login has been answered.
    EXPECT_TRUE(Platform().IsVisitor());
    Platform().Login([&](const KF::NetLoginData* account) { openId = account->OpenId(); }, 0);
    Step();
    EXPECT_EQ(openId, "test-device");
    EXPECT_FALSE(Platform().IsVisitor());

    Platform().CopyToClipboard("copied");
    EXPECT_EQ(Host().display->ClipboardText(), "copied");
}

TEST_F(DesktopShellTest, SavedGamesAndBestScoresOutliveTheRun) {
    namespace Variant = KF::GPConstant::LeaderboardVariant;
    std::vector<bool> newBests;
    // 20 is a new best and 10 after it is not, hence true and then false.
    for (const int score : {20, 10}) {
        KF::GPLeaderboardService::Instance().SubmitScoreByCallBack(
            1, score, [&](const auto& result) { newBests.push_back(result.scoreResultAllTime.newBest); });
    }
    KF::GPSaveGameService::Instance().WriteSnapshot("progress", {});
    Step();
    EXPECT_THAT(newBests, ElementsAre(true, false));

    // A day later the daily list is empty, which is noted as -1, while the list of all time still
    // has the 20.
    mClock->Advance(std::chrono::days(1));
    Restart();
    std::vector<int64_t> bests;
    for (const char* timeSpan : {Variant::TimeSpan_TIME_SPAN_DAILY, Variant::TimeSpan_TIME_SPAN_ALL_TIME}) {
        KF::GPLeaderboardService::Instance().LoadTopScores(1, timeSpan, "", 5, false, [&](const auto& page) {
            bests.push_back(page.scores.empty() ? -1 : page.scores[0].rawScore);
        });
    }
    KF::GPSaveGameService::Instance().LoadSnapshotByPlayerId();
    Step();
    EXPECT_THAT(bests, ElementsAre(-1, 20));
    // value() throws if the snapshot was not loaded, so the test can not pass on a missing one.
    EXPECT_EQ(KF::GPSaveGameService::Instance().SnapshotData.value().snapshotData, "progress");
}

TEST_F(DesktopShellTest, TheJournalKeepsTheNewestRecordsWithinItsSize) {
    // A million characters of filler in all, with the exception recorded last, so it has to be in
    // the newer file.
    for (int i = 0; i < 100; ++i) Platform().SendEvent("filler", std::string(10'000, 'x'));
    Platform().RecordCustomException("Oops", "why", "");

    const std::string newest = Files::Read(ShellServices::FilePath(ShellJournal::kFile));
    EXPECT_THAT(newest, testing::HasSubstr("Oops:why"));
    EXPECT_LE(newest.size(), ShellJournal::kMaxFileBytes);
    // The limit holds for each file by itself, so the two together may take up to twice
    // kMaxFileBytes.
    EXPECT_LE(Files::Read(ShellServices::FilePath(ShellJournal::kOlderFile)).size(), ShellJournal::kMaxFileBytes);
}

}  // namespace
}  // namespace Desktop
