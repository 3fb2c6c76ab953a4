/*
 * Plays whole local games through the drive commands and times each from building the driver to
 * tearing it down.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/io/TempFolder.h"
#include "tools/drive/Driver.h"

namespace Bench {
namespace {

/// From the launch to the final sheet, by taps, with another seed each time.
void FiveDealGameThroughDrive(benchmark::State& state) {
    // Counts on across the iterations, so the five games get seeds 1 to 5 and every run plays the
    // same ones.
    uint64_t seed = 0;
    for ([[maybe_unused]] auto game : state) {
        // A new folder for each game, declared before the driver so that it outlives it.
        const Engine::TempFolder data;
        Desktop::Options options;
        options.dataDir = data.Path();
        options.seed = ++seed;
        Drive::Driver driver(options);
        for (const char* command :
             {"until HomeForm", "wait 0.5", "tap HomeForm/BtnLocal", "play GameRoundFinalResultForm"}) {
            const Engine::Json reply = driver.Execute(command);
            if (reply["ok"] != true) return state.SkipWithError(reply.dump().c_str());
        }
    }
}
BENCHMARK(FiveDealGameThroughDrive)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
