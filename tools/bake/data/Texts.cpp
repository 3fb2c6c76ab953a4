#include "tools/bake/data/Texts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/bake/core/SourceError.h"

namespace Bake {
namespace {

using Json = nlohmann::ordered_json;
using KeyOwners = std::map<std::string, Path>;

constexpr const char* kLanguageKey = "Language";

Json ReadTexts(const Path& file, KeyOwners& owners) {
    // Keys are checked while parsing, because a parsed object no longer shows one that was repeated.
    const auto claimKey = [&](int depth, Json::parse_event_t event, const Json& key) {
        if (event != Json::parse_event_t::key || depth != 1) return true;
        if (key == kLanguageKey) throw SourceError(file, fmt::format("the key {} is reserved", key.dump()));
        const auto [owner, isNew] = owners.emplace(key.get<std::string>(), file);
        if (!isNew) throw SourceError(file, fmt::format("key {} is already in {}", key.dump(), owner->second.string()));
        return true;
    };
    try {
        return Json::parse(ReadFile(file), claimKey);
    } catch (const Json::exception& error) {
        throw SourceError(file, error.what());
    }
}

std::string MergeLanguage(const Path& folder) {
    Json dictionary = {{kLanguageKey, folder.filename().string()}};
    KeyOwners owners;
    for (const Path& file : ListFiles(folder, ".json")) {
        const Json texts = ReadTexts(file, owners);
        if (!texts.is_object()) throw SourceError(file, "must hold one object of keys and texts");
        for (const auto& [key, text] : texts.items()) {
            if (!text.is_string()) throw SourceError(file, fmt::format("the text of \"{}\" is not a string", key));
            dictionary[key] = text;
        }
    }
    return Json::array({dictionary}).dump(2) + '\n';
}

}  // namespace

void PlanTexts(Workshop& workshop) {
    for (const Path& folder : ListFolders(workshop.content / "texts")) {
        const Path name = "Localization" / folder.filename() / "Dictionaries/Default.json";
        workshop.tasks.Add(folder, [=, &workshop] { workshop.assets.Put(name, MergeLanguage(folder)); });
    }
}

}  // namespace Bake
