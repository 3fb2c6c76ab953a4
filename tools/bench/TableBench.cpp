/*
 * Measures frames of the real game at the table, once waiting for the human's card and once with
 * the game playing on by itself. TableAtFirstTurn drives a new player's game there by commands,
 * and after that only single frames are run, which MeasureFrames times.
 */
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/TempFolder.h"
#include "game/cardgame/GameService.h"
#include "game/data/ShopId.h"
#include "game/services/player/PlayerService.h"
#include "tools/bench/FrameMeter.h"
#include "tools/drive/Driver.h"

namespace Bench {
namespace {

/// The whole game, drawn as in a window, at the human's first turn of a local game.
class TableAtFirstTurn {
public:
    // The driver gets the folder's path, so mData must be declared before mDriver; it is then also
    // destroyed after it.
    explicit TableAtFirstTurn(bool withRecord) : mDriver({.dataDir = mData.Path()}, true) {
        Run({"until HomeForm", "wait 0.5"});
        // The record is granted from the home screen, before the local game starts.
        if (withRecord) {
            KF::Main::PlayerService::Instance().OnTryRecord(KF::Main::ShopId::kCardRecord,
                                                            KF::Main::TryFormType::CY_TryRecordCard);
        }
        Run({"tap HomeForm/BtnLocal", "until GameBidForm", "wait 0.5", "tap GameBidForm/BtnConfirm",
             "until GameShowDiscard", "trace"});
    }

    void Step() { mDriver.Frame(); }

private:
    void Run(std::initializer_list<std::string_view> commands) {
        for (const std::string_view command : commands) {
            const Engine::Json reply = mDriver.Execute(command);
            // A failed command ends the benchmark here, rather than letting it measure some other
            // screen.
            if (reply["ok"] != true) throw std::runtime_error(reply.dump());
        }
    }

    Engine::TempFolder mData;
    Drive::Driver mDriver;
};

void TableAwaitingACard(benchmark::State& state) {
    TableAtFirstTurn table(false);
    MeasureFrames(state, [&] { table.Step(); });
}
BENCHMARK(TableAwaitingACard)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

void TableInPlayWithRecord(benchmark::State& state) {
    TableAtFirstTurn table(true);
    // Set before MeasureFrames, so the warm-up frames are already part of the play.
    KF::Main::GameService::Instance().SetAutoDiscard(true);
    MeasureFrames(state, [&] { table.Step(); });
}
BENCHMARK(TableInPlayWithRecord)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
