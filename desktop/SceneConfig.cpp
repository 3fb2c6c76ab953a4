/*
 * Reads the JSON configuration, checks it and lays it over a scene. Parse splits off the two
 * free-form objects, KFConfig and custom, reads the rest through ListFields and validates the
 * result. Overlay is used twice: on a throwaway component during validation, so that a mistake
 * shows before any scene is touched, and on the scene's own component in ApplyTo. Errors are
 * thrown as FieldError with the key at fault.
 */
#include "desktop/SceneConfig.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "app/procedure/ProcedureComponent.h"
#include "app/resource/ResourceComponent.h"
#include "engine/net/Http.h"
#include "framework/core/KFConfigComponent.h"

namespace Desktop {
namespace {

using namespace Engine;

// Writes a record through its own field list, so that the keys of the result can serve as the list
// of names that a configuration may use.
template <class Record>
Json FieldsAsJson(Record& record) {
    return WriteJson([&](Fields& fields) { fields.Visit(record); }, JsonStyle::Utility);
}

/// Reading skips a key that has no field, but in a configuration that is a typing mistake.
void RefuseUnknownKeys(const Json& given, const Json& known, std::string_view prefix) {
    // Only one level is examined; a nested object needs a call of its own, as "shell" gets in
    // Parse.
    if (!given.is_object()) throw FieldError(fmt::format("{}: an object was expected", prefix));
    for (const auto& entry : given.items()) {
        if (!known.contains(entry.key())) throw FieldError(fmt::format("{} has no key '{}'", prefix, entry.key()));
    }
}

void RequireOneOf(std::string_view key, const std::optional<std::string>& value,
                  std::initializer_list<std::string_view> choices) {
    // A value that was not given passes.
    if (value && std::ranges::count(choices, *value) == 0) {
        throw FieldError(fmt::format("{}: '{}' is not one of {}", key, *value, fmt::join(choices, ", ")));
    }
}

void OverlayFields(const Json& overlay, KF::KFConfigComponent& config) {
    // A table that is given replaces the whole field, so the addresses that it leaves out are put back.
    const KF::KFStringDictionary builtIn = config.NetConfigs;
    // The wrapping object lets `config` be read as a field, in place, so that fields the overlay
    // does not mention keep their values.
    ReadJson(
        Json{{"KFConfig", overlay}}, [&](Fields& fields) { fields("KFConfig", config); }, JsonStyle::Utility);
    for (const auto& [key, address] : builtIn) {
        // An address from the overlay wins over the built-in one of the same key. An overlay can
        // therefore change or add addresses but not remove one.
        if (!config.NetConfigs.contains(key)) config.NetConfigs[key] = address;
    }
}

// The JSON type picks the cell's type: 1 becomes an Int and 1.0 a Float. A whole number outside
// int, such as 3000000000, is refused instead of being cut short, and so are null, arrays and
// objects.
KF::KFGroup CustomCell(const std::string& key, const Json& value) {
    using Type = KF::KFGroup::DataType;
    if (value.is_boolean()) return {Type::Bool, key, value.get<bool>()};
    if (value.is_string()) return {Type::String, key, value.get<std::string>()};
    if (value.is_number_float()) return {Type::Float, key, value.get<float>()};
    if (value.is_number_integer() && std::in_range<int>(value.get<int64_t>()))
        return {Type::Int, key, value.get<int>()};
    throw FieldError(fmt::format("custom.{}: true, false, a number or a text was expected", key));
}

// Custom values are laid over one key at a time, and those already in the component under other
// keys stay. An overlay with neither object changes nothing.
void Overlay(const SceneConfig& overlay, KF::KFConfigComponent& config) {
    if (overlay.KFConfig) {
        RefuseUnknownKeys(*overlay.KFConfig, FieldsAsJson(config), "KFConfig");
        OverlayFields(*overlay.KFConfig, config);
    }
    if (!overlay.custom) return;
    if (!overlay.custom->is_object()) throw FieldError("custom: an object was expected");
    for (const auto& entry : overlay.custom->items())
        config.CustomDic[entry.key()] = CustomCell(entry.key(), entry.value());
}

// The member is erased once copied, because ListFields does not name it and the check for unknown
// keys would refuse it. A document that is no object contains nothing, so it passes through here
// and is refused by that check.
std::shared_ptr<const Json> TakeMember(Json& object, const std::string& key) {
    if (!object.contains(key)) return nullptr;
    auto member = std::make_shared<const Json>(object[key]);
    object.erase(key);
    return member;
}

void Validate(const SceneConfig& config) {
    RequireOneOf("entrance", config.entrance, {"ProcedureLaunch", "ProcedureCheckVersion"});
    RequireOneOf("resourceMode", config.resourceMode, {"Package", "Remote"});
    RequireOneOf("network", config.network, {"auto", "wifi", "mobile", "none"});
    // No list is fine, but an empty one is refused, and a single bad address refuses the whole
    // list.
    if (config.probeUrls &&
        (config.probeUrls->empty() || !std::ranges::all_of(*config.probeUrls, Http::IsWebAddress))) {
        throw FieldError("probeUrls: one or more http or https addresses were expected");
    }
    // Trying the overlay on a fresh component runs the same checks and conversions that ApplyTo
    // will run later.
    KF::KFConfigComponent trial;
    Overlay(config, trial);
    // The number read may lie outside the enumeration, so the range is checked on the result of
    // the overlay.
    if (trial.LoadType < KF::KFLoadType::Text || trial.LoadType > KF::KFLoadType::Json) {
        throw FieldError("KFConfig.LoadType: a number from 0 to 3 was expected");
    }
}

}  // namespace

SceneConfig SceneConfig::Parse(std::string_view json) {
    Json document = ParseJson(json);
    SceneConfig config;
    config.KFConfig = TakeMember(document, "KFConfig");
    config.custom = TakeMember(document, "custom");
    // This must follow both TakeMember calls and precede ReadJson, which would pass over a
    // misspelt key in silence.
    RefuseUnknownKeys(document, FieldsAsJson(config), "the configuration");
    if (document.contains("shell")) RefuseUnknownKeys(document["shell"], FieldsAsJson(config.shell), "shell");
    ReadJson(
        document, [&](Fields& fields) { fields.Visit(config); }, JsonStyle::Utility);
    Validate(config);
    return config;
}

void SceneConfig::ListFields(Fields& fields) {
    fields("entrance", entrance);
    fields("resourceMode", resourceMode);
    fields("network", network);
    fields("probeUrls", probeUrls);
    fields("shell", shell);
}

// "auto" and a missing value both fall through to no value; other words were refused by Validate.
std::optional<Reachability> SceneConfig::FixedReachability() const {
    if (network == "wifi") return Reachability::LocalNetwork;
    if (network == "mobile") return Reachability::CarrierData;
    if (network == "none") return Reachability::NotReachable;
    return std::nullopt;
}

void SceneConfig::ApplyTo(Node& scene) const {
    if (entrance) scene.At<App::ProcedureComponent>("Procedure").SetEntrance(*entrance);
    if (resourceMode) {
        // Anything but "Remote" means Package, which holds because Validate admits only these two.
        const auto mode = resourceMode == "Remote" ? App::ResourceMode::Remote : App::ResourceMode::Package;
        scene.At<App::ResourceComponent>("Resource").SetResourceMode(mode);
    }
    auto& config = scene.At<KF::KFConfigComponent>("KFConfig");
    if (probeUrls) config.ProbeUrls = *probeUrls;
    Overlay(*this, config);
}

}  // namespace Desktop
