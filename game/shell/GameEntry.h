#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "framework/core/GameEntryBase.h"

namespace KF {
class AnalyticsBase;
}

namespace KF::Main {

class BuiltinDataComponent;
class BuiltinDataComponentGame;
class PlatformComponent;

/// The scene's entry: it fills the registry before the first procedure runs, and passes the application's pause and
/// quit on to the services.
class GameEntry : public GameEntryBase {
public:
    static inline Engine::Handle<PlatformComponent> Platform;
    static inline Engine::Handle<BuiltinDataComponent> BuiltinData;
    static inline Engine::Handle<BuiltinDataComponentGame> BuiltinDataGame;
    /// Null until the scene has started.
    static inline std::shared_ptr<AnalyticsBase> Analytics;
    static inline float OriginalMatchWidthOrHeight = 0;

    /// True on pause and false on resume. The settings are saved after the listeners of a pause or quit have run.
    static inline Engine::Signal<bool> OnPauseAction;
    static inline Engine::Signal<> OnQuitAction;

    /// Seconds online, which start again from 0 after maxOLTime.
    float currentOLTime = 0;
    float maxOLTime = 60;

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    void InitCustomComponents();
    void TimeRepeat();
};

}  // namespace KF::Main
