#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/core/Object.h"
#include "framework/core/text/KFString.h"

namespace KF {

/// The log's front end. Every form but Error and the one with a context is silent unless IsDeBug. Colours have no
/// effect. The forms that take arguments use composite formatting ("{0}"), and build their text only when it will be
/// written.
class KFDebug {
public:
    /// Tells a tag, or a stack text, from the other texts of a call.
    struct Tag {
        std::string_view text;
    };
    struct Stack {
        std::string_view text;
    };

    /// Text colours for a console's dark and light themes. The log writes no colour, so nothing reads them.
    static constexpr std::string_view blackTheme = "FFFFFF";
    static constexpr std::string_view lightTheme = "000000";

    /// The gate: the custom value "ShowAllLog" or the platform's debug flag. Closed until both components are known.
    static bool IsDeBug();

    static void Log(std::string_view message, std::string_view colorStr = {}, std::string_view stackTrace = {});
    static void Info(std::string_view message, std::string_view colorStr = {}, std::string_view stackTrace = {});
    static void Log2(std::string_view message, std::string_view colorStr = {}, std::string_view stackTrace = {});
    /// At the info level, in spite of its name.
    static void LogError(std::string_view message, std::string_view stackTrace = {});
    static void LogGreen(std::string_view message, std::string_view stackTrace = {});
    static void LogWarning(std::string_view message, std::string_view stackTrace = {});
    /// Always written.
    static void Error(std::string_view message, std::string_view stackTrace = {});
    /// Always written, without the prefix.
    static void Log(std::string_view message, const Engine::Object& context);
    /// Both write "tag=message".
    static void Log(Tag tag, std::string_view message);
    static void Info(Tag tag, std::string_view message);

    template <class... Args>
    static void LogI(std::string_view format, const Args&... args) {
        if (IsDeBug()) Info(GetMessage(format, args...));
    }
    template <class... Args>
    static void LogD(std::string_view format, const Args&... args) {
        if (IsDeBug()) Log(GetMessage(format, args...));
    }
    template <class... Args>
    static void LogDR(std::string_view format, const Args&... args) {
        if (IsDeBug()) LogError(GetMessage(format, args...));
    }
    template <class... Args>
    static void LogDG(std::string_view format, const Args&... args) {
        if (IsDeBug()) LogGreen(GetMessage(format, args...));
    }
    template <class... Args>
    static void LogW(std::string_view format, const Args&... args) {
        if (IsDeBug()) LogWarning(GetMessage(format, args...));
    }
    template <class... Args>
    static void LogE(std::string_view format, const Args&... args) {
        LogEST({}, format, args...);
    }
    static void LogE(std::string_view message, Stack stackTrace) { LogEST(stackTrace.text, message); }
    template <class... Args>
    static void LogEST(std::string_view stackTrace, std::string_view format, const Args&... args) {
        if (IsDeBug()) Error(GetMessage(format, args...), stackTrace);
    }

    /// Formats with the arguments before the first nullptr. Without any, or when they do not fit the format, it is the
    /// format unchanged: logging never fails its caller.
    template <class... Args>
    static std::string GetMessage(std::string_view format, const Args&... args) {
        constexpr size_t kUsed = CountBeforeNull<Args...>();
        if constexpr (kUsed > 0) {
            try {
                return FormatFirst(format, std::tie(args...), std::make_index_sequence<kUsed>());
            } catch (const std::exception&) {
                return std::string(format);
            }
        } else {
            ((void)args, ...);
            return std::string(format);
        }
    }
    static std::string OutLogMessage(std::string_view stackTrace);

    /// Turns the "(at path:line)" that ends a stack line into a link for a console; any other line stays as it is.
    static std::string GetRealFileName(std::string_view line);
    /// Where the last run of digits starts; -1 without one.
    static int ParseFileLineStartIndex(std::string_view line);
    /// The number that those digits give; 0 without one.
    static int LogFileNameToFileLine(std::string_view line);
    static bool IsNumber(char c) { return c >= '0' && c <= '9'; }

private:
    template <class... Args>
    static constexpr size_t CountBeforeNull() {
        size_t count = 0;
        (void)((!std::is_null_pointer_v<Args> && ++count > 0) && ...);
        return count;
    }

    template <class Tuple, size_t... Index>
    static std::string FormatFirst(std::string_view format, const Tuple& args, std::index_sequence<Index...>) {
        return KFString::Format(format, std::get<Index>(args)...);
    }
};

}  // namespace KF
