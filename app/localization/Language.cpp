/*
 * Translates between languages and their names through one table, which both functions search from
 * the top.
 */
#include "app/localization/Language.h"

#include <utility>

namespace App {
namespace {

// A language added to the enum needs a row here; without one, LanguageName calls it "Unspecified"
// and ParseLanguage does not find it.
constexpr std::pair<Language, std::string_view> kLanguageNames[] = {
    {Language::Unspecified, "Unspecified"},
    {Language::ChineseSimplified, "ChineseSimplified"},
    {Language::ChineseTraditional, "ChineseTraditional"},
    {Language::English, "English"},
    {Language::Korean, "Korean"},
    {Language::Arabic, "Arabic"},
    {Language::Czech, "Czech"},
    {Language::Danish, "Danish"},
    {Language::Dutch, "Dutch"},
    {Language::Finnish, "Finnish"},
    {Language::French, "French"},
    {Language::German, "German"},
    {Language::Greek, "Greek"},
    {Language::Hebrew, "Hebrew"},
    {Language::Hungarian, "Hungarian"},
    {Language::Indonesian, "Indonesian"},
    {Language::Italian, "Italian"},
    {Language::Japanese, "Japanese"},
    {Language::Norwegian, "Norwegian"},
    {Language::Polish, "Polish"},
    {Language::PortuguesePortugal, "PortuguesePortugal"},
    {Language::Romanian, "Romanian"},
    {Language::Russian, "Russian"},
    {Language::Spanish, "Spanish"},
    {Language::Swedish, "Swedish"},
    {Language::Thai, "Thai"},
    {Language::Turkish, "Turkish"},
    {Language::Ukrainian, "Ukrainian"},
    {Language::Vietnamese, "Vietnamese"},
};

}  // namespace

std::string_view LanguageName(Language language) {
    for (const auto& [known, name] : kLanguageNames) {
        if (known == language) return name;
    }
    // Reached by a value that has no row, such as one cast from the number 1. The call goes one
    // level deep and no further, because Unspecified has a row; without that row it would recurse
    // without end.
    return LanguageName(Language::Unspecified);
}

std::optional<Language> ParseLanguage(std::string_view name) {
    for (const auto& [language, known] : kLanguageNames) {
        if (known == name) return language;
    }
    // Nothing is trimmed and case counts, so "english" gives no value. The text "Unspecified" does
    // give one, so a result that holds a value may still be Language::Unspecified.
    return std::nullopt;
}

}  // namespace App
