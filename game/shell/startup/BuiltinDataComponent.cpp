/*
 * Turns the text assets listed in the scene into build info, version info and the first
 * dictionary. Each Init method reads its text through ContentOf and logs a problem instead of
 * passing a parse failure on, so the getters may still have no value afterwards.
 */
#include "game/shell/startup/BuiltinDataComponent.h"

#include "app/localization/LocalizationComponent.h"
#include "engine/core/Log.h"
#include "game/shell/GameEntry.h"
#include "game/shell/startup/JsonMapperHelper.h"

namespace KF::Main {

using namespace Engine;

namespace {

// A missing asset reads as empty text, so callers need one test for both cases.
std::string_view ContentOf(const std::shared_ptr<TextAsset>& asset) {
    return asset ? std::string_view(asset->Content()) : "";
}

}  // namespace

ENGINE_COMPONENT(BuiltinDataComponent);

void BuiltinDataComponent::InitBuildInfo() {
    if (ContentOf(m_BuildInfoTextAsset).empty()) {
        Log::Info("Build info can not be found or empty.");
        return;
    }
    try {
        // The records are assigned one after the other: if the second does not parse, the first
        // keeps its new value and mVersionInfo stays as it was.
        m_BuildInfo = JsonMapperHelper::ToObject<BuildInfo>(ContentOf(m_BuildInfoTextAsset));
        mVersionInfo = JsonMapperHelper::ToObject<VersionInfo>(ContentOf(mAndroidBuildInfoTextAsset));
    } catch (const FieldError&) {
        Log::Warning("Parse build info failure.");
    }
}

void BuiltinDataComponent::InitDefaultDictionary() {
    const std::string_view dictionary = ContentOf(m_DefaultDictionaryTextAsset);
    if (dictionary.empty()) {
        // Logged as information, since a start without this dictionary goes on.
        Log::Info("Default dictionary can not be found or empty.");
    } else if (!GameEntry::Localization->ParseData(dictionary)) {
        Log::Warning("Parse default dictionary failure.");
    }
}

void BuiltinDataComponent::ListFields(Fields& fields) {
    fields("m_BuildInfoTextAsset", m_BuildInfoTextAsset);
    fields("m_DefaultDictionaryTextAsset", m_DefaultDictionaryTextAsset);
    fields("mWinBuildInfoTextAsset", mWinBuildInfoTextAsset);
    fields("mIosBuildInfoTextAsset", mIosBuildInfoTextAsset);
    fields("mAndroidBuildInfoTextAsset", mAndroidBuildInfoTextAsset);
}

}  // namespace KF::Main
