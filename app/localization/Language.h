#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace App {

/// The numbers of the four languages that the game may be set to are fixed; the others are only ever named.
enum class Language : uint8_t {
    Unspecified = 0,
    ChineseSimplified = 8,
    ChineseTraditional = 9,
    English = 14,
    Korean = 28,
    Arabic = 100,
    Czech,
    Danish,
    Dutch,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Norwegian,
    Polish,
    PortuguesePortugal,
    Romanian,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

/// As the enumerator is spelled.
std::string_view LanguageName(Language language);
/// No value unless the text is exactly a language's name.
std::optional<Language> ParseLanguage(std::string_view name);

}  // namespace App
