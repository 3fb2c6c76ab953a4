/*
 * Keeps the static handles through which the game reaches its managers, and starts and ends their
 * use. Init empties the handles and InitBuiltinComponents looks the managers up, so it has to run
 * after Init. SetLanguage works through two of the handles and needs them filled. While the
 * component is enabled it also answers requests for atlases.
 */
#include "framework/core/GameEntryBase.h"

#include "app/core/BaseComponent.h"
#include "app/core/ConfigComponent.h"
#include "app/core/IdleComponents.h"
#include "app/core/Managers.h"
#include "app/entity/EntityComponent.h"
#include "app/event/EventComponent.h"
#include "app/localization/LocalizationComponent.h"
#include "app/pool/ObjectPoolComponent.h"
#include "app/procedure/DataNodeComponent.h"
#include "app/procedure/FsmComponent.h"
#include "app/procedure/ProcedureComponent.h"
#include "app/resource/ResourceComponent.h"
#include "app/resource/SceneComponent.h"
#include "app/setting/SettingComponent.h"
#include "app/sound/SoundComponent.h"
#include "app/table/DataTableComponent.h"
#include "app/ui/UIComponent.h"
#include "app/web/DownloadComponent.h"
#include "app/web/WebRequestComponent.h"
#include "engine/render/Atlas.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/ui/UIUtils.h"

namespace KF {
namespace {

template <class Action>
void WithManagerSlots(Action action) {
    using Entry = GameEntryBase;
    // A manager left out of this list is neither cleared by Init nor found by
    // InitBuiltinComponents.
    action(Entry::Base, Entry::DataNode, Entry::DataTable, Entry::Debugger, Entry::Download, Entry::Entity,
           Entry::Event, Entry::Fsm, Entry::Localization, Entry::Network, Entry::ObjectPool, Entry::Procedure,
           Entry::Resource, Entry::Scene, Entry::Setting, Entry::Sound, Entry::UI, Entry::WebRequest, Entry::Config);
}

// The slot's own type says which manager to look for.
template <class T>
void FillManagerSlot(Engine::Handle<T>& slot) {
    slot = App::Managers::Find<T>();
}

}  // namespace

void GameEntryBase::Init() {
    WithManagerSlots([](auto&... slots) { ((slots = nullptr), ...); });
    Platform = nullptr;
}

void GameEntryBase::InitBuiltinComponents() {
    WithManagerSlots([](auto&... slots) { (FillManagerSlot(slots), ...); });
}

void GameEntryBase::Shutdown(App::ShutdownType shutdownType) {
    // The cache is dropped before the managers shut down, and kept when the type is None.
    if (shutdownType != App::ShutdownType::None) UIUtils::CleanCache();
    App::Managers::Shutdown(shutdownType);
}

void GameEntryBase::SetLanguage(App::Language language) {
    Localization->SetLanguage(language);
    // The dictionary is loaded after the language is set, so that the load already runs under the
    // new one.
    KFConfig->LoadDictionary("Default");
}

void GameEntryBase::OnEnable() {
    // The connection is made under `this`, which is what OnDisable uses to remove it.
    Engine::Atlas::Requested().Connect(this, UIUtils::ReplaceAtlas2);
}

void GameEntryBase::OnDisable() {
    Engine::Atlas::Requested().Disconnect(this);
}

void GameEntryBase::OnDestroy() {
    App::Managers::Shutdown(App::ShutdownType::None);
}

}  // namespace KF
