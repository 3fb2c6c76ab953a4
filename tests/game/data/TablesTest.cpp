/*
 * Checks the shipped data tables: that their text and binary forms hold the same rows, that names
 * in them lead to existing texts, sprites and forms, and that rows of different tables fit
 * together. Loading takes a few frames, so tests that load tables step the engine before reading
 * them. The agreement test visits the columns of both forms with a reader that turns cells into
 * text, which lets one comparison serve the various row types. Other tests cover refused table
 * names and the raw text cache.
 */
#include <set>

#include <fmt/ranges.h>

#include "app/localization/LocalizationComponent.h"
#include "app/table/DataTableComponent.h"
#include "engine/core/TypeName.h"
#include "engine/io/Files.h"
#include "engine/io/TextAsset.h"
#include "engine/render/Sprite.h"
#include "framework/core/files/AssetUtility.h"
#include "game/data/DataTableExtension.h"
#include "game/data/DataTableManager.h"
#include "game/data/KFDataTableNameList.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFAdInfo.h"
#include "game/data/rows/KFBotNameInfo.h"
#include "game/data/rows/KFCardInfo.h"
#include "game/data/rows/KFEntityInfo.h"
#include "game/data/rows/KFLevelInfo.h"
#include "game/data/rows/KFMissionInfo.h"
#include "game/data/rows/KFRealPersonInfo.h"
#include "game/data/rows/KFRecordInfo.h"
#include "game/data/rows/KFRoomInfo.h"
#include "game/data/rows/KFRouletteInfo.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/data/rows/KFSoundInfo.h"
#include "game/data/rows/KFStatisticsInfo.h"
#include "game/data/rows/KFUIFormInfo.h"
#include "game/shell/UIFormId.h"
#include "tests/game/services/ServicesTest.h"

namespace KF::Main {
namespace {

using TablesTest = Testing::ServicesTest;

// `name` is the row class without its KF prefix, optionally followed by an underscore and a table
// name; "RoomInfo_Text" is fetched as GetDataTable<KFRoomInfo>("Text"). `file` picks the asset
// separately, so a name can be tested against a file that does exist.
void LoadTable(const std::string& name, std::string_view file, KFLoadType form = KFLoadType::Text) {
    DataTableExtension::LoadDataTable(*GameEntryBase::DataTable, name, AssetUtility::GetDataTableAsset(file, form), {});
}

/// Notes every cell that a row hands it, as text, and changes none.
class CellTexts : public RowReader {
public:
    // One entry per visited column, in the order in which the row visits them.
    std::vector<std::string> cells;

private:
    void Read(int& value) override { cells.push_back(fmt::format("{}", value)); }
    // fmt writes the shortest text that reads back as the same float, so even a small difference
    // between the two forms stays visible.
    void Read(float& value) override { cells.push_back(fmt::format("{}", value)); }
    void Read(bool& value) override { cells.push_back(fmt::format("{}", value)); }
    void Read(std::string& value) override { cells.push_back(value); }
    void Read(std::vector<int>& values) override { cells.push_back(fmt::format("{}", fmt::join(values, ","))); }
};

/// Row by row, in the order of the file.
template <class Row>
std::vector<std::vector<std::string>> CellsOf(std::span<const Row* const> rows) {
    std::vector<std::vector<std::string>> table;
    for (const Row* row : rows) {
        // A new reader for each row, since its cells are moved out below.
        CellTexts texts;
        // Only looks: the visit hands each column over and takes it back unchanged.
        const_cast<Row*>(row)->VisitColumns(texts);
        table.push_back(std::move(texts.cells));
    }
    return table;
}

template <class... Rows>
void ExpectTextTablesAgreeWithTheBinaryOnes() {
    // A table added to the name list without a row type here stops the build instead of going
    // unchecked.
    static_assert(sizeof...(Rows) == KFDataTableNameList::DataTableNames.size());
    const auto expectAgree = []<class Row>(std::type_identity<Row>) {
        const auto* text = GameEntryBase::DataTable->GetDataTable<Row>("Text");
        const auto* binary = GameEntryBase::DataTable->GetDataTable<Row>("Bytes");
        // A failed ASSERT leaves just this lambda, so the fold below goes on to the remaining
        // tables.
        ASSERT_TRUE(text && binary) << Engine::TypeName(typeid(Row));
        const auto cells = CellsOf<Row>(text->GetAllDataRows());
        // Two empty tables would agree without proving anything.
        EXPECT_FALSE(cells.empty()) << Engine::TypeName(typeid(Row));
        EXPECT_EQ(cells, CellsOf<Row>(binary->GetAllDataRows())) << Engine::TypeName(typeid(Row));
    };
    (expectAgree(std::type_identity<Rows>()), ...);
}

TEST_F(TablesTest, EveryTextFormLoadsAndAgreesWithTheBinaryOne) {
    // The suffixes let both forms of a table stay loaded side by side under one row class.
    for (const std::string_view name : KFDataTableNameList::DataTableNames) {
        LoadTable(std::string(name) + "_Text", name);
        LoadTable(std::string(name) + "_Bytes", name, KFLoadType::Bytes);
    }
    Step(3);
    ExpectTextTablesAgreeWithTheBinaryOnes<KFAdInfo, KFBotNameInfo, KFCardInfo, KFEntityInfo, KFLevelInfo,
                                           KFMissionInfo, KFRealPersonInfo, KFRecordInfo, KFRoomInfo, KFRouletteInfo,
                                           KFShopInfo, KFSoundInfo, KFStatisticsInfo, KFUIFormInfo>();
}

TEST_F(TablesTest, RefusesBadNames) {
    const int tableCount = GameEntryBase::DataTable->Count();
    // One underscore separates class and table name, so a second one makes the name invalid.
    // "Nothing" has a valid shape but leads to a class that does not exist. Both are refused at
    // once, without a step, and neither may leave a table behind.
    LoadTable("RoomInfo_A_B", "RoomInfo");
    ExpectLogged("Data table name is invalid.");
    LoadTable("Nothing", "RoomInfo");
    ExpectLogged("class name 'KF.Main.KFNothing'");
    EXPECT_EQ(GameEntryBase::DataTable->Count(), tableCount);
}

TEST_F(TablesTest, TheRawCacheWatchesUntilEveryTableHasArrived) {
    DataTableManager& cache = DataTableManager::Instance();
    cache.InitDataTable("RoomInfo|Missing");
    Wait(0.3);
    ExpectLogged("Missing.txt");
    // The absent file never arrives, so the watch goes on. The next call names two files that
    // exist and must replace the old list, or the timer could not stop.
    EXPECT_TRUE(cache.timer.IsRunning());
    cache.InitDataTable("RoomInfo|AdInfo");
    Wait(0.3);
    EXPECT_FALSE(cache.timer.IsRunning());
    EXPECT_THAT(cache.m_DataTables.at("AdInfo")->Content(), ::testing::HasSubstr("b_201"));
}

TEST_F(TablesTest, EveryTextAndSpriteThatARowNamesExists) {
    // Rows hold keys and sprite names as plain strings, so a misspelt one loads without complaint
    // and is found by looking it up here.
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
        // Holds in both directions: a daily mission needs a counter that resets daily, and any
        // other mission one that does not.
        EXPECT_EQ(record.ResetMode() == KFRecordInfo::kResetDaily, mission->TaskType() == MissionTaskType::kDaily);
        // Types and amounts are parallel lists, paired by position.
        EXPECT_EQ(mission->RewardType().size(), mission->RewardNum().size());
        covered.emplace(mission->TaskType(), record.RecordType());
    }
    // The set ignores repeats, so this asks for 22 different pairs of task type and record type.
    EXPECT_EQ(covered.size(), 2 * 11);
}

// A refused opening is silent, so a wrong row here would hang a game or drop a reward without a word.
TEST_F(TablesTest, NoFormThatTheGameWaitsForCanBeRefusedOrPaused) {
    using enum UIFormId;
    LoadTable("UIFormInfo_Text", "UIFormInfo");
    Step(3);
    const auto& forms = *GameEntryBase::DataTable->GetDataTable<KFUIFormInfo>("Text");
    // Adding or removing a form means changing this number too.
    EXPECT_EQ(forms.Count(), 42);
    // The two forms that may sit in the group "Third"; a form in that group can be refused, so the
    // game must not wait for it.
    const std::set mayBeDropped = {SkinTryFreeForm, RateForm};
    for (const KFUIFormInfo* form : forms.GetAllDataRows()) {
        const auto id = static_cast<UIFormId>(form->Id());
        SCOPED_TRACE(NameOf(id));
        EXPECT_EQ(form->AssetName(), NameOf(id));
        EXPECT_TRUE(Engine::Files::Exists(AssetUtility::GetUIFormAsset(form->AssetName(), form->ModuleName(), "UI")));
        // Read as an implication: a form in "Third" must be one of those two. Likewise, the next
        // check requires RewardForm and AssetEffectForm to allow several instances.
        EXPECT_TRUE(form->UIGroupName() != "Third" || mayBeDropped.contains(id));
        EXPECT_TRUE(form->AllowMultiInstance() || (id != RewardForm && id != AssetEffectForm));
        EXPECT_FALSE(form->PauseCoveredUIForm());
    }
}

TEST_F(TablesTest, TwoLocalGamesAlwaysReachTheFirstLevel) {
    // Ties two tables together: lowering the room's BaseExp or raising the level's Exp can break
    // it. With an Exp of 100, BaseExp must be at least 50.
    EXPECT_GE(2 * RowOf<KFRoomInfo>(0).BaseExp(), RowOf<KFLevelInfo>(0).Exp());
}

}  // namespace
}  // namespace KF::Main
