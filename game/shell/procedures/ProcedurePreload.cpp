/*
 * Starts all the preloads at once and tracks them in m_LoadedFlag, which maps a key for each load
 * to whether it is done. OnUpdate polls that map; when no flag is false it opens the guide form,
 * waits for the form to exist and then calls FinishStart. Tables and the dictionary report through
 * notifications, atlases and layouts through callbacks given to the loader. The two kinds also
 * differ on failure: a failed table or dictionary keeps its flag false and holds the start, while
 * a failed atlas or layout is logged and counted as done.
 */
#include "game/shell/procedures/ProcedurePreload.h"

#include "app/core/UserData.h"
#include "app/entity/EntityComponent.h"
#include "app/localization/LocalizationComponent.h"
#include "app/resource/ResourceComponent.h"
#include "app/setting/SettingComponent.h"
#include "app/table/DataTableComponent.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/render/Atlas.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFDebug.h"
#include "framework/core/KFNotification.h"
#include "framework/core/files/AssetUtility.h"
#include "game/data/DataTableExtension.h"
#include "game/data/KFDataTableNameList.h"
#include "game/data/KFPreloadingData.h"
#include "game/forms/common/GuideForm.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/AdService.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/UiManager.h"
#include "game/shell/procedures/ProcedureMain.h"
#include "game/shell/startup/UpdateResourceEventArgs.h"

namespace KF::Main {

using namespace Engine;

namespace {

void LogPreloadStep(std::string_view message) {
    KFDebug::Log(message, "FFCC00");
}

void LogLoadError(std::string_view kind, std::string_view name, std::string_view path, std::string_view message) {
    Log::Error("Can not load {0} '{1}' from '{2}' with error message '{3}'.", kind, name, path, message);
}

// Touches no flag itself. The start is held because the caller leaves the failed item's flag
// false, and OnUpdate goes no further while one is. The path serves as both name and path in the
// log.
void StopTheStart(std::string_view kind, const std::string& path, std::string_view message) {
    LogLoadError(kind, path, path, message);
    UpdateResourceEventArgs::Fire(UpdateResourceEventType::LoadFailure, path);
}

}  // namespace

APP_PROCEDURE(ProcedurePreload);

void ProcedurePreload::OnEnter(App::ProcedureOwner& /*procedureOwner*/) {
    StatisticsService::Instance().OnEvent(StatId::kProcedurePreload, "procedure_preload", 1, false);
    // Subscribing comes before the loads so that an early reply is heard, and the map is cleared
    // before they add their keys.
    Subscribe();
    m_LoadedFlag.clear();
    mHasAskedForGuide = false;
    UpdateResourceEventArgs::Fire(UpdateResourceEventType::LoadResource);
    PreloadResources();
}

void ProcedurePreload::OnUpdate(App::ProcedureOwner& procedureOwner, float /*elapseSeconds*/,
                                float /*realElapseSeconds*/) {
    // An empty map would pass this test, so the loads must have entered their false flags before
    // the first update.
    if (!std::ranges::all_of(m_LoadedFlag, [](const auto& flag) { return flag.second; })) return;
    // OnUpdate keeps coming back here while the form is on its way; the exchange makes sure it is
    // asked for once per entry.
    if (!std::exchange(mHasAskedForGuide, true)) {
        LogPreloadStep("资源加载完成");
        UiManager::Instance().OpenForm(UIFormId::GuideForm);
    }
    if (GuideForm::CurGuideForm) FinishStart(procedureOwner);
}

void ProcedurePreload::OnLeave(App::ProcedureOwner& /*procedureOwner*/, bool /*isShutdown*/) {
    // The handlers were registered under this scope in On, and Subscribe registers them afresh at
    // the next entry.
    mWhileCurrent.Reset();
}

// Wraps a handler for one event type as a handler for the base type. The cast is unchecked: it
// relies on Event::EventId being raised with an Event and nothing else.
template <class Event, class Handler>
void ProcedurePreload::On(Handler handler) {
    KFNotification::AddNotification(Event::EventId, {mWhileCurrent, [handler](const App::EventArgs& event) {
                                                         handler(static_cast<const Event&>(event));
                                                     }});
}

void ProcedurePreload::Subscribe() {
    On<App::LoadDataTableSuccessEventArgs>([this](const auto& event) {
        // The loads below pass this as their user data. Replies to loads started elsewhere are
        // ignored and cannot add keys to the map.
        if (!App::IsUserData(event.UserData, this)) return;
        m_LoadedFlag[event.DataTableAssetName] = true;
        Log::Info("Load data table '{0}' OK. In {1}", event.DataTableAssetName, event.Duration);
    });
    On<App::LoadDataTableFailureEventArgs>([this](const auto& event) {
        if (App::IsUserData(event.UserData, this))
            StopTheStart("data table", event.DataTableAssetName, event.ErrorMessage);
    });
    On<App::LoadDictionarySuccessEventArgs>([this](const auto& event) {
        if (!App::IsUserData(event.UserData, this)) return;
        m_LoadedFlag[event.DictionaryAssetName] = true;
        Log::Info("Load dictionary '{0}' OK.", event.DictionaryAssetName);
    });
    On<App::LoadDictionaryFailureEventArgs>([this](const auto& event) {
        if (App::IsUserData(event.UserData, this))
            StopTheStart("dictionary", event.DictionaryAssetName, event.ErrorMessage);
    });
    // Not filtered by user data and tied to no flag: it logs every entity failure while registered
    // and never holds the start.
    On<App::ShowEntityFailureEventArgs>(
        [](const auto& event) { Log::Error("Show entity failure with error message '{0}'.", event.ErrorMessage); });
}

void ProcedurePreload::PreloadResources() {
    LogPreloadStep("PreLoadResourcesStar");
    for (const std::string_view name : KFDataTableNameList::DataTableNames) LoadDataTable(name);
    for (const std::string_view name : KFPreloadingData::PreloadingAtlas) LoadAtlas(name);
    for (const std::string_view entry : KFPreloadingData::PreloadingUIMoulds) LoadUIForm(entry);
    // Entities get no false flag beforehand, unlike the forms, so the start does not wait for
    // them. LoadLayout adds their key when the load ends.
    for (const std::string_view name : KFPreloadingData::PreloadingEntitys) {
        LoadLayout("LoadEntity", std::string(name), AssetUtility::GetEntityAsset(name));
    }
    LoadDictionary("Default");
    LogPreloadStep("PreLoadResourcesEnd");
    GameEntry::Setting->SaveSoon();
}

void ProcedurePreload::LoadDataTable(std::string_view name) {
    const std::string path = AssetUtility::GetDataTableAsset(name, GameEntry::KFConfig->GetLoadType());
    // The key must equal the asset name that the success event reports, which is why the path is
    // used and not the short name. It is set before the load begins, so a reply that comes at once
    // is not overwritten.
    m_LoadedFlag[path] = false;
    DataTableExtension::LoadDataTable(*GameEntry::DataTable, name, path, this);
}

void ProcedurePreload::LoadAtlas(std::string_view name) {
    // The prefix keeps an atlas apart from a form or entity of the same name in the shared map.
    const std::string flag = fmt::format("Atlas.{0}", name);
    const std::string path = AssetUtility::GetAtlasAsset(name, "UI");
    m_LoadedFlag[flag] = false;
    GameEntry::Resource->LoadAsset<Atlas>(
        this, path, [this, flag](const auto&) { m_LoadedFlag[flag] = true; },
        [this, flag, name, path](const std::string& message) {
            // Marked done on failure too, so a missing atlas does not block the start. The
            // callback holds name as a view, so its text must outlive the load.
            m_LoadedFlag[flag] = true;
            LogLoadError("atlas", name, path, message);
        });
}

void ProcedurePreload::LoadUIForm(std::string_view moduleAndName) {
    // An entry reads "module|name": "Shop|ShopForm" gives the module Shop and the form and flag
    // ShopForm. Without a bar there is one piece, which serves as both.
    const std::vector<std::string_view> pieces = Split(moduleAndName, "|");
    const std::string name(pieces.back());
    m_LoadedFlag[name] = false;
    LoadLayout("LoadUIform", name, AssetUtility::GetUIFormAsset(name, pieces.front(), "UI"));
}

// Shared by forms and entities. The name is copied into the callbacks but kind is held as a view,
// so callers must pass text that lasts, such as a literal. Success and failure both set the flag.
void ProcedurePreload::LoadLayout(std::string_view kind, const std::string& name, const std::string& path) {
    GameEntry::Resource->LoadAsset<Layout>(
        this, path,
        [this, kind, name](const auto&) {
            m_LoadedFlag[name] = true;
            LogPreloadStep(fmt::format("{} {} success!", kind, name));
        },
        [this, name, path](const std::string& message) {
            m_LoadedFlag[name] = true;
            LogLoadError("layout", name, path, message);
        });
}

void ProcedurePreload::LoadDictionary(std::string_view name) {
    const std::string path = AssetUtility::GetDictionaryAsset(name, KFLoadType::Json);
    m_LoadedFlag[path] = false;
    LogPreloadStep(path);
    GameEntry::Localization->ReadData(path, this);
}

void ProcedurePreload::FinishStart(App::ProcedureOwner& procedureOwner) {
    AdService::Instance().SetChangeBannerCpPlaceId();
    GameEntry::Platform->UpdateNetWork();
    GameEntry::Platform->GFInitFinish = true;
    LogPreloadStep("进入非热更流程");
    procedureOwner.ChangeState<ProcedureMain>();

    // What follows the change of state reads the player service and no field of this object, so it
    // does not depend on this procedure still being current.
    const UserData& player = PlayerService::Instance().Data;
    GameEntry::Platform->AnalyticsGold(player.Gold());
    GameEntry::Platform->AnalyticsLevel(player.Level());
    LocalABGroupManager::Instance().OnStat();
}

}  // namespace KF::Main
