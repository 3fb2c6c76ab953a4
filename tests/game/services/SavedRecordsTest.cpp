/*
 * Guards the stored JSON of five records: its form, when it is written and how it is read back
 * when damaged. Tests plant text in Settings() and start a service by first use, or change a
 * record and call Crash(), after which only what had been written is left. Damage is handled at
 * two levels: a text that is no record at all is kept under a key ending in .Unreadable and a new
 * record takes its place, while a damaged member is mended alone and the former text goes under
 * .Damaged.
 */
#include <functional>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/fields/Json.h"
#include "engine/time/Time.h"
#include "framework/core/text/KFString.h"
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
    // Looking up a subscription creates its entry, which puts one element into the list whose form
    // is checked below.
    Player().GetSubItem(102);
    Player().Save();
    const Engine::Json record = Engine::ParseJson(Settings().GetString("UserData"));
    std::string keys;
    for (const auto& member : record.items()) keys += member.key() + " ";
    // Both spelling and order of the names are compared. Renaming a member, even one spelled
    // oddly, would lose the values that players have stored under the old name.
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
        // Starting both services and waiting first gets the writes of a start out of the way, so
        // the second wait covers just the change. No Save() is called: the record has to be stored
        // by itself within that second.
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
        // Saving has to go on while game time stands still, and a change made through the
        // reference from an Edit method must be noticed too.
        Engine::Time::SetScale(0);
        Player().Data.EditIsBuyShopIds().push_back(303);
    });
    EXPECT_THAT(Player().Data.IsBuyShopIds(), ElementsAre(303));
}

TEST_F(SavedRecordsTest, SavingOneRecordStoresThoseOfEveryStartedService) {
    // Saving must not start services that have not been used, or it would write records for them.
    Statistics().Save();
    EXPECT_FALSE(PlayerService::HasStarted());
    EXPECT_FALSE(Settings().HasSetting("MissionData"));

    Player().AddGold(5, false, false);
    Missions().SetProgress(MissionRecordType::kFreeGold, 1);
    Statistics().OnEvent(StatId::kBonusClaim);
    // Called on one service, this gathers the changes of all three. No time passes before the
    // crash, so saving by itself can not account for the result.
    Missions().Save();
    Settings().Save();
    Crash();
    EXPECT_EQ(Player().Data.Gold(), 40005);
    EXPECT_EQ(Missions().GetMissionProgress(6), 1);
    EXPECT_EQ(Statistics().GetNum(StatId::kBonusClaim), 1);
}

TEST_F(SavedRecordsTest, AnUnreadableRecordIsKeptAsideAndStartsAfresh) {
    // The first is readable JSON, but has no name that UserData knows, since mlevel differs from
    // mLevel in case; the empty object fares the same. Neither counts as a record.
    const std::pair<std::string, std::string> damaged[] = {{"UserData", R"({"Mission":[],"mlevel":7})"},
                                                           {"MissionData", R"({"Mission":[{"Id":)"},
                                                           {"StatisticsData", "[1]"},
                                                           {"LocalABGroupData", "?"},
                                                           {"TrySkinDataKey", "{}"}};
    for (const auto& [key, text] : damaged) Settings().SetString(key, text);
    EXPECT_EQ(Player().Data.Gold(), 40000);
    EXPECT_EQ(Player().Data.Level(), 0);
    EXPECT_EQ(Player().Data.IconId(), 1);
    EXPECT_EQ(Statistics().GetNum(StatId::kBonusClaim), 0);
    EXPECT_EQ(LocalABGroupManager::Instance().GetABGroup(), 1);
    EXPECT_TRUE(TrySkinDataManager::Instance().CanShowPopupWindow());
    for (const auto& [key, text] : damaged) {
        ExpectLogged("'" + key + "'");
        EXPECT_EQ(Settings().GetText(key + ".Unreadable"), text);
    }
}

TEST_F(SavedRecordsTest, OnlyTheLatestFewUnreadableTextsAreKept) {
    // The newest text takes the plain suffix and the earlier ones move on to 2 and 3, so after
    // five rounds [1] and [2] are gone.
    for (int start = 1; start <= 5; ++start) {
        Settings().SetString("UserData", fmt::format("[{}]", start));
        Player();
        ExpectLogged("'UserData' can not be read");
        Restart();
    }
    EXPECT_EQ(Settings().GetText("UserData.Unreadable"), "[5]");
    EXPECT_EQ(Settings().GetText("UserData.Unreadable2"), "[4]");
    EXPECT_EQ(Settings().GetText("UserData.Unreadable3"), "[3]");
    EXPECT_FALSE(Settings().HasSetting("UserData.Unreadable4"));
}

/// Every member holds a value that a new record does not.
constexpr std::string_view kVeteranUserData =
    R"({"mName":"Ann","mIcon":"head.png","mIconId":3,"mLevel":12,"mExp":20,"mGold":123456,)"
    R"("mLastDailyRefresh":1772424000000,"mTodayGetBonue":1,"mFreeRouletteTime":1772425000000,)"
    R"("mTodayPlayRoulette":2,"mTodayChallengeState":1,"mTodayChallengeRoundNum":3,"mMaxRoomId":2,)"
    R"("mUseCardId":302,"mUseBgId":402,"mNewGamePlayer":true,"mRoundNum":3,"mIsBuyShopIds":[302,402],)"
    R"("mIsShowAdItem":[{"mShopId":304,"mCount":1}],)"
    R"("mSubItemList":[{"mShopId":102,"mEndTime":1772425000000,"mBuyTimes":1,"mTryTimes":2,"mIsTry":true}],)"
    R"("mUsedRealPersonHeads":["a"],"mUsedRealPersonNames":["b"],"mUsedRealPersonDay":1772424000000,)"
    R"("mZedi7Resluts":[7,3],"mIsPlayZedi7":true,"mNoADsInfo":{"mEndTime":1772424100000,)"
    R"("mCDEndTime":1772424200000,"mEffectiveTotalDuration":300000.5,"mGetFreeNoADsTime":5,"mTriggerValue":60},)"
    R"("mFortuneItemArray":[{"mEndTime":1772424100000},{"mEndTime":0},{"mEndTime":0},{"mEndTime":7}],)"
    R"("mFortuneTotalValue":500})";

TEST_F(SavedRecordsTest, EveryMemberOfThePlayersRecordOutlastsARestart) {
    UserData stored = Engine::FromJson<UserData>(kVeteranUserData, Engine::JsonStyle::Mapper);
    Settings().SetObject("UserData", stored);
    Restart();
    // Read directly from the settings, because the player service itself changes members when it
    // starts, mNewGamePlayer for one.
    UserData loaded;
    ASSERT_TRUE(Settings().RestoreObject("UserData", loaded));
    EXPECT_EQ(KFString::ToJson(loaded), kVeteranUserData);
    EXPECT_EQ(loaded.NoADs()->EffectiveTotalDuration(), 300000.5);
    EXPECT_EQ(loaded.SubItemList().at(0)->TryTimes(), 2);
}

TEST_F(SavedRecordsTest, AnOldRecordWithoutAHeadShowsTheFirstOne) {
    Settings().SetString("UserData", R"({"mName":"Ann","mLevel":3,"mGold":900})");
    EXPECT_EQ(Player().Data.IconId(), 1);
    EXPECT_EQ(Player().Data.Gold(), 900);
    EXPECT_EQ(Player().Data.Name(), "Ann");
}

/// A record of each kind with a value in every member that a new record lacks, and the record a new player has.
struct StoredRecordCase {
    std::string key;
    // Must be exactly the text the game would write, member order included, because the test
    // compares it with its own round trip.
    std::string veteran;
    // Stores the text under the key, restores it over a new record and returns the result as JSON;
    // taken receives what RestoreObject() returned.
    std::function<std::string(std::string_view text, bool& taken)> restore;
};

// Hides the record type behind a std::function, so that five unrelated types fit in one vector.
// The lambda holds copies of key and fresh since it outlives this call.
template <class Record>
StoredRecordCase RecordCase(std::string key, std::string veteran, Record fresh) {
    auto restore = [key, fresh](std::string_view text, bool& taken) {
        App::SettingComponent& settings = *GameEntry::Setting;
        settings.SetString(key, text);
        // A new copy each time, so members that the text does not supply show a new player's
        // values and nothing of an earlier round.
        Record record = fresh;
        taken = settings.RestoreObject(key, record);
        return KFString::ToJson(record);
    };
    return {key, std::move(veteran), restore};
}

std::vector<StoredRecordCase> EveryStoredRecord() {
    // A damaged mIconId or mGold is expected to come back as the 1 and 40000 set here.
    UserData newPlayer;
    newPlayer.SetIconId(1);
    newPlayer.SetGold(40000);
    return {RecordCase("UserData", std::string(kVeteranUserData), newPlayer),
            RecordCase("MissionData",
                       R"({"Mission":[{"Id":201,"State":2},{"Id":202,"State":1}],"Record":[{"Id":1,"Progress":3}],)"
                       R"("DailyRefreshTime":5})",
                       MissionData{}),
            RecordCase("StatisticsData",
                       R"({"GameEndTimes":4,"NewPlayerTime":1772224000000,"FirstTime":[2],)"
                       R"("SumTimes":[{"Key":1,"Value":3}],"StayDays":1,"ABGroup":2,"ABVersion":2,)"
                       R"("TodayPlayTimes":1,"CanOpenRecordBuy":true})",
                       StatisticsData{}),
            RecordCase("LocalABGroupData",
                       R"({"ABGroupTime":1772224000000,"ABGroup":1,"TestABSkinGroup":3,"TestABHomeGroup":1,)"
                       R"("StatSaveTime":9,"LoginTime":1772224000000})",
                       LocalABData{}),
            RecordCase("TrySkinDataKey", R"({"TryCount":1,"BgId":403,"CardId":303,"DayTime":1772424000000})",
                       TrySkinUserData{})};
}

/// What a save from another version, a hand edit or a crash elsewhere may leave in place of one member.
const std::vector<std::pair<std::string, std::optional<std::string>>> kDamages{
    {"gone", std::nullopt},       {"null", "null"},
    {"a text", R"("much")"},      {"a list", R"([1,"x",{}])"},
    {"an object", R"({"a":[]})"}, {"too large", "3000000000"},
    {"far too large", "3e12"},    {"below zero", "-7"}};

TEST_F(SavedRecordsTest, OneDamagedMemberCostsThatMemberAndNothingElse) {
    for (const StoredRecordCase& record : EveryStoredRecord()) {
        bool taken = false;
        const Engine::Json veteran = Engine::ParseJson(record.restore(record.veteran, taken));
        ASSERT_TRUE(taken);
        ASSERT_EQ(veteran.dump(), record.veteran) << "the veteran record is as it would be written";
        // A list is no record, so this returns the untouched fresh values, which later tell what a
        // lost member falls back to.
        const Engine::Json fresh = Engine::ParseJson(record.restore("[]", taken));
        ExpectLogged("'" + record.key + "' can not be read");

        for (const auto& member : veteran.items()) {
            for (const auto& [damage, value] : kDamages) {
                const std::string where = fmt::format("{} with {} {}", record.key, damage, member.key());
                Engine::Json damaged = veteran;
                if (value) {
                    damaged[member.key()] = Engine::ParseJson(*value);
                } else {
                    damaged.erase(member.key());
                }
                // Without this a copy left by the previous round would pass for one made now.
                Settings().RemoveSetting(record.key + ".Damaged");

                const Engine::Json mended = Engine::ParseJson(record.restore(damaged.dump(), taken));
                ASSERT_TRUE(taken) << where;
                for (const auto& other : veteran.items()) {
                    if (other.key() == member.key()) continue;
                    EXPECT_EQ(mended[other.key()], other.value()) << where;
                }
                const Engine::Json& now = mended[member.key()];
                // The JSON types tell signed, unsigned and floating numbers apart, so -7 or 3e12
                // in place of 5 is not the same type. Hence isNumber, which is looked at first
                // below.
                const bool isSameKind = value && damaged[member.key()].type() == member.value().type();
                const bool isNumber = value && damaged[member.key()].is_number() && member.value().is_number();
                // An absent or null member takes the new value quietly, and no copy is kept.
                if (!value || damage == "null") {
                    EXPECT_EQ(now, fresh[member.key()]) << where;
                    EXPECT_FALSE(Settings().HasSetting(record.key + ".Damaged")) << where;
                } else if (isNumber) {
                    // A number of the wrong size is converted rather than dropped: 3e12 is read as
                    // floating point but has to be written back as an integer.
                    EXPECT_TRUE(now.is_number_integer()) << where;
                } else if (!isSameKind) {
                    // The copy holds the whole damaged text and not just the member. A list given
                    // for a list, or a text for a text, reaches none of these branches.
                    EXPECT_EQ(now, fresh[member.key()]) << where;
                    EXPECT_EQ(Settings().GetText(record.key + ".Damaged"), damaged.dump()) << where;
                }
                // What is stored in its place reads as it is.
                Settings().RemoveSetting(record.key + ".Damaged");
                // A second copy would mean that the same mending repeats at every start.
                record.restore(Settings().GetString(record.key), taken);
                EXPECT_FALSE(Settings().HasSetting(record.key + ".Damaged")) << where;
            }
        }
        ExpectLogged("The damaged members of the stored record '" + record.key + "' are mended");
    }
}

TEST_F(SavedRecordsTest, ANumberBeyondItsMemberIsPulledToTheNearestItHolds) {
    // Gold is wider than int and holds 3e12 unchanged; the level and the list elements stop at
    // 2147483647, and 1e19 stops at the largest int64_t. The text and the null drop out of the
    // list, and -7 is no bool.
    Settings().SetString("UserData", R"({"mLevel":3000000000,"mGold":3e12,"mExp":-3e12,"mUsedRealPersonDay":1e19,)"
                                     R"("mIsBuyShopIds":[302,3e12,"x",null,402],"mIsPlayZedi7":-7})");
    UserData record;
    ASSERT_TRUE(Settings().RestoreObject("UserData", record));
    EXPECT_EQ(record.Level(), std::numeric_limits<int>::max());
    EXPECT_EQ(record.Gold(), 3'000'000'000'000);
    EXPECT_EQ(record.Exp(), -1'000'000'000);  // no play reaches more, so nothing added to it overflows
    EXPECT_EQ(record.UsedRealPersonDay(), std::numeric_limits<int64_t>::max());
    EXPECT_THAT(record.IsBuyShopIds(), ElementsAre(302, std::numeric_limits<int>::max(), 402));
    EXPECT_FALSE(record.IsPlayZedi7());
    ExpectLogged("mLevel: 3000000000 is beyond what the field holds, so it is 2147483647");
}

TEST_F(SavedRecordsTest, AMendedRecordIsStoredSoThatTheNextStartTakesItQuietly) {
    Settings().SetString("UserData", R"({"mName":"Ann","mIconId":3,"mLevel":12,"mGold":"lots","mIsBuyShopIds":{}})");
    EXPECT_EQ(Player().Data.Gold(), 40000);
    EXPECT_EQ(Player().Data.Level(), 12);
    ExpectLogged("mGold: a whole number was expected; mIsBuyShopIds: a list was expected");
    // Gives the mended record time to be written, so that the second start reads it in place of
    // the damaged text.
    Wait(1);
    Crash();
    EXPECT_EQ(Player().Data.Gold(), 40000);
    EXPECT_EQ(Player().Data.IconId(), 3);
    EXPECT_EQ(Player().Data.Name(), "Ann");
}

TEST_F(SavedRecordsTest, OddValuesAndRowsThatAreGoneCostNothingElse) {
    // 999 has no row and 301 is not a background, so both skins return to the free ones. The array
    // of one fortune item is filled up to four.
    Settings().SetString("UserData", R"({"mGold":5,"mUseCardId":999,"mUseBgId":301,"mSubItemList":[null],
        "mLastDailyRefresh":9000000000000000000,"mFortuneItemArray":[{"mEndTime":1}],"mZedi7Resluts":null})");
    // Mission 999 is ignored. 205 is listed twice as collected but its bonus counts once, 100 and
    // not 200.
    Settings().SetString("MissionData", R"({"Mission":[{"Id":999,"State":1},null,{"Id":205,"State":2},
        {"Id":205,"State":2}],"Record":[{"Id":999,"Progress":3}]})");
    // The card is dropped for want of a row, while the background beside it stays.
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
    // Each visit calls OnStat(), and the first, after no absence, comes before there is any gap to
    // measure. 47 hours are too few, and one second past 48 is enough.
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
