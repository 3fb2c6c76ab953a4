/*
 * Starts the game's shell: it fills the static component handles, starts a one-second counter and
 * turns the application's pause and quit into signals. OnStart fixes the order, since the steps
 * after the two Init calls use components that those calls look up. The atlas hook is separate and
 * lasts only while the component is enabled.
 */
#include "game/shell/GameEntry.h"

#include "app/core/BaseComponent.h"
#include "app/core/Managers.h"
#include "app/procedure/DataNodeComponent.h"
#include "app/setting/SettingComponent.h"
#include "engine/fields/Fields.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/time/Timer.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/input/Input.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFConstant.h"
#include "framework/core/KFLogHelper.h"
#include "framework/platform/AnalyticsBase.h"
#include "framework/ui/UIUtils.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/startup/BuiltinDataComponent.h"
#include "game/shell/startup/BuiltinDataComponentGame.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(GameEntry);

void GameEntry::ListFields(Fields& fields) {
    fields("maxOLTime", maxOLTime);
}

void GameEntry::OnEnable() {
    Atlas::Requested().Connect(
        this, [](const std::string& name, Atlas::Reply reply) { UIUtils::ReplaceAtlas(name, std::move(reply)); });
}

void GameEntry::OnDisable() {
    Atlas::Requested().Disconnect(this);
}

void GameEntry::OnStart() {
    InitBuiltinComponents();
    InitCustomComponents();
    KFLogHelper::LogMessageReceived();

    // Counts once at once, then every second, so the counter already reads 1 when the start is
    // done.
    TimeRepeat();
    Timer::Register(this, 1, [this] { TimeRepeat(); }, {.looped = true});

    DataNode->SetData(std::string(KFConstant::Player::NeedOffLine), true);
    Base->SetFrameRate(60);
    Input::Current().SetMultiTouch(false);
    StatisticsService::Instance().OnEvent(StatId::kProcedureStart, "procedure_start", 1, false);
}

void GameEntry::InitCustomComponents() {
    const Node& builtin = GetNode();
    KFConfig = App::Managers::Get<KFConfigComponent>();
    Platform = builtin.At<PlatformComponent>("Platform");
    // The static of this class hides the base's one of the same name, so both have to be set for
    // code that reads either.
    GameEntryBase::Platform = Platform;
    BuiltinData = App::Managers::Get<BuiltinDataComponent>();
    BuiltinDataGame = App::Managers::Get<BuiltinDataComponentGame>();
    UICamera = builtin.At<Camera>("UI/UICamera");
    CanvasScaler = builtin.At<Engine::CanvasScaler>("UI/UI Form Instances");
    // Keeps the scaler's value as it is at start, so it has to be read after the handle above is
    // set.
    OriginalMatchWidthOrHeight = CanvasScaler->MatchWidthOrHeight();
    MainCamera = Camera::Main();
    Analytics = AnalyticsBase::Create();
    AtShutdown([] { Analytics.reset(); });
}

void GameEntry::TimeRepeat() {
    // The limit itself is still reached: with 60, the counter goes 59, 60, 0, which makes a cycle
    // of 61 steps.
    currentOLTime = currentOLTime + 1 > maxOLTime ? 0 : currentOLTime + 1;
}

void GameEntry::OnAppPause(bool paused) {
    OnPauseAction.Emit(paused);
    // Setting may still be null if the pause comes before the components have been looked up.
    if (paused && Setting) Setting->Save();
}

void GameEntry::OnAppQuit() {
    OnQuitAction.Emit();
    if (Setting) Setting->Save();
}

}  // namespace KF::Main
