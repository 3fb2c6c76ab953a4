/*
 * Turns the command line into Options and a program's outcome into an exit status. RunProgram
 * calls Options::Parse, where Describe registers the options and their handlers, and CLI11 then
 * runs a handler for each option given. The handlers check their own text and throw OptionError,
 * which is no CLI11 error and so travels through the parser up to RunProgram. The run function is
 * called only when parsing yields options.
 */
#include "desktop/Options.h"

#include <fstream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace Desktop {
namespace {

using namespace Engine;

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

const char* NameOf(Program program) {
    return program == Program::Game ? "thirteen-tricks" : "drive";
}

// A side that is not a number becomes 0, which the range check then refuses. The count of pieces
// is checked as well, because "800" is a single piece that is both front and back and would pass
// as 800 by 800.
void ParseSize(const std::string& text, Options& options) {
    const std::vector<std::string_view> sides = Split(text, "x");
    options.width = ParseNumber<int>(sides.front()).value_or(0);
    options.height = ParseNumber<int>(sides.back()).value_or(0);
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (sides.size() != 2 || shorter < kSmallestSide || longer > kLargestSide) {
        throw OptionError(
            fmt::format("--size: '{}' is not WxH with sides from {} to {}", text, kSmallestSide, kLargestSide));
    }
}

uint64_t ParseSeed(const std::string& text) {
    const std::optional<uint64_t> seed = ParseNumber<uint64_t>(text);
    if (!seed) throw OptionError(fmt::format("--seed: '{}' is not a whole number from 0 up", text));
    return *seed;
}

std::chrono::sys_seconds ParseInstant(const std::string& text) {
    using namespace std::chrono;
    // Six numbers are taken out loosely and written back in the one accepted form, which must
    // equal the text. So "2026-3-2T4:00:00Z" is refused, though its numbers are good. Pieces that
    // fail to parse become 0, and the resize makes every index below valid however many pieces
    // there were.
    std::vector<int> n;
    for (const std::string_view piece : Split(text, "-T:Z")) n.push_back(ParseNumber<uint16_t>(piece).value_or(0));
    n.resize(6);
    const year_month_day date{year(n[0]), month(n[1]), day(n[2])};
    const bool wellFormed =
        text == fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", n[0], n[1], n[2], n[3], n[4], n[5]);
    // The form alone would let through 30 February or 25 o'clock; date.ok() stops the first and
    // the ranges the second.
    if (!wellFormed || !date.ok() || n[0] < 1970 || n[0] > 2200 || n[3] > 23 || n[4] > 59 || n[5] > 59) {
        throw OptionError(fmt::format("--now: '{}' is not a time such as 2026-03-02T04:00:00Z", text));
    }
    return sys_days(date) + hours(n[3]) + minutes(n[4]) + seconds(n[5]);
}

SceneConfig ReadConfig(const std::string& path) {
    std::ostringstream text;
    const std::ifstream file(path);
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file ends here
    // too.
    if (!file || !(text << file.rdbuf()))
        throw OptionError(fmt::format("--config: '{}' is empty or can not be read", path));
    try {
        return SceneConfig::Parse(text.str());
    } catch (const FieldError& error) {
        // Rethrown as an OptionError, which adds the path and leads to exit status 2.
        throw OptionError(fmt::format("--config {}: {}", path, error.what()));
    }
}

// The handlers keep references to `options` and run only during app.parse, so it must outlive the
// parse.
void Describe(CLI::App& app, Program program, Options& options) {
    const bool isGame = program == Program::Game;
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        app.add_option_function<std::string>(name, take, help)->type_name(value);
    };
    app.set_version_flag("--version", "Thirteen Tricks " TRICKS_VERSION);
    add("--data-dir", "DIR",
        isGame ? "Where the record is kept ($XDG_DATA_HOME/thirteen-tricks)"
               : "Where the record is kept (a temporary folder)",
        [&](const std::string& text) { options.dataDir = text; });
    add("--size", "WxH", "The screen (1280x720)", [&](const std::string& text) { ParseSize(text, options); });
    add("--config", "FILE", "JSON laid over the scene's configuration",
        [&](const std::string& text) { options.config = ReadConfig(text); });
    add("--seed", "N", isGame ? "Seeds every random generator (from the system)" : "Seeds every random generator (1)",
        [&](const std::string& text) { options.seed = ParseSeed(text); });
    if (isGame) {
        app.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    } else {
        add("--now", "TIME", "The device clock at the start (2026-03-02T04:00:00Z)",
            [&](const std::string& text) { options.now = ParseInstant(text); });
    }
}

}  // namespace

std::optional<Options> Options::Parse(Program program, std::span<const char* const> arguments) {
    const bool isGame = program == Program::Game;
    CLI::App app(isGame ? "A trick-taking card game with bidding, where spades are always trump."
                        : "Thirteen Tricks without a window: one command a line in, one line of JSON out.",
                 NameOf(program));
    Options options;
    Describe(app, program, options);
    try {
        // This overload of parse takes its arguments from the back of the vector, hence the
        // reversed order.
        app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::Success& request) {
        // CLI::Success derives from ParseError, so its handler must stand before the other. The
        // exit call prints the help or version text.
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw OptionError(error.what());
    }

    // With the error code, a path that can not be examined counts as absent instead of throwing. A
    // folder that does not exist yet is accepted, as is the empty default.
    std::error_code isMissing;
    if (exists(options.dataDir, isMissing) && !is_directory(options.dataDir, isMissing)) {
        throw OptionError(fmt::format("--data-dir: '{}' is not a folder", options.dataDir.string()));
    }
    return options;
}

int RunProgram(Program program, std::span<const char* const> arguments, void (*run)(const Options&)) {
    try {
        if (const std::optional<Options> options = Options::Parse(program, arguments)) run(*options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", NameOf(program), error.what());
        // The status follows the type of the exception, wherever it was thrown: an OptionError
        // raised inside `run` also gives 2.
        return dynamic_cast<const OptionError*>(&error) ? 2 : 1;
    }
}

}  // namespace Desktop
