/*
 * Runs one target over a list of inputs in a single process and ends with 0 when all of them pass.
 * The list is either the files named on the command line or the seeds followed by mutations of
 * them. The first exception ends the run: it passes through RunAll, which leaves the input on the
 * disk, and main prints it and returns 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/io/Files.h"
#include "tools/fuzz/Mutator.h"
#include "tools/fuzz/Sandbox.h"
#include "tools/fuzz/Target.h"

namespace Fuzz {
namespace {

// Takes the seeds in turn: with 3 seeds, 5 runs mutate numbers 0, 1, 2, 0, 1. The count is taken
// before the list grows, so a mutation is never mutated again. Runs above zero need at least one
// seed for the modulo.
std::vector<std::string> SeedsAndMutations(const Target& target, int runs, uint64_t seed) {
    std::vector<std::string> inputs = target.Seeds();
    const size_t seeds = inputs.size();
    Engine::Random random(seed);
    for (int run = 0; run < runs; ++run) inputs.push_back(Mutate(inputs[run % seeds], random));
    return inputs;
}

/// The input is on the disk while it runs, so that it is still there after a crash.
void RunAll(const Target& target, const std::vector<std::string>& inputs) {
    const auto current = std::filesystem::absolute(fmt::format("fuzz-{}.input", target.name));
    fmt::print("Running {} inputs. One that fails is left in {}.\n", inputs.size(), current.string());
    // Text still in the buffer would be lost in a crash.
    std::fflush(stdout);
    Sandbox sandbox;
    for (const std::string& input : inputs) {
        WriteWholeFile(current, input);
        target.Run(sandbox, input);
        // Reached only when the input passed, as an exception skips it.
        remove(current);
    }
}

}  // namespace
}  // namespace Fuzz

int main(int argc, char** argv) {
    std::string name;
    std::vector<std::string> files;
    std::optional<int> runs;
    uint64_t seed = 1;

    CLI::App app("Feeds a target its cases and simple mutations of them. scripts/fuzz uses libFuzzer instead.", "fuzz");
    app.add_option("target", name, "A folder of tools/fuzz/cases")->required();
    app.add_option("files", files, "Only these inputs")->check(CLI::ExistingFile);
    app.add_option("--runs", runs, "The number of mutations");
    app.add_option("--seed", seed);
    CLI11_PARSE(app, argc, argv);

    try {
        const Fuzz::Target& target = Fuzz::Target::Named(name);
        std::vector<std::string> inputs(files.size());
        std::ranges::transform(files, inputs.begin(), Engine::Files::ReadResolved);
        Fuzz::RunAll(target,
                     files.empty() ? Fuzz::SeedsAndMutations(target, runs.value_or(target.shortRuns), seed) : inputs);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fuzz: {}\n", error.what());
        return 1;
    }
}
