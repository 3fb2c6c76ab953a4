#include "framework/core/GameEntryBase.h"

#include "app/core/BaseComponent.h"
#include "app/core/Managers.h"
#include "app/event/EventComponent.h"
#include "app/localization/LocalizationComponent.h"
#include "app/resource/ResourceComponent.h"
#include "app/setting/SettingComponent.h"
#include "app/table/DataTableComponent.h"
#include "framework/core/KFConfigComponent.h"

namespace KF {
namespace {

template <class Action>
void WithManagerSlots(Action action) {
    using Entry = GameEntryBase;
    action(Entry::Base, Entry::DataTable, Entry::Event, Entry::Localization, Entry::Resource, Entry::Setting);
}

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
    App::Managers::Shutdown(shutdownType);
}

void GameEntryBase::SetLanguage(App::Language language) {
    Localization->SetLanguage(language);
    KFConfig->LoadDictionary("Default");
}

void GameEntryBase::OnDestroy() {
    App::Managers::Shutdown(App::ShutdownType::None);
}

}  // namespace KF
