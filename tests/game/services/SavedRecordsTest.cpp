#include <nlohmann/json.hpp>

#include "engine/time/Time.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/StatId.h"
#include "game/services/player/TrySkinDataManager.h"
#include "tests/game/services/ServicesTest.h"

namespace KF::Main {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

using SavedRecordsTest = Testing::ServicesTest;

TEST_F(SavedRecordsTest, ThePlayersRecordKeepsItsStoredForm) {
    Player().GetSubItem(102);
    Player().Save();
    const Engine::Json record = Engine::ParseJson(Settings().GetString("UserData"));
    std::string keys;
    for (const auto& member : record.items()) keys += member.key() + " ";
    EXPECT_EQ(keys,
              "mName mIcon mIconId mLevel mExp mGold mLastDailyRefresh mTodayGetBonue mFreeRouletteTime "
              "mTodayPlayRoulette mTodayChallengeState mTodayChallengeRoundNum mMaxRoomId mUseCardId mUseBgId "
              "mNewGamePlayer mRoundNum mIsBuyShopIds mIsShowAdItem mSubItemList mUsedRealPersonHeads "
              "mUsedRealPersonNames mUsedRealPersonDay mZedi7Resluts mIsPlayZedi7 mNoADsInfo mFortuneItemArray "
              "mFortuneTotalValue ");
    EXPECT_EQ(record["mSubItemList"].dump(),
              R"([{"mShopId":102,"mEndTime":0,"mBuyTimes":0,"mTryTimes":0,"mIsTry":false}])");
    EXPECT_EQ(record["mNoADsInfo"].size(), 5);
}

TEST_F(SavedRecordsTest, EachKindOfChangeSurvivesACrashASecondLater) {
    const auto crashAfter = [&](auto change) {
        Player();
        Missions();
        Wait(1);
        change();
        Wait(1);
        Crash();
    };
    crashAfter([&] { Player().AddGold(7, false, false); });
    EXPECT_EQ(Player().Data.Gold(), 40007);
    crashAfter([&] { Missions().SetProgress(MissionRecordType::kGameEnd, 5); });
    EXPECT_EQ(Missions().GetMissionState(201), MissionState::kComplete);
    crashAfter([&] { Missions().GetMissionPrize(201); });
    EXPECT_EQ(Missions().GetMissionState(201), MissionState::kCollected);
    crashAfter([&] {
        Engine::Time::SetScale(0);
        Player().Data.EditIsBuyShopIds().push_back(303);
    });
    EXPECT_THAT(Player().Data.IsBuyShopIds(), ElementsAre(303));
}

TEST_F(SavedRecordsTest, SavingOneRecordStoresThoseOfEveryStartedService) {
    Statistics().Save();
    EXPECT_FALSE(PlayerService::HasStarted());
    EXPECT_FALSE(Settings().HasSetting("MissionData"));

    Player().AddGold(5, false, false);
    Missions().SetProgress(MissionRecordType::kFreeGold, 1);
    Statistics().OnEvent(StatId::kBonusClaim);
    Missions().Save();
    Settings().Save();
    Crash();
    EXPECT_EQ(Player().Data.Gold(), 40005);
    EXPECT_EQ(Missions().GetMissionProgress(6), 1);
    EXPECT_EQ(Statistics().GetNum(StatId::kBonusClaim), 1);
}

TEST_F(SavedRecordsTest, AnUnreadableRecordIsKeptAsideAndStartsAfresh) {
    const std::pair<std::string, std::string> damaged[] = {{"UserData", R"({"mLevel":7,"mGold":"much"})"},
                                                           {"MissionData", R"({"Mission":[{"Id":)"},
                                                           {"StatisticsData", "[1]"},
                                                           {"LocalABGroupData", "?"},
                                                           {"TrySkinDataKey", ""}};
    for (const auto& [key, text] : damaged) Settings().SetString(key, text);
    EXPECT_EQ(Player().Data.Gold(), 40000);
    EXPECT_EQ(Player().Data.Level(), 0);
    EXPECT_EQ(Statistics().GetNum(StatId::kBonusClaim), 0);
    EXPECT_EQ(LocalABGroupManager::Instance().GetABGroup(), 1);
    EXPECT_TRUE(TrySkinDataManager::Instance().CanShowPopupWindow());
    for (const auto& [key, text] : damaged) {
        ExpectLogged("'" + key + "'");
        EXPECT_EQ(Settings().GetText(key + ".Unreadable"), text);
    }
}

TEST_F(SavedRecordsTest, OddValuesAndRowsThatAreGoneCostNothingElse) {
    Settings().SetString("UserData", R"({"mGold":5,"mUseCardId":999,"mUseBgId":301,"mSubItemList":[null],
        "mLastDailyRefresh":9000000000000000000,"mFortuneItemArray":[{"mEndTime":1}],"mZedi7Resluts":null})");
    Settings().SetString("MissionData", R"({"Mission":[{"Id":999,"State":1},null,{"Id":205,"State":2},
        {"Id":205,"State":2}],"Record":[{"Id":999,"Progress":3}]})");
    Settings().SetString("TrySkinDataKey", R"({"CardId":999,"BgId":402})");
    EXPECT_EQ(Player().Data.Gold(), 5);
    EXPECT_EQ(Player().Data.UseCardId(), 301);
    EXPECT_EQ(Player().Data.UseBgId(), 401);
    EXPECT_FALSE(Player().CheckSub(101));
    EXPECT_EQ(Player().GetFortuneItemArray().size(), 4);
    EXPECT_EQ(Missions().CheckCanGet(), 0);
    EXPECT_EQ(Missions().GetBonus(10), 100);
    EXPECT_EQ(TrySkinDataManager::Instance().GetCardId(), 0);
    EXPECT_EQ(TrySkinDataManager::Instance().GetBgId(), 402);
}

TEST_F(SavedRecordsTest, OnlyTwoFullDaysAwayMakeAReturningPlayer) {
    const auto visitAfter = [&](std::chrono::seconds absence) {
        PassTime(absence);
        Restart();
        LocalABGroupManager::Instance().OnStat();
        return LocalABGroupManager::Instance().IsLastDayGetGoodCard;
    };
    EXPECT_FALSE(visitAfter(0h));
    EXPECT_FALSE(visitAfter(47h));
    EXPECT_TRUE(visitAfter(48h + 1s));
}

}  // namespace
}  // namespace KF::Main
