/*
 * Finds the game's folders and describes the device from environment variables, /proc and libc. An
 * unset variable reads as empty text, so callers test for emptiness alone. The data root is chosen
 * first, since Describe keeps the identifier in it.
 */
#include "desktop/Machine.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>

#include <fmt/format.h>
#include <unistd.h>

#include "desktop/Options.h"

namespace Desktop {
namespace {

constexpr std::string_view kFolderName = "thirteen-tricks";

std::string_view EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Reads the first word of the file; when there is none, four random 32-bit numbers become 32 hex
// digits and are stored for the next run. The folder is not created here, and a failed write is
// not reported.
std::string DeviceIdentifier(const std::filesystem::path& dataRoot) {
    const std::filesystem::path file = dataRoot / "device-id";
    std::string id;
    if (std::ifstream(file) >> id) return id;
    std::random_device source;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
    std::ofstream(file) << id << '\n';
    return id;
}

std::string SystemLanguage() {
    constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
        {"en", "English"}, {"zh", "Chinese"}, {"ko", "Korean"},     {"ja", "Japanese"}, {"de", "German"},
        {"fr", "French"},  {"es", "Spanish"}, {"pt", "Portuguese"}, {"it", "Italian"},  {"ru", "Russian"}};
    // Only the start of LANG counts: "de_AT.UTF-8" gives German, "C.UTF-8" gives Unknown.
    for (const auto& [code, name] : kLanguages) {
        if (EnvironmentValue("LANG").starts_with(code)) return std::string(name);
    }
    return "Unknown";
}

std::chrono::minutes UtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

}  // namespace

std::filesystem::path Machine::PackageRoot() {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A program in /usr/bin with no Assets beside it gives /usr/share/thirteen-tricks.
    return exists(folder / "Assets") ? folder : folder.parent_path() / "share" / kFolderName;
}

std::filesystem::path Machine::DefaultDataRoot() {
    const std::filesystem::path dataHome = EnvironmentValue("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is passed over, and HOME decides.
    if (dataHome.is_absolute()) return dataHome / kFolderName;
    const std::filesystem::path home = EnvironmentValue("HOME");
    if (home.empty()) throw OptionError("--data-dir is needed, since neither XDG_DATA_HOME nor HOME is set");
    return home / ".local/share" / kFolderName;
}

Engine::DeviceInfo Machine::Describe(const std::filesystem::path& dataRoot) {
    // The shift by 20 applies to the whole product: 4194304 pages of 4096 bytes are 16384
    // megabytes.
    return {.version = TRICKS_VERSION,
            .uniqueIdentifier = DeviceIdentifier(dataRoot),
            .systemLanguage = SystemLanguage(),
            .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
            .utcOffset = UtcOffset()};
}

}  // namespace Desktop
