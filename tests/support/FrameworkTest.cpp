/*
 * Adds the framework's components to the app test's scene and loads the packaged dictionary. The
 * slots of GameEntryBase are filled before the texts are added, because the texts go in through
 * its Localization slot.
 */
#include "tests/support/FrameworkTest.h"

#include <nlohmann/json.hpp>

#include "app/localization/LocalizationComponent.h"
#include "engine/fields/Json.h"
#include "engine/io/Files.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/files/AssetUtility.h"

namespace Testing {

using namespace Engine;

void AddPackagedTexts() {
    const std::string path = KF::AssetUtility::GetDictionaryAsset("Default", KF::KFLoadType::Json);
    // Without a packaged dictionary the scene simply has no texts.
    if (!Files::Exists(path)) return;
    for (const Json& texts : ParseJson(Files::Read(path))) {
        for (const auto& [key, text] : texts.items()) {
            if (key != "Language") KF::GameEntryBase::Localization->AddRawString(key, text.get<std::string>());
        }
    }
}

void FrameworkTest::Populate() {
    AppTest::Populate();
    // The result of Find is dereferenced at once, so the base class must have built "Builtin" by
    // now.
    Node& builtin = *Scene::Current().Find("Builtin");
    Layout::Parse(fmt::format(R"(<SettingComponent name="Setting" helper="{}"/>)", SettingHelper()))
        ->Instantiate(&builtin);
    // Comes after the settings node is in the tree, so that the component exists when the slots
    // are filled.
    KF::GameEntryBase::InitBuiltinComponents();
    KF::GameEntryBase::KFConfig = Node::Create("KFConfig", &builtin).AddComponent<KF::KFConfigComponent>();
    AddPackagedTexts();
}

}  // namespace Testing
