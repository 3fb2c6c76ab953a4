#pragma once

#include <memory>
#include <optional>

#include "app/core/Manager.h"
#include "engine/io/TextAsset.h"
#include "framework/core/records/BuildInfo.h"
#include "framework/core/records/VersionInfo.h"

namespace KF::Main {

/// The data that comes with the scene, and so is there before any resource is loaded.
class BuiltinDataComponent : public App::Manager {
public:
    void InitBuildInfo();
    void InitDefaultDictionary();

    // No value until InitBuildInfo has read them.
    std::optional<BuildInfo>& GetBuildInfo() { return m_BuildInfo; }
    const std::optional<VersionInfo>& GetVersionInfo() const { return mVersionInfo; }

    void ListFields(Engine::Fields& fields) override;

private:
    std::shared_ptr<Engine::TextAsset> m_BuildInfoTextAsset;
    std::shared_ptr<Engine::TextAsset> m_DefaultDictionaryTextAsset;
    std::shared_ptr<Engine::TextAsset> mWinBuildInfoTextAsset;
    std::shared_ptr<Engine::TextAsset> mIosBuildInfoTextAsset;
    std::shared_ptr<Engine::TextAsset> mAndroidBuildInfoTextAsset;
    std::optional<BuildInfo> m_BuildInfo;
    std::optional<VersionInfo> mVersionInfo;
};

}  // namespace KF::Main
