/*
 * Parses the command line, bakes the content folder into the output folder, then draws the
 * requested contact sheets and, if a folder was given, writes a resource update. The options live
 * in main, and CLI11 fills them through references while it parses. Sheets and the update work
 * from the output folder, so both come after the bake. An exception from any of these steps ends
 * as one line on stderr and a failing exit code.
 */
#include <chrono>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/bake/Bake.h"
#include "tools/bake/UpdateFolder.h"
#include "tools/bake/art/ContactSheet.h"

namespace {

void BakeAndReport(const Bake::Options& options) {
    const auto start = std::chrono::steady_clock::now();
    const Bake::Summary summary = Bake::BakeContent(options);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // A run that wrote and removed nothing stays silent.
    if (summary.filesWritten == 0 && summary.filesRemoved == 0) return;
    fmt::print("Baked in {:.1f} s: {} sprites drawn, {} files written, {} removed\n", elapsed.count(),
               summary.spritesDrawn, summary.filesWritten, summary.filesRemoved);
}

void AddUpdateOptions(CLI::App& app, Bake::UpdateOptions& update) {
    CLI::Option* url = app.add_option("--update-url", update.url, "The address at which that folder will be served");
    // Giving --update without --update-url is a parse error. The address alone is accepted but has
    // no effect, since main looks only at the folder.
    app.add_option("--update", update.folder, "Afterwards, write a resource update into this folder")->needs(url);
    app.add_option("--resource-version", update.resourceVersion, "The update's number")->capture_default_str();
    app.add_option("--game-version", update.gameVersion, "The game that it is for")->capture_default_str();
    app.add_option("--platform", update.platform, "The devices that it is for")
        ->check(CLI::IsMember({"Windows64", "Android", "IOS"}))
        ->capture_default_str();
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// fontconfig keeps its configuration until the process ends, in a way that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

extern "C" const char* __lsan_default_options() {
    // Keeps the list of matched suppressions out of the tool's output.
    return "print_suppressions=0";
}
#endif

int main(int argc, char** argv) try {
    Bake::Options options;
    options.threadCount = std::thread::hardware_concurrency();
    std::vector<std::pair<std::string, std::string>> sheets;
    int sheetDensity = 1;
    Bake::UpdateOptions update;

    CLI::App app("Turns the content folder into the game's Assets tree, redoing only what changed.");
    app.add_option("--content", options.content, "The sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", options.out, "The folder that receives Assets/")->required();
    app.add_option("-j,--jobs", options.threadCount, "Threads to use; one for each core by default");
    app.add_option("--sheet", sheets, "Afterwards, draw an atlas's contact sheet; may be repeated")
        ->type_name("ATLAS FILE.png");
    app.add_option("--sheet-density", sheetDensity, "The page that sheets are cut from")->check(CLI::Range(1, 2));
    AddUpdateOptions(app, update);
    // This macro returns from main itself, on --help as on a bad option, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);

    // The bytes of the running program go into the version, so a rebuild that changes the program
    // changes the version too.
    options.toolVersion.Add(Bake::ReadFile("/proc/self/exe"));
    BakeAndReport(options);
    for (const auto& [atlas, file] : sheets) {
        Bake::WriteContactSheet(Bake::ResourcesFolder(options.out), atlas, sheetDensity, file);
    }
    if (!update.folder.empty()) Bake::WriteUpdateFolder(options.out, update);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
