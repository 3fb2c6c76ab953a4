#pragma once

#include "app/core/BaseComponent.h"
#include "app/localization/LocalizationComponent.h"
#include "app/resource/ResourceComponent.h"
#include "app/table/DataTableComponent.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/platform/PlatformComponentBase.h"

namespace Testing {

/// Builds the least scene that a platform component works in, and fills the entry's slots from it.
template <class Platform = KF::PlatformComponentBase>
void BuildPlatformScene() {
    Engine::Node& builtin = Engine::Node::Create("Builtin");
    builtin.AddComponent<App::BaseComponent>();
    builtin.AddComponent<App::DataTableComponent>();
    builtin.AddComponent<App::LocalizationComponent>();
    builtin.AddComponent<App::ResourceComponent>();
    KF::GameEntryBase::InitBuiltinComponents();
    KF::GameEntryBase::KFConfig = builtin.AddComponent<KF::KFConfigComponent>();
    KF::GameEntryBase::Platform = Engine::Node::Create("Platform", &builtin).AddComponent<Platform>();
}

inline KF::PlatformComponentBase& Platform() {
    return *KF::GameEntryBase::Platform;
}

}  // namespace Testing
