/*
 * Checks how shop items are bought with gold, money and ads, and how subscriptions and try-outs
 * begin and end. The tests call the player service directly and play the store's part with Answer,
 * then compare the stored data with the keys, forms and platform calls noted by ServicesTest.
 * Taking notes empties them, so the order of the Take calls decides which purchase a check covers.
 */
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/services/player/TrySkinDataManager.h"
#include "tests/game/services/ServicesTest.h"

namespace KF::Main {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr int kBackForGold = 302;
constexpr int kBackForThreeAds = 304;
constexpr int kGoldPack = 202;

class ShopPurchaseTest : public Testing::ServicesTest {
protected:
    // Prices for 101 and 202 must arrive before a purchase; without them the service opens a
    // "Connecting" form and does not ask for payment.
    void ReportPrices() {
        Answer("PaymentDataList", R"({"mValue":[{"mPayId":101,"mPrice":"$3"},{"mPayId":202,"mPrice":"$1"}]})");
    }
};

TEST_F(ShopPurchaseTest, ASkinForGoldNeedsItsWholePrice) {
    const int price = RowOf<KFShopInfo>(kBackForGold).Price();
    // One short of the price is the nearest failing amount; the exact price further down must
    // succeed and leave zero.
    Player().Data.SetGold(price - 1);
    Player().BuyShopItem(kBackForGold);
    EXPECT_THAT(Player().Data.IsBuyShopIds(), IsEmpty());
    EXPECT_THAT(TakeForms(), ElementsAre(HasSubstr("more gold")));

    Player().Data.SetGold(price);
    Player().BuyShopItem(kBackForGold);
    EXPECT_EQ(Player().Data.Gold(), 0);
    EXPECT_EQ(Player().Data.UseCardId(), kBackForGold);
    EXPECT_THAT(Player().Data.IsBuyShopIds(), ElementsAre(kBackForGold));
    // Covers the whole test so far, yet expects a single gold refresh, although the gold was set
    // twice and then spent.
    EXPECT_THAT(TakeKeys(), ElementsAre("Player_RefreshGold", "Shop_UseItem 3", "Shop_Update"));
    EXPECT_THAT(TakeForms(), ElementsAre("RewardForm 302x1"));
}

TEST_F(ShopPurchaseTest, TheStoreNeedsAPriceAndGrantsOnlyOnSuccess) {
    Player().BuyShopItem(kGoldPack);
    EXPECT_THAT(TakeForms(), ElementsAre(HasSubstr("Connecting")));
    EXPECT_THAT(TakeCalls("pay"), IsEmpty());

    ReportPrices();
    Player().BuyShopItem(kGoldPack);
    // Status 4 ends this attempt without a reward, so the item has to be bought again before a
    // success counts.
    Answer("PaymentReturnData", R"({"mPayId":202,"mStatus":4})");
    EXPECT_THAT(TakeForms(), IsEmpty());
    Player().BuyShopItem(kGoldPack);
    Answer("PaymentReturnData", R"({"mPayId":202,"mStatus":1})");
    // The same success arriving twice must not pay out twice: two payments were requested, but one
    // reward form is expected.
    Answer("PaymentReturnData", R"({"mPayId":202,"mStatus":1})");
    EXPECT_THAT(TakeCalls("pay"), ElementsAre("202 1", "202 1"));
    // This reads as item id 0 with the amount 50000, not as a hexadecimal number.
    EXPECT_THAT(TakeForms(), ElementsAre("RewardForm 0x50000"));
}

TEST_F(ShopPurchaseTest, APaidGoldPackSurvivesACrashBeforeItsPopUp) {
    const int64_t before = Player().Data.Gold();
    ReportPrices();
    Player().BuyShopItem(kGoldPack);
    Answer("PaymentReturnData", R"({"mPayId":202,"mStatus":1})");
    // No frame has run since the answer, so the gold can come through only if it was already on
    // disk by then.
    Crash();
    EXPECT_EQ(Player().Data.Gold(), before + RowOf<KFShopInfo>(kGoldPack).Number());
}

TEST_F(ShopPurchaseTest, TheLastOfItsAdsUnlocksAnItem) {
    EXPECT_FALSE(Player().AddItemShowAdCount(RowOf<KFShopInfo>(kBackForThreeAds), 1));
    // The restart between the first and second ad shows that the progress is stored; the third ad
    // still completes the item.
    Restart();
    EXPECT_FALSE(Player().AddItemShowAdCount(RowOf<KFShopInfo>(kBackForThreeAds), 1));
    EXPECT_EQ(Player().Data.UseCardId(), 301);
    EXPECT_TRUE(Player().AddItemShowAdCount(RowOf<KFShopInfo>(kBackForThreeAds), 1));
    EXPECT_EQ(Player().Data.UseCardId(), kBackForThreeAds);
    EXPECT_THAT(TakeCalls("event"), ElementsAre("shopadsuc_304", "shopadsuc_304", "shopresult_304"));
}

TEST_F(ShopPurchaseTest, RestoredPurchasesAreStoredAndAnnouncedOnce) {
    Player().Save();
    Answer("RecheckReturnData", R"({"mPayId":303,"mStatus":1,"mType":3})");
    // Status 2 leaves 305 out, while 303 with status 1 and 406 with status 19 are both stored.
    Answer("RecheckReturnData", R"({"mPayId":305,"mStatus":2,"mType":3})");
    Answer("PaymentReturnData", R"({"mPayId":406,"mStatus":19,"mType":3})");
    Player().ResumptionOfpurchase();
    // The second call finds nothing new to announce, hence the single key below.
    Player().ResumptionOfpurchase();
    EXPECT_THAT(Settings().GetString("UserData"), HasSubstr(R"("mIsBuyShopIds":[303,406])"));
    EXPECT_THAT(TakeKeys(), ElementsAre("Purchase_ResumptionOfPurchase"));
}

TEST_F(ShopPurchaseTest, ASubscriptionIsActiveOnlyWhileTheStoreReportsIt) {
    ReportPrices();
    Player().BuyShopItem(101);
    Answer("PaymentReturnData", R"({"mPayId":101,"mStatus":1,"mPayType":2})");
    EXPECT_THAT(TakeCalls("pay"), ElementsAre("101 2"));
    // Subscribing also closes these three ad places.
    EXPECT_THAT(TakeCalls("close"), ElementsAre("b_201", "n_202", "b_603"));
    EXPECT_TRUE(Player().CheckSub(101));
    EXPECT_FALSE(Player().CheckSub(102));

    const auto item = Player().GetSubItem(101);
    // The times fit a period of 30 days: after 27 days 20.5 hours, 2 days 3.5 hours are left,
    // shown as "2D 3H". Another 46 hours leave 5.5, shown as "5H", and 5 more leave half an hour,
    // which has no full hour to show and reads "Enable".
    PassTime(27 * 24h + 20h + 30min);
    EXPECT_EQ(Player().GetSubTime(*item), "2D 3H");
    PassTime(46h);
    EXPECT_EQ(Player().GetSubTime(*item), "5H");
    PassTime(5h);
    EXPECT_EQ(Player().GetSubTime(*item), "Enable");
    // Half an hour was still left, so it is the store's missing report after the restart that ends
    // the subscription, not its time.
    Restart();
    EXPECT_FALSE(Player().CheckSub(101));
    EXPECT_EQ(Player().GetSubTime(*Player().GetSubItem(101)), std::nullopt);
}

TEST_F(ShopPurchaseTest, AFeatureTryOutLastsItsOwnLengthAndNotAcrossAClockSetBack) {
    SetRemote("try_card_record_time_sp", "600");
    Player().OnTryRecord(101, TryFormType::SP_TryRecordCard);
    Player().OnTryRecord(102, TryFormType::CY_TryRecordCard);
    // Long enough to outlast the SP try-out, whose length was set above, but not the CY one, which
    // keeps its default.
    PassTime(29min);
    EXPECT_FALSE(Player().CheckSub(101));
    EXPECT_FALSE(Player().GetSubItem(101)->IsTry());
    EXPECT_TRUE(Player().CheckSub(102));

    // Moving the end 7,200,000 ms, or two hours, further off looks the same as a clock set back by
    // two hours. More time left than a try-out can have makes it invalid.
    Player().GetSubItem(102)->SetEndTime(Player().GetSubItem(102)->EndTime() + 2 * 3'600'000);
    EXPECT_FALSE(Player().CheckSub(102));
}

TEST_F(ShopPurchaseTest, ASkinTryOutIsOfASkinNotOwnedAndEndsWithEquipping) {
    // Owning all the other candidates leaves 402 as the one possible result, which makes the
    // random pick predictable.
    for (int id = 302; id <= 308; ++id) Player().HaveObtaineds.push_back(id);
    for (int id = 403; id <= 408; ++id) Player().HaveObtaineds.push_back(id);
    TrySkinDataManager& tryOut = TrySkinDataManager::Instance();
    EXPECT_EQ(tryOut.GetRandomShopInfo()->Id(), 402);
    tryOut.SetBgId(402);
    EXPECT_FALSE(tryOut.CanShowPopupWindow());
    EXPECT_THAT(TakeKeys(), IsEmpty());

    Player().UseShopItem(402);
    EXPECT_TRUE(tryOut.CanShowPopupWindow());
    // With nothing left to try the pick is null, even though CanShowPopupWindow says yes, so a
    // caller has to check it.
    EXPECT_EQ(tryOut.GetRandomShopInfo(), nullptr);
}

TEST_F(ShopPurchaseTest, ASkinTryOutOutlastsARestartAndItsCountADay) {
    TrySkinDataManager::Instance().SetCardId(303);
    TrySkinDataManager::Instance().AddTryCount();
    Restart();
    // The instance is fetched again because the restart has replaced the services.
    TrySkinDataManager& tryOut = TrySkinDataManager::Instance();
    EXPECT_EQ(tryOut.UserData.TryCount, 1);
    tryOut.SetBgId(0);
    tryOut.SetCardId(0);
    // The background was already 0, so two resets give one pair of keys.
    EXPECT_THAT(TakeKeys(), ElementsAre("Shop_UseItem 3", "Shop_Update"));
    PassTime(24h);
    // Called for its effect: on a new day it clears the count and stores the record.
    tryOut.CanShowPopupWindow();
    EXPECT_THAT(Settings().GetString("TrySkinDataKey"), HasSubstr(R"({"TryCount":0,"BgId":0,"CardId":0,)"));
}

}  // namespace
}  // namespace KF::Main
