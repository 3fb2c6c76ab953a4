/*
 * Offers three ways to strain the game from the command line, of which a run picks one. monkey
 * plays at random for a range of seeds, kill measures what sudden ends lose, and games looks for
 * counts that keep rising. The exit code is 0 when the chosen one passes, and 1 when it fails or
 * throws. A seed that fails in play does not stop the others, whereas kill and games end at the
 * first exception.
 */
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "tools/soak/KillTrial.h"
#include "tools/soak/Marathon.h"
#include "tools/soak/Monkey.h"

namespace Soak {
namespace {

/// They open the usual forms and fill the pools.
constexpr int kWarmUpGames = 4;

/// The number of seeds that failed.
int RunMonkeys(uint64_t firstSeed, int seeds, int actions) {
    int failures = 0;
    std::set<std::string> forms;
    for (uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        Monkey monkey(seed);
        try {
            monkey.Run(actions);
        } catch (const std::exception& error) {
            const std::string script = fmt::format("monkey-{}.txt", seed);
            std::ofstream(script) << monkey.Script();
            fmt::print("Seed {}: {}\n  Its commands are in {}.\n", seed, error.what(), script);
            // Shows a failure at once in a long run, even when the output goes to a file or a
            // pipe.
            std::fflush(stdout);
            ++failures;
        }
        // Forms that failed seeds opened count too.
        forms.insert(monkey.FormsSeen().begin(), monkey.FormsSeen().end());
    }
    fmt::print("{} of {} seeds got through {} actions. {} forms opened: {}\n", seeds - failures, seeds, actions,
               forms.size(), fmt::join(forms, " "));
    return failures;
}

void RunKills(uint64_t seed, int kills, bool realTime) {
    KillTrial trial(seed, realTime);
    double mostLost = 0;
    double allLost = 0;
    for (int i = 0; i < kills; ++i) {
        const double lost = trial.KillOnce();
        mostLost = std::max(mostLost, lost);
        allLost += lost;
    }
    // With no kills, the average is 0 instead of a division by zero.
    fmt::print("After each of {} kills the record loaded, at most {:.2f} s behind and {:.2f} s on average.\n", kills,
               mostLost, allLost / std::max(kills, 1));
}

/// A form that is needed for the first time raises the counts once, whenever that is. A leak raises one again and
/// again, so a count fails when more than a quarter of the games bring it to a new height.
bool RunGames(uint64_t seed, int games) {
    Marathon marathon(seed);
    for (int game = 1; game < kWarmUpGames; ++game) marathon.PlayGame();
    // The last warm-up game gives the starting heights; the three before it are not counted.
    const Marathon::Census first = marathon.PlayGame();
    Marathon::Census highest = first;
    Marathon::Census last = first;
    std::map<std::string, int> rises;
    for (const auto& [name, count] : first) rises[name] = 0;
    for (int game = kWarmUpGames; game < games; ++game) {
        last = marathon.PlayGame();
        for (const auto& [name, count] : last) {
            // Compared with the highest so far, not with the game before: after a first count of
            // 10, the counts 12, 11, 12 and 13 make two new heights.
            if (count > highest[name]) ++rises[name];
            highest[name] = std::max(highest[name], count);
        }
    }

    bool isSteady = true;
    for (const auto& [name, count] : first) {
        // With 100 games, 96 follow the warm-up, so 24 new heights still pass and 25 fail.
        const bool grows = rises[name] * 4 > games - kWarmUpGames;
        fmt::print("{}: {} after {} games, {} after {}; {} new heights{}\n", name, count, kWarmUpGames, last[name],
                   games, rises[name], grows ? ": IT GROWS" : "");
        isSteady = isSteady && !grows;
    }
    return isSteady;
}

}  // namespace
}  // namespace Soak

int main(int argc, char** argv) {
    uint64_t seed = 1;
    int seeds = 1;
    int actions = 5000;
    int kills = 10;
    int games = 100;
    bool realTime = false;

    CLI::App app("Tries to break the game.", "soak");
    app.require_subcommand(1);
    CLI::App* monkey = app.add_subcommand("monkey", "Plays at random");
    monkey->add_option("--first-seed", seed);
    monkey->add_option("--seeds", seeds)->check(CLI::PositiveNumber);
    monkey->add_option("--actions", actions, "For each seed");
    CLI::App* killer = app.add_subcommand("kill", "Kills the game while its record is changing");
    killer->add_option("--seed", seed);
    killer->add_option("--kills", kills);
    killer->add_flag("--real-time", realTime, "On the system's clock, with saves in the background");
    CLI::App* marathon = app.add_subcommand("games", "Plays whole games in one run, and sees that nothing piles up");
    marathon->add_option("--seed", seed);
    // At the minimum of 8 games, 4 follow the warm-up, and a single new height passes because 1 *
    // 4 is not more than 4. With fewer games, that one rise would already fail.
    marathon->add_option("--games", games)->check(CLI::Range(2 * Soak::kWarmUpGames, 100'000));
    CLI11_PARSE(app, argc, argv);

    try {
        if (*monkey) return Soak::RunMonkeys(seed, seeds, actions) == 0 ? 0 : 1;
        if (*marathon) return Soak::RunGames(seed, games) ? 0 : 1;
        // Exactly one subcommand is required, so if it is neither of the others it is kill.
        Soak::RunKills(seed, kills, realTime);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "soak: {}\n", error.what());
        return 1;
    }
}
