/*
 * Answers text lookups from a map that dictionaries fill. ReadData has the ResourceComponent load
 * a file and hands its content to the helper, which calls back into AddRawString for its entries.
 * The outcome is queued as an event, so its handlers run after the callback, when the event pool
 * is drained. The helper is made in OnCreate, and SystemLanguage and ParseData need it.
 */
#include "app/localization/LocalizationComponent.h"

#include "app/core/Managers.h"
#include "app/event/EventComponent.h"
#include "app/localization/DefaultLocalizationHelper.h"
#include "app/resource/ResourceComponent.h"
#include "engine/core/Log.h"
#include "engine/fields/Fields.h"
#include "engine/io/TextAsset.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(LocalizationComponent);

Language LocalizationComponent::SystemLanguage() const {
    return mHelper->SystemLanguage();
}

const std::string& LocalizationComponent::GetString(std::string_view key) const {
    if (const auto entry = mStrings.find(key); entry != mStrings.end()) return entry->second;
    if (const auto missing = mMissingKeys.find(key); missing != mMissingKeys.end()) return *missing;
    Log::Warning("The dictionary has no text '{}'.", key);
    // The reference is to the set's own copy of the key, which stays in place because a std::set
    // does not move its elements and nothing here removes them. A text added later still wins,
    // since mStrings is searched first.
    return *mMissingKeys.emplace(key).first;
}

bool LocalizationComponent::AddRawString(std::string_view key, std::string_view value) {
    // A taken key keeps its first text: after "ok" with "Yes", adding "ok" with "No" returns false
    // and changes nothing.
    return !key.empty() && mStrings.emplace(key, value).second;
}

bool LocalizationComponent::ParseData(std::string_view dictionaryString, const std::any& userData) {
    return mHelper->ParseData(*this, dictionaryString, userData);
}

void LocalizationComponent::ReadData(const std::string& dictionaryAssetName, std::any userData) {
    // Both callbacks copy the name and the user data, because they run on a later frame, when the
    // arguments of ReadData are gone.
    const auto onFailed = [=, this](const std::string& message) {
        FireFailure(dictionaryAssetName, message, userData);
    };
    const auto onLoaded = [=, this](const std::shared_ptr<TextAsset>& asset) {
        // Done before the parse, so that it happens whether or not the text can be read.
        Assets::Forget(dictionaryAssetName);
        if (!ParseData(asset->Content(), userData)) return onFailed("The dictionary can not be read.");
        LoadDictionarySuccessEventArgs success;
        success.DictionaryAssetName = dictionaryAssetName;
        success.UserData = userData;
        FireEvent(Managers::Get<EventComponent>(), this, std::move(success));
    };
    Managers::Get<ResourceComponent>().LoadAsset<TextAsset>(this, dictionaryAssetName, onLoaded, onFailed);
}

void LocalizationComponent::FireFailure(std::string assetName, std::string errorMessage, std::any userData) {
    LoadDictionaryFailureEventArgs failure;
    failure.DictionaryAssetName = std::move(assetName);
    failure.ErrorMessage = std::move(errorMessage);
    failure.UserData = std::move(userData);
    FireEvent(Managers::Get<EventComponent>(), this, std::move(failure));
}

void LocalizationComponent::ListFields(Fields& fields) {
    fields("helper", mHelperName);
}

void LocalizationComponent::OnCreate() {
    Manager::OnCreate();
    mHelper = AddHelper<DefaultLocalizationHelper>(Node::Create("Localization Helper", &GetNode()), mHelperName);
}

}  // namespace App
