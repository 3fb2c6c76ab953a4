/*
 * Decides which log lines are written, gives them their shape, and turns stack lines into console
 * links. Info, Log2, LogError and LogGreen all end in Log, which asks IsDeBug; LogWarning asks it
 * directly, and Error does not ask. These forms share WriteDebugLine, while the form with a
 * context writes its message as it stands. The link functions build on ParseFileLineStartIndex,
 * which finds the line number.
 */
#include "framework/core/KFDebug.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFConstant.h"
#include "framework/platform/PlatformComponentBase.h"

namespace KF {
namespace {

// Has to hold the same characters that IsNumber accepts, since ParseFileLineStartIndex uses both
// to find one run of digits.
constexpr std::string_view kLineNumberDigits = "0123456789";

// An empty stack text still adds its line breaks: "hi" gives "[KF] hi ", then a line with one
// space, then an empty line.
void WriteDebugLine(Engine::LogType type, std::string_view message, std::string_view stackTrace) {
    Engine::Log::Write(type, fmt::format("[KF] {} \n {}", message, KFDebug::OutLogMessage(stackTrace)));
}

}  // namespace

bool KFDebug::IsDeBug() {
    if (!GameEntryBase::KFConfig || !GameEntryBase::Platform) return false;
    return GameEntryBase::KFConfig->CustomBool(KFConstant::Config::ShowAllLog) || GameEntryBase::Platform->IsDebug;
}

void KFDebug::Log(std::string_view message, std::string_view /*colorStr*/, std::string_view stackTrace) {
    if (IsDeBug()) WriteDebugLine(Engine::LogType::Info, message, stackTrace);
}

void KFDebug::Info(std::string_view message, std::string_view colorStr, std::string_view stackTrace) {
    Log(message, colorStr, stackTrace);
}

void KFDebug::Log2(std::string_view message, std::string_view colorStr, std::string_view stackTrace) {
    Log(message, colorStr, stackTrace);
}

void KFDebug::LogError(std::string_view message, std::string_view stackTrace) {
    Log(message, "FF0008", stackTrace);
}

void KFDebug::LogGreen(std::string_view message, std::string_view stackTrace) {
    Log2(message, "228B22", stackTrace);
}

void KFDebug::LogWarning(std::string_view message, std::string_view stackTrace) {
    if (IsDeBug()) WriteDebugLine(Engine::LogType::Warning, message, stackTrace);
}

void KFDebug::Error(std::string_view message, std::string_view stackTrace) {
    WriteDebugLine(Engine::LogType::Error, message, stackTrace);
}

void KFDebug::Log(std::string_view message, const Engine::Object& /*context*/) {
    Engine::Log::Write(Engine::LogType::Info, std::string(message));
}

void KFDebug::Log(Tag tag, std::string_view message) {
    // Log asks the gate again, but asking here first saves building the text when nothing will be
    // written.
    if (IsDeBug()) Log(fmt::format("{}={}", tag.text, message), "FFCC00");
}

void KFDebug::Info(Tag tag, std::string_view message) {
    if (IsDeBug()) Info(fmt::format("{}={}", tag.text, message), "3CE310");
}

std::string KFDebug::OutLogMessage(std::string_view stackTrace) {
    return fmt::format("\n{}", stackTrace);
}

std::string KFDebug::GetRealFileName(std::string_view line) {
    constexpr std::string_view kOpening = "(at ";
    const size_t opening = line.rfind(kOpening);
    const size_t colon = line.rfind(':');
    // The last run of digits must start right after the last colon. In "(at A.cs:12) 3" it starts
    // later, at the 3, so the line comes back unchanged.
    if (opening == std::string_view::npos || colon == std::string_view::npos || colon < opening ||
        ParseFileLineStartIndex(line) != static_cast<int>(colon + 1)) {
        return std::string(line);
    }
    const size_t pathStart = opening + kOpening.size();
    // Anything after the digits is dropped and replaced by a single closing bracket.
    return fmt::format(R"({0}<a href="{1}" line="{2}">{1}:{2}</a>))", line.substr(0, pathStart),
                       line.substr(pathStart, colon - pathStart), LogFileNameToFileLine(line));
}

// Finds the last digit, then walks back to the start of its run: in "A2.cs:120)" it goes from 8 to
// 6, and the 2 of the name is not reached.
int KFDebug::ParseFileLineStartIndex(std::string_view line) {
    size_t start = line.find_last_of(kLineNumberDigits);
    if (start == std::string_view::npos) return -1;
    while (start > 0 && IsNumber(line[start - 1])) --start;
    return static_cast<int>(start);
}

int KFDebug::LogFileNameToFileLine(std::string_view line) {
    const int start = ParseFileLineStartIndex(line);
    if (start < 0) return 0;
    line.remove_prefix(start);
    // When the digits run to the end of the text, the search gives npos and substr takes the whole
    // rest. Digits that do not parse as an int give 0.
    return Engine::ParseNumber<int>(line.substr(0, line.find_first_not_of(kLineNumberDigits))).value_or(0);
}

}  // namespace KF
