#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class CanvasScaler;
}  // namespace Engine

namespace App {
enum class Language : uint8_t;
enum class ShutdownType;
class BaseComponent;
class ConfigComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FsmComponent;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
}  // namespace App

namespace KF {

class HotfixRuntimeComponentBase;
class KFConfigComponent;
class PlatformComponentBase;

/// Where everybody finds the scene's managers: `GameEntryBase::UI->...`, with that manager's header included. The
/// game's entry component derives from it and fills the slots when the scene starts.
class GameEntryBase : public Engine::Component {
public:
    static inline Engine::Handle<App::BaseComponent> Base;
    static inline Engine::Handle<App::DataNodeComponent> DataNode;
    static inline Engine::Handle<App::DataTableComponent> DataTable;
    static inline Engine::Handle<App::DebuggerComponent> Debugger;
    static inline Engine::Handle<App::DownloadComponent> Download;
    static inline Engine::Handle<App::EntityComponent> Entity;
    static inline Engine::Handle<App::EventComponent> Event;
    static inline Engine::Handle<App::FsmComponent> Fsm;
    static inline Engine::Handle<App::LocalizationComponent> Localization;
    static inline Engine::Handle<App::NetworkComponent> Network;
    static inline Engine::Handle<App::ObjectPoolComponent> ObjectPool;
    static inline Engine::Handle<App::ProcedureComponent> Procedure;
    static inline Engine::Handle<App::ResourceComponent> Resource;
    static inline Engine::Handle<App::SceneComponent> Scene;
    static inline Engine::Handle<App::SettingComponent> Setting;
    static inline Engine::Handle<App::SoundComponent> Sound;
    static inline Engine::Handle<App::UIComponent> UI;
    static inline Engine::Handle<App::WebRequestComponent> WebRequest;
    static inline Engine::Handle<App::ConfigComponent> Config;

    static inline Engine::Handle<PlatformComponentBase> Platform;
    static inline Engine::Handle<KFConfigComponent> KFConfig;
    static inline Engine::Handle<Engine::Camera> UICamera;
    static inline Engine::Handle<Engine::Camera> MainCamera;
    static inline Engine::Handle<Engine::CanvasScaler> CanvasScaler;
    static inline Engine::Handle<HotfixRuntimeComponentBase> HotfixRuntime;

    /// Empties the managers' slots and Platform.
    static void Init();
    /// Fills the managers' slots, Base to Config, from the scene.
    static void InitBuiltinComponents();
    static void Shutdown(App::ShutdownType shutdownType);
    /// Switches to the language and loads its dictionary; the open forms follow when it has arrived.
    static void SetLanguage(App::Language language);

protected:
    /// While enabled, it answers the engine's requests for atlases from the "Modules" folder.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace KF
