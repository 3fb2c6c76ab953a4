/*
 * Plays many shuffled deals from each weight list and reports the average tricks of one seat and
 * how often it reaches the challenge bid. The card table is loaded once before the timed loop,
 * which then shuffles and plays out one deal per iteration.
 */
#include <benchmark/benchmark.h>

#include "app/table/DataTable.h"
#include "engine/Runtime.h"
#include "engine/io/Files.h"
#include "framework/core/files/AssetUtility.h"
#include "game/cardgame/rules/CardLogicService.h"
#include "game/cardgame/rules/Prophecy.h"
#include "game/data/rows/KFCardInfo.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int kDealsPerList = 20000;
constexpr int kChallengeBid = 8;

/// What one weight list of the card table is worth: the human's tricks, with all seats on the computer's rules.
void TricksUnderWeightList(benchmark::State& state) {
    // The clock is set to a fixed time instead of following the real one.
    const Runtime runtime({.clock = std::make_shared<ManualClock>(std::chrono::system_clock::time_point()),
                           .packageRoot = std::filesystem::read_symlink("/proc/self/exe").parent_path()});
    App::DataTable<KF::Main::KFCardInfo> table("");
    table.ParseText(Files::Read(KF::AssetUtility::GetDataTableAsset("CardInfo", KF::KFLoadType::Text)));
    auto& dealer = KF::Main::CardLogicService::Instance();
    dealer.ReadCardInfo(table.GetAllDataRows());

    const auto list = static_cast<KF::Main::WeightList>(state.range());
    int leader = 0;
    double tricks = 0;
    double challengesMade = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The lead moves on with every deal, so that no seat keeps its advantage or burden.
        leader = KF::Main::NextSeat(leader);
        const int taken = KF::Main::Prophecy::PlayOut(dealer.Shuffle(list), leader).Tricks(KF::Main::ChairID::Down);
        tricks += taken;
        if (taken >= kChallengeBid) ++challengesMade;
    }
    state.counters["tricks"] = {tricks, benchmark::Counter::kAvgIterations};
    // Google Benchmark divides by the iterations: 5000 deals made out of 20000 show as 25.
    state.counters["percent_with_8"] = {100 * challengesMade, benchmark::Counter::kAvgIterations};
    state.SetLabel(fmt::format("list {:c}", 'A' + state.range()));
}

// A fixed count gives each list the same number of deals, however fast they run.
BENCHMARK(TricksUnderWeightList)->DenseRange(0, KF::Main::kWeightListCount - 1)->Iterations(kDealsPerList);

}  // namespace
}  // namespace Bench
