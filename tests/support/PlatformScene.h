/*
 * Builds a small scene from a layout string and points GameEntryBase's slots at its components, so
 * that a platform component can run without the whole app. BuildPlatformScene has to come before
 * Platform, which dereferences a slot that it fills.
 */
#pragma once

#include "engine/layout/Layout.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/platform/PlatformComponentBase.h"

namespace Testing {

/// Builds the least scene that a platform component works in, and fills the entry's slots from it.
template <class Platform = KF::PlatformComponentBase>
void BuildPlatformScene() {
    Engine::Node& builtin = Engine::Layout::Parse(R"(
        <Node name="Builtin">
          <BaseComponent/> <DataTableComponent/> <LocalizationComponent/> <ResourceComponent/>
          <SoundComponent groups='[{"name": "Music", "volume": 0.5}, {"name": "Sound", "volume": 0.8}]'/>
          <Node name="UI" layer="UI">
            <Camera name="UICamera" shownLayer="UI" pos="0 0 -10"/>
            <Canvas name="UI Form Instances"><CanvasScaler/><HitTester/></Canvas>
          </Node>
        </Node>)")
                                ->Instantiate();
    builtin.SetName("Builtin");
    KF::GameEntryBase::InitBuiltinComponents();
    // KFConfig and Platform are assigned after InitBuiltinComponents, so the values set here are
    // the ones that remain.
    KF::GameEntryBase::KFConfig = builtin.AddComponent<KF::KFConfigComponent>();
    KF::GameEntryBase::Platform = Engine::Node::Create("Platform", &builtin).AddComponent<Platform>();
}

// Gives the base type whichever component the scene was built with.
inline KF::PlatformComponentBase& Platform() {
    return *KF::GameEntryBase::Platform;
}

}  // namespace Testing
