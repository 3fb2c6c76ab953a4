/*
 * Feeds what the game keeps between runs, the preferences and the records in them, and the remote
 * configuration that it starts with. FeedPreferences and FeedRecords build a bare Runtime twice on
 * one data folder, so that the second run shows what the first one really saved. The other two
 * restart the full game in the sandbox and go through its screens. Three of the four call
 * ChangeTheRecord, which makes the services work on the values they have loaded, since a bad value
 * may do harm only when it is used.
 */
#include <algorithm>
#include <map>
#include <numeric>

#include <nlohmann/json.hpp>

#include "app/core/Managers.h"
#include "app/event/EventComponent.h"
#include "app/localization/LocalizationComponent.h"
#include "app/setting/SettingComponent.h"
#include "desktop/Machine.h"
#include "desktop/shell/DesktopShell.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/SafeFile.h"
#include "engine/layout/Layout.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/files/AssetUtility.h"
#include "framework/core/text/KFString.h"
#include "framework/platform/AnalyticsBase.h"
#include "game/data/DataTableExtension.h"
#include "game/data/KFDataTableNameList.h"
#include "game/data/ShopId.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFShopInfo.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/SavedRecords.h"
#include "game/services/StatisticsService.h"
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "game/services/player/TrySkinDataManager.h"
#include "game/shell/GameEntry.h"
#include "tools/drive/Inspector.h"
#include "tools/fuzz/Sandbox.h"
#include "tools/fuzz/targets/Targets.h"

namespace Fuzz {
namespace {

using namespace Engine;
using namespace KF::Main;
using App::SettingComponent;

constexpr int kTourTaps = 12;

/// What the services need. Without the screens a start is many times quicker.
constexpr std::string_view kServicesScene = R"(<Node name="Builtin">
  <BaseComponent/> <KFConfigComponent name="KFConfig"/> <PlatformComponent name="Platform"/>
  <SettingComponent name="Setting" helper="PreferencesSettingHelper"/>
  <ResourceComponent name="Resource"/> <EventComponent name="Event"/> <DataTableComponent name="DataTable"/>
  <LocalizationComponent name="Localization"/>
</Node>)";

// Two runs on the same folder share the stored data and nothing else from here: each gets a new
// shell and a new clock, which starts at the same default time.
Environment BareEnvironment(const TempFolder& data) {
    return {.clock = std::make_shared<ManualClock>(Desktop::Options().now),
            .packageRoot = Desktop::Machine::PackageRoot(),
            .dataRoot = data.Path(),
            .java = std::make_shared<Desktop::DesktopShell>()};
}

// Does by hand the wiring that the services rely on: it sets the GameEntry pointers and then fills
// the tables. It has to run once in each Runtime, after the Runtime is made and before a service
// is used.
void StartServicesScene() {
    const Node& scene = Layout::Parse(kServicesScene)->Instantiate();
    GameEntry::KFConfig = App::Managers::Get<KF::KFConfigComponent>();
    GameEntry::Setting = App::Managers::Get<App::SettingComponent>();
    GameEntry::Event = App::Managers::Get<App::EventComponent>();
    GameEntry::DataTable = App::Managers::Get<App::DataTableComponent>();
    GameEntry::Localization = App::Managers::Get<App::LocalizationComponent>();
    GameEntry::Platform = scene.At<PlatformComponent>("Platform");
    KF::GameEntryBase::Platform = GameEntry::Platform;
    GameEntry::Analytics = KF::AnalyticsBase::Create();
    // The pointer is static and would outlast the Runtime, so it is cleared when the run shuts
    // down.
    AtShutdown([] { GameEntry::Analytics.reset(); });
    for (const std::string_view name : KFDataTableNameList::DataTableNames) {
        App::DataTableBase& table = *DataTableExtension::CreateDataTable(*GameEntry::DataTable, name);
        if (name == "UIFormInfo") continue;  // so that no form opens
        const std::string bytes = Files::Read(KF::AssetUtility::GetDataTableAsset(name, KF::KFLoadType::Bytes));
        table.ParseBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    }
}

// Turns lines of a name and a value into the JSON of a preferences file. The line "Coins 12" gives
// the number 12 and "Coins many" gives the text "many". When a name comes twice, the later line
// wins.
std::string PreferencesOf(std::string_view namedLines) {
    Json settings = Json::object();
    for (const auto& [name, value] : NamedLines(namedLines)) {
        const std::optional<int> number = ParseNumber<int>(value);
        settings[name] = number ? Json(*number) : Json(value);
    }
    return DumpJson(settings);
}

/// Whether the text is an object that holds a member of the record stored under that key.
bool HoldsMemberOf(const std::string& key, std::string_view text) {
    // The blank records are written to JSON once and serve for their member names only. A new kind
    // of record needs an entry here, or the check in FeedRecords passes over it.
    static const std::map<std::string, Json, std::less<>> kBlankRecords{
        {"UserData", ParseJson(KF::KFString::ToJson(UserData{}))},
        {"MissionData", ParseJson(KF::KFString::ToJson(MissionData{}))},
        {"StatisticsData", ParseJson(KF::KFString::ToJson(StatisticsData{}))},
        {"LocalABGroupData", ParseJson(KF::KFString::ToJson(LocalABData{}))},
        {"TrySkinDataKey", ParseJson(KF::KFString::ToJson(TrySkinUserData{}))}};
    const auto blank = kBlankRecords.find(key);
    if (blank == kBlankRecords.end()) return false;
    try {
        const Json json = ParseJson(text);
        // One known member is enough, whatever its value. Arrays and plain values are ruled out
        // first, and text that does not parse counts as holding none.
        return json.is_object() && std::ranges::any_of(json.items(), [&](const auto& member) {
                   return blank->second.contains(member.key());
               });
    } catch (const FieldError&) {
        return false;
    }
}

/// What the ends of games and the offers between them do to the record, without the minutes of play.
void ChangeTheRecord() {
    PlayerService& player = PlayerService::Instance();
    // Walks the mission types as consecutive numbers, both ends included.
    for (int type = MissionRecordType::kGameEnd; type <= MissionRecordType::kVideoWatched; ++type) {
        MissionService::Instance().SetProgress(type, 1);
    }
    player.AddGold(500, true, true);
    player.AddExp(50, true, true);
    player.GetCanUseRealPersons();
    player.AddZedi7Result(7);
    player.SetFortuneItem(0, 500, 1);
    player.AddNoADs(false);
    player.OpenNoADsCD();
    player.OnTryRecord(ShopId::kCardRecord, TryFormType::CY_TryRecordCard);
    player.GetSubTime(*player.GetSubItem(ShopId::kCardRecord));
    player.OnBuySub(ShopId::kCardRecord);
    player.GetBonusGold(0);
    for (const KFShopInfo* item : AllRows<KFShopInfo>()) player.AddItemShowAdCount(*item, 1);

    StatisticsService& statistics = StatisticsService::Instance();
    statistics.CheckNewDay();
    statistics.OnPlay();
    statistics.OnGameEnd();
    statistics.ShowInterstitial();
    statistics.ShowReward();
    LocalABGroupManager::Instance().OnStat();
    TrySkinDataManager::Instance().CanShowPopupWindow();
    TrySkinDataManager::Instance().AddTryCount();
}

// The same seed repeats the same choices as long as the screens are the same, so a finding can be
// played again. The targets are listed anew for each tap because the one before may have changed
// the screen.
void TakeTour(Sandbox& sandbox, uint64_t seed) {
    Random random(seed);
    for (int tap = 0; tap < kTourTaps; ++tap) {
        const std::vector<Drive::Inspector::Clickable> targets = Drive::Inspector::Clickables();
        // The modulo below needs at least one target. With none, the turn is spent on the wait,
        // which gives a screen time to appear.
        if (!targets.empty()) {
            const Vec2 point = targets[random.Next() % targets.size()].point;
            sandbox.Do(fmt::format("press {} {}", point.x, point.y));
            sandbox.Do("release");
        }
        sandbox.Do("wait 0.4");
    }
}

}  // namespace

// Splits each line at its first space, so "key a b" gives "key" and "a b". A line without a space
// is dropped, and one that ends in its only space gives an empty value. The order and repeated
// names are kept, and the callers decide what a repetition means.
std::vector<std::pair<std::string, std::string>> NamedLines(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const std::string_view line : Split(text, "\n")) {
        const size_t space = line.find(' ');
        if (space != std::string_view::npos) lines.emplace_back(line.substr(0, space), line.substr(space + 1));
    }
    return lines;
}

// An input ends in one of two ways. Either the file is set aside unchanged and its texts are
// rescued, or it is accepted and each of its values reads the same after a save and a new start.
void FeedPreferences(Sandbox& /*sandbox*/, std::string_view input) {
    const TempFolder data;
    const std::string file = data.Path().string().append(Preferences::kPath);
    WriteWholeFile(file, input);
    // Outlives the first run, to be compared in the second. It stays empty when the file was set
    // aside.
    std::map<std::string, std::string> texts;
    {
        const Runtime first(BareEnvironment(data));
        // The second run looks for this entry, which shows that the file it loads is the one saved
        // here.
        Preferences::SetString("Added", "yes");
        if (const std::string aside = file + std::string(SafeFile::kDamagedSuffix); std::filesystem::exists(aside)) {
            Require(Files::ReadResolved(aside) == input, "a damaged file is kept as it was");
            // With false as the last argument a syntax error gives a discarded value instead of an
            // exception. That is no object, so nothing is expected to be rescued from it.
            const Json taken = Json::parse(input, nullptr, false);
            if (taken.is_object()) {
                for (const auto& entry : taken.items()) {
                    // Only texts are promised to survive, as the damage may lie in a value of
                    // another type.
                    if (!entry.value().is_string()) continue;
                    Require(Preferences::FindText(entry.key()) == entry.value().get<std::string>(),
                            "a text outlasts a damaged value beside it");
                }
            }
        } else {
            // This parse may throw: a file that was not set aside has to be valid JSON, and a
            // failure here is a finding. So is a key without a text, through value().
            const Json taken = ParseJson(input);
            for (const auto& entry : taken.items()) texts[entry.key()] = Preferences::FindText(entry.key()).value();
        }
        Require(Preferences::Flush(), "the preferences can be saved");
    }
    // The first Runtime ended with the block above, so this one has to take its values from the
    // disk.
    const Runtime second(BareEnvironment(data));
    Require(Preferences::GetString("Added") == "yes", "a saved file loads");
    for (const auto& [key, text] : texts) Require(Preferences::FindText(key) == text, "a value outlasts a save");
}

// Checks two promises about records: one that holds a member of its own is not given up as
// unreadable, and the mending of a damaged one is stored, so that the next start has nothing to
// mend.
void FeedRecords(Sandbox& /*sandbox*/, std::string_view input) {
    const TempFolder data;
    WriteWholeFile(data.Path().string().append(Preferences::kPath), PreferencesOf(input));
    {
        const Runtime runtime(BareEnvironment(data));
        StartServicesScene();
        // Has to come before the check below, because the services set a record aside only once
        // they read it.
        ChangeTheRecord();
        for (const auto& [key, text] : NamedLines(input)) {
            const bool isUnreadable =
                GameEntry::Setting->HasSetting(key + std::string(SettingComponent::kUnreadableSuffix));
            // Reads as: if it was set aside, it holds no known member. A record stored as plain
            // text may be set aside, while an object with one known member among strange ones may
            // not.
            Require(!isUnreadable || !HoldsMemberOf(key, text), "a record with a member of its own is never set aside");
        }
        // Writes the mended records before this run ends, for the second run to find.
        SavedRecords::Flush();
    }
    // What was mended was stored in its place.
    const Runtime again(BareEnvironment(data));
    Scope listening;
    bool isMendedAgain = false;
    // Connected before the services start, so that no message of theirs is missed. The check hangs
    // on the words "are mended" and has to follow any change to that message.
    Log::Received().Connect(&listening, [&](const LogEntry& entry) {
        isMendedAgain |= entry.message.find("are mended") != std::string::npos;
    });
    StartServicesScene();
    // The results are not used: the calls make each service read its record while the listener is
    // connected.
    PlayerService::Instance();
    MissionService::Instance();
    StatisticsService::Instance();
    LocalABGroupManager::Instance();
    TrySkinDataManager::Instance();
    Require(!isMendedAgain, "a record is mended once");
}

// The records are in the preferences before the game starts, so the screens of the tour show them.
void FeedPlayedRecords(Sandbox& sandbox, std::string_view input) {
    sandbox.Restart(PreferencesOf(input));
    // The sum of the bytes is the seed, so an input always brings its own tour: "Ab" gives 65 + 98
    // = 163.
    TakeTour(sandbox, std::accumulate(input.begin(), input.end(), uint64_t{0}));
    ChangeTheRecord();
    sandbox.Do("wait 0.6");
    sandbox.Do("quit");
}

void FeedRemoteConfig(Sandbox& sandbox, std::string_view input) {
    Desktop::SceneConfig config;
    // Filled before the restart, which hands the configuration to the new game. A repeated key
    // keeps its last value.
    for (const auto& [key, value] : NamedLines(input)) config.shell.remoteConfig[key] = value;
    sandbox.Restart("{}", config);
    sandbox.Do("tap HomeForm/BtnLocal");
    // A configuration that keeps the local game from opening makes this command fail, which is a
    // finding.
    sandbox.Do("until GameBidForm");
    ChangeTheRecord();
    sandbox.Do("wait 1.1");
    sandbox.Do("quit");
}

}  // namespace Fuzz
