#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "app/setting/SettingComponent.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/StatisticsService.h"
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "tests/support/FrameworkTest.h"

namespace Testing {

/// The game's services on the real tables, as the preload leaves them but with none started. There are no screens and
/// no shell: forms are blank, and what would reach the shell is noted.
class ServicesTest : public FrameworkTest {
protected:
    void Configure(Engine::Environment& environment) override;
    void Populate() override;

    static KF::Main::PlayerService& Player() { return KF::Main::PlayerService::Instance(); }
    static KF::Main::MissionService& Missions() { return KF::Main::MissionService::Instance(); }
    static KF::Main::StatisticsService& Statistics() { return KF::Main::StatisticsService::Instance(); }
    static KF::Main::PlatformComponent& Platform() { return *KF::Main::GameEntry::Platform; }
    static App::SettingComponent& Settings() { return *KF::GameEntryBase::Setting; }

    /// Quits as the game does, and starts again.
    void Restart();
    /// Starts again with only what is on disk now.
    void Crash();
    /// Moves the clock on without a frame.
    void PassTime(std::chrono::seconds span) { mClock->Advance(span); }

    static void Answer(std::string_view method, const std::string& json);
    static void SetRemote(const std::string& key, const std::string& value);

    // Each gives what has happened since it was last asked.
    /// Keys on the bus, with their payload when that is a number.
    std::vector<std::string> TakeKeys();
    /// Forms opened, with their text or their "<id>x<amount>" rewards.
    std::vector<std::string> TakeForms();
    /// Calls of one kind to the shell: "event", "property", "show", "close", "pay" or "vibrate".
    static std::vector<std::string> TakeCalls(const std::string& kind);

private:
    void LoadTables();

    /// The data folder as it was at a crash.
    std::unique_ptr<TempFolder> mDiskAtCrash;
};

}  // namespace Testing
