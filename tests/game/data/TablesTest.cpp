#include <set>

#include "app/localization/LocalizationComponent.h"
#include "app/table/DataTableComponent.h"
#include "engine/io/Files.h"
#include "engine/io/TextAsset.h"
#include "engine/render/Sprite.h"
#include "framework/core/files/AssetUtility.h"
#include "game/data/DataTableExtension.h"
#include "game/data/DataTableManager.h"
#include "game/data/KFDataTableNameList.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFLevelInfo.h"
#include "game/data/rows/KFMissionInfo.h"
#include "game/data/rows/KFRecordInfo.h"
#include "game/data/rows/KFRoomInfo.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/data/rows/KFUIFormInfo.h"
#include "game/shell/UIFormId.h"
#include "tests/game/services/ServicesTest.h"

namespace KF::Main {
namespace {

using TablesTest = Testing::ServicesTest;

void LoadTextTable(const std::string& name, std::string_view file) {
    DataTableExtension::LoadDataTable(*GameEntryBase::DataTable, name,
                                      AssetUtility::GetDataTableAsset(file, KFLoadType::Text), {});
}

TEST_F(TablesTest, EveryTextFormLoadsAndAgreesWithTheBinaryOne) {
    for (const std::string_view name : KFDataTableNameList::DataTableNames) {
        LoadTextTable(std::string(name) + "_Text", name);
    }
    Step(3);
    const auto& rooms = *GameEntryBase::DataTable->GetDataTable<KFRoomInfo>("Text");
    ASSERT_EQ(rooms.Count(), AllRows<KFRoomInfo>().size());
    for (const KFRoomInfo* room : rooms.GetAllDataRows()) {
        EXPECT_EQ(room->Exp2(), RowOf<KFRoomInfo>(room->Id()).Exp2());
        EXPECT_EQ(room->FlagColor(), RowOf<KFRoomInfo>(room->Id()).FlagColor());
    }
}

TEST_F(TablesTest, RefusesBadNames) {
    const int tableCount = GameEntryBase::DataTable->Count();
    LoadTextTable("RoomInfo_A_B", "RoomInfo");
    ExpectLogged("Data table name is invalid.");
    LoadTextTable("Nothing", "RoomInfo");
    ExpectLogged("class name 'KF.Main.KFNothing'");
    EXPECT_EQ(GameEntryBase::DataTable->Count(), tableCount);
}

TEST_F(TablesTest, TheRawCacheWatchesUntilEveryTableHasArrived) {
    DataTableManager& cache = DataTableManager::Instance();
    cache.InitDataTable("RoomInfo|Missing");
    Wait(0.3);
    ExpectLogged("Missing.txt");
    EXPECT_TRUE(cache.timer.IsRunning());
    cache.InitDataTable("RoomInfo|AdInfo");
    Wait(0.3);
    EXPECT_FALSE(cache.timer.IsRunning());
    EXPECT_THAT(cache.m_DataTables.at("AdInfo")->Content(), ::testing::HasSubstr("b_201"));
}

TEST_F(TablesTest, EveryTextAndSpriteThatARowNamesExists) {
    const auto expectText = [](const std::string& key) {
        EXPECT_TRUE(GameEntryBase::Localization->HasRawString(key)) << key;
    };
    for (const KFShopInfo* item : AllRows<KFShopInfo>()) {
        expectText(item->Name());
        EXPECT_TRUE(Engine::Sprite::Find(item->Texture()));
    }
    for (const KFRoomInfo* room : AllRows<KFRoomInfo>()) {
        expectText(room->RoomName());
        EXPECT_TRUE(Engine::Sprite::Find("GamePrepare/" + room->BgColor()));
        EXPECT_TRUE(Engine::Sprite::Find("GamePrepare/" + room->FlagColor()));
    }
    for (const KFMissionInfo* mission : AllRows<KFMissionInfo>()) {
        expectText(mission->Title());
        expectText(mission->Des());
    }
}

TEST_F(TablesTest, MissionsWatchCountersOfTheirOwnKind) {
    std::set<std::pair<int, int>> covered;
    for (const KFMissionInfo* mission : AllRows<KFMissionInfo>()) {
        const auto& record = RowOf<KFRecordInfo>(mission->RecordId());
        EXPECT_EQ(record.ResetMode() == KFRecordInfo::kResetDaily, mission->TaskType() == MissionTaskType::kDaily);
        EXPECT_EQ(mission->RewardType().size(), mission->RewardNum().size());
        covered.emplace(mission->TaskType(), record.RecordType());
    }
    EXPECT_EQ(covered.size(), 2 * 11);
}

// A refused opening is silent, so a wrong row here would hang a game or drop a reward without a word.
TEST_F(TablesTest, NoFormThatTheGameWaitsForCanBeRefusedOrPaused) {
    using enum UIFormId;
    LoadTextTable("UIFormInfo_Text", "UIFormInfo");
    Step(3);
    const auto& forms = *GameEntryBase::DataTable->GetDataTable<KFUIFormInfo>("Text");
    EXPECT_EQ(forms.Count(), 42);
    const std::set mayBeDropped = {SkinTryFreeForm, RateForm};
    for (const KFUIFormInfo* form : forms.GetAllDataRows()) {
        const auto id = static_cast<UIFormId>(form->Id());
        SCOPED_TRACE(NameOf(id));
        EXPECT_EQ(form->AssetName(), NameOf(id));
        EXPECT_TRUE(Engine::Files::Exists(AssetUtility::GetUIFormAsset(form->AssetName(), form->ModuleName(), "UI")));
        EXPECT_TRUE(form->UIGroupName() != "Third" || mayBeDropped.contains(id));
        EXPECT_TRUE(form->AllowMultiInstance() || (id != RewardForm && id != AssetEffectForm));
        EXPECT_FALSE(form->PauseCoveredUIForm());
    }
}

TEST_F(TablesTest, TwoLocalGamesAlwaysReachTheFirstLevel) {
    EXPECT_GE(2 * RowOf<KFRoomInfo>(0).BaseExp(), RowOf<KFLevelInfo>(0).Exp());
}

}  // namespace
}  // namespace KF::Main
