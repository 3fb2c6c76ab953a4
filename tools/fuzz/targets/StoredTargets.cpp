#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/SafeFile.h"
#include "game/data/ShopId.h"
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "tools/drive/Inspector.h"
#include "tools/fuzz/Sandbox.h"
#include "tools/fuzz/targets/Targets.h"

namespace Fuzz {
namespace {

using namespace Engine;
using namespace KF::Main;

/// Not a setting of the game: its value chooses the taps.
constexpr char kTourKey[] = "Tour";
constexpr int kTourTaps = 12;

Environment BareEnvironment(const TempFolder& data) {
    return {.clock = std::make_shared<ManualClock>(std::chrono::system_clock::time_point()), .dataRoot = data.Path()};
}

/// What the ends of games and the offers between them do to the record, without the minutes of play.
void ChangeTheRecord() {
    PlayerService& player = PlayerService::Instance();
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
}

void TakeTour(Sandbox& sandbox, uint64_t seed) {
    Random random(seed);
    for (int tap = 0; tap < kTourTaps; ++tap) {
        const std::vector<Drive::Inspector::Clickable> targets = Drive::Inspector::Clickables();
        if (!targets.empty()) {
            const Vec2 point = targets[random.Next() % targets.size()].point;
            sandbox.Do(fmt::format("press {} {}", point.x, point.y));
            sandbox.Do("release");
        }
        sandbox.Do("wait 0.4");
    }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> NamedLines(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const std::string_view line : Split(text, "\n")) {
        const size_t space = line.find(' ');
        if (space != std::string_view::npos) lines.emplace_back(line.substr(0, space), line.substr(space + 1));
    }
    return lines;
}

void FeedPreferences(Sandbox& /*sandbox*/, std::string_view input) {
    const TempFolder data;
    const std::string file = data.Path().string().append(Preferences::kPath);
    WriteWholeFile(file, input);
    std::map<std::string, std::string> texts;
    {
        const Runtime first(BareEnvironment(data));
        Preferences::SetString("Added", "yes");
        if (const std::string aside = file + std::string(SafeFile::kDamagedSuffix); std::filesystem::exists(aside)) {
            Require(Files::ReadResolved(aside) == input, "a damaged file is kept as it was");
        } else {
            const Json taken = ParseJson(input);
            for (const auto& entry : taken.items()) texts[entry.key()] = Preferences::FindText(entry.key()).value();
        }
        Require(Preferences::Flush(), "the preferences can be saved");
    }
    const Runtime second(BareEnvironment(data));
    Require(Preferences::GetString("Added") == "yes", "a saved file loads");
    for (const auto& [key, text] : texts) Require(Preferences::FindText(key) == text, "a value outlasts a save");
}

void FeedRecords(Sandbox& sandbox, std::string_view input) {
    Json settings = Json::object();
    for (const auto& [name, value] : NamedLines(input)) {
        const std::optional<int> number = ParseNumber<int>(value);
        settings[name] = number ? Json(*number) : Json(value);
    }
    sandbox.Restart(DumpJson(settings));
    TakeTour(sandbox, Preferences::GetInt(kTourKey));
    ChangeTheRecord();
    sandbox.Do("wait 0.6");
    sandbox.Do("quit");
}

void FeedRemoteConfig(Sandbox& sandbox, std::string_view input) {
    Desktop::SceneConfig config;
    for (const auto& [key, value] : NamedLines(input)) config.shell.remoteConfig[key] = value;
    sandbox.Restart("{}", config);
    sandbox.Do("tap HomeForm/BtnLocal");
    sandbox.Do("until GameBidForm");
    ChangeTheRecord();
    sandbox.Do("wait 1.1");
    sandbox.Do("quit");
}

}  // namespace Fuzz
