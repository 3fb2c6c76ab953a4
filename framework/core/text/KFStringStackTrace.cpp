/*
 * Takes exception messages and stack traces apart for the log. ParseStackTraceString picks one
 * pattern by a sample line and applies it to the whole trace, while ParseFrameString uses the
 * caller's pattern. Both build their frames in ReadStackFrame, which looks groups up by name.
 */
#include "framework/core/text/KFString.h"
#include "framework/core/text/Regex.h"

namespace KF::KFString {
namespace {

const std::string FrameArgsRegex = R"(\s?\(.*\))";
// The class part is greedy and the method has no dot, so "A.B.Run (x)" splits into class "A.B" and
// method "Run". These strings are built in order, each from the one before.
const std::string FrameRegexWithoutFileInfo = R"((?<class>[^\s]+)\.(?<method>[^\s\.]+))" + FrameArgsRegex;
const std::string FrameRegexWithFileInfo = FrameRegexWithoutFileInfo + R"( .*[/|\\](?<file>.+):(?<line>\d+))";
constexpr std::string_view kUnknownFile = "<filename unknown>";

std::optional<StackFrame> ReadStackFrame(const Regex& regex, std::string_view text) {
    const std::optional<Regex::Match> match = regex.Find(text);
    if (!match) return std::nullopt;
    const auto className = regex.Group(*match, "class");
    const auto method = regex.Group(*match, "method");
    // A pattern must supply both class and method to give a frame; file and line are optional.
    if (!className || !method) return std::nullopt;

    // Without a usable file the class name takes its place and the line becomes "0", so all four
    // keys are present in each frame.
    const std::string_view file = regex.Group(*match, "file").value_or(*className);
    const std::string_view line = regex.Group(*match, "line").value_or("0");
    const bool known = file != kUnknownFile;
    return StackFrame{{"class", std::string(*className)},
                      {"method", std::string(*method)},
                      {"file", std::string(known ? file : *className)},
                      {"line", std::string(known ? line : "0")}};
}

}  // namespace

std::array<std::string, 2> GetMessageParts(std::string_view message) {
    // Only the first colon separates, so later ones stay in the text.
    const size_t colon = message.find(':');
    if (colon == std::string_view::npos) return {"Exception", std::string(message)};
    return {std::string(Engine::Trim(message.substr(0, colon))), std::string(Engine::Trim(message.substr(colon + 1)))};
}

std::vector<StackFrame> ParseStackTraceString(std::string_view stackTraceString) {
    // The pattern with file information must come first, since the shorter one matches the same
    // lines and would lose file and line.
    static const std::array kPatterns{Regex(FrameRegexWithFileInfo), Regex(FrameRegexWithoutFileInfo)};
    const std::vector<std::string_view> lines = Engine::Split(stackTraceString, "\n");
    // With three or more lines the second is the sample, otherwise the first.
    const std::string_view sample = lines[lines.size() < 3 ? 0 : 1];

    std::vector<StackFrame> frames;
    for (const Regex& pattern : kPatterns) {
        if (pattern.FindAll(sample).size() != 1) continue;
        for (const std::string_view line : lines) {
            // Lines that do not match are dropped, so there may be fewer frames than lines.
            if (std::optional<StackFrame> frame = ReadStackFrame(pattern, line)) frames.push_back(*std::move(frame));
        }
        break;
    }
    return frames;
}

std::optional<StackFrame> ParseFrameString(std::string_view regex, std::string_view frameString) {
    return ReadStackFrame(Regex(regex), frameString);
}

}  // namespace KF::KFString
