/*
 * Decides whether the game runs on its packaged resources, must be replaced from a store or needs
 * newer resources. In Package mode it initialises the local files and goes on to preloading.
 * Otherwise it fetches the build info, takes from it the address of the version file, and checks
 * the resource version list against that file before ProcedureUpdateResource takes over. The steps
 * start one another through callbacks and web events and share m_BuildInfo and m_VersionInfo, so
 * their order matters.
 */
#include "game/shell/procedures/ProcedureCheckVersion.h"

#include "app/core/UserData.h"
#include "app/resource/ResourceComponent.h"
#include "app/setting/SettingComponent.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/net/Network.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFNotification.h"
#include "framework/core/files/EnginePathExtension.h"
#include "game/data/SettingKey.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/CommandHandler.h"
#include "game/shell/procedures/ProcedureLaunch.h"
#include "game/shell/procedures/ProcedurePreload.h"
#include "game/shell/procedures/ProcedureUpdateResource.h"
#include "game/shell/startup/BuiltinDataComponent.h"
#include "game/shell/startup/JsonMapperHelper.h"
#include "game/shell/startup/UpdateResourceEventArgs.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr int kVersionFilePriority = 1;
// Shown both when the version file can not be fetched and when it can not be parsed.
constexpr char kVersionFileFailed[] = "网络错误，获取资源配置失败";

/// A build's store page and version file.
struct BuildAddresses {
    std::string app;
    std::string versionFile;
};

// The store address decides for both results: on Android, a build info without AndroidAppUrl gives
// the standalone pair, whatever its CheckVersionAndroidUrl holds.
BuildAddresses AddressesForDevice(const BuildInfo& build) {
    const DevicePlatform platform = Device().platform;
    if (platform == DevicePlatform::Android && !build.AndroidAppUrl.empty()) {
        return {build.AndroidAppUrl, build.CheckVersionAndroidUrl};
    }
    if (platform == DevicePlatform::IPhone && !build.IosAppUrl.empty()) {
        return {build.IosAppUrl, build.CheckVersionIosUrl};
    }
    return {build.StandaloneAppUrl, build.CheckVersionUrl};
}

// The last part of the update address, so these names must match the folders on the server. A
// platform other than Android and iPhone takes "Windows64".
std::string_view UpdateFolderOfDevice() {
    switch (Device().platform) {
        case DevicePlatform::Android: return "Android";
        case DevicePlatform::IPhone: return "IOS";
        default: return "Windows64";
    }
}

// The build info request is marked by this string and the version file request by the procedure's
// own pointer. By these marks the handlers tell the two apart and pass over other requests.
bool IsBuildInfoRequest(const App::WebRequestReport& request) {
    return App::IsUserData(request.UserData, std::string(ProcedureCheckVersion::kBuildInfoRequest));
}

/// No value when the text is not that record.
template <class Record>
std::optional<Record> ParseServerRecord(const std::string& text) {
    try {
        return JsonMapperHelper::ToObject<std::optional<Record>>(text);
    } catch (const FieldError&) {
        return std::nullopt;
    }
}

}  // namespace

APP_PROCEDURE(ProcedureCheckVersion);

std::string ProcedureCheckVersion::ResourceVersionName(std::string_view versionName, int internalResourceVersion) {
    // "1.4.2" with resource version 37 gives "1_4_2_37"; "1.4" has only two pieces and gives an
    // empty name.
    const std::vector<std::string_view> pieces = Split(versionName, ".");
    if (pieces.size() != 3) return {};
    return fmt::format("{0}_{1}_{2}_{3}", pieces[0], pieces[1], pieces[2], internalResourceVersion);
}

void ProcedureCheckVersion::OnInit(App::ProcedureOwner& /*procedureOwner*/) {
    // The callbacks are made once and reach the state machine through m_procedureOwner, which
    // OnEnter sets before a download can start.
    m_UpdateVersionListCallbacks.onSuccess = [this](const std::string& downloadUri) {
        Log::Info("Update latest version list from '{0}' success.", downloadUri);
        m_procedureOwner->ChangeState<ProcedureUpdateResource>();
    };
    m_UpdateVersionListCallbacks.onFailure = [this](const std::string& downloadUri, const std::string& message) {
        Log::Warning("Update latest version list from '{0}' failure, error message '{1}'.", downloadUri, message);
        // Starts again from the list alone, since the version file has already been read.
        RetryOrAsk("网络错误，获取资源列表失败", [this] { CheckVersionList(); });
    };
}

void ProcedureCheckVersion::OnEnter(App::ProcedureOwner& procedureOwner) {
    // As the entrance, it stands in for the launch.
    ProcedureLaunch::SetUp();
    m_procedureOwner = procedureOwner;
    // A record left from an earlier entry must not pass for this one's.
    m_VersionInfo.reset();
    // Subscribed before CheckNetwork, which may start the requests that these handlers answer.
    KFNotification::AddNotification(App::WebRequestSuccessEventArgs::EventId, this,
                                    &ProcedureCheckVersion::OnWebRequestSuccess);
    KFNotification::AddNotification(App::WebRequestFailureEventArgs::EventId, this,
                                    &ProcedureCheckVersion::OnWebRequestFailure);
    CheckNetwork();
}

void ProcedureCheckVersion::OnLeave(App::ProcedureOwner& procedureOwner, bool isShutdown) {
    UpdateProcedureBase::OnLeave(procedureOwner, isShutdown);
    if (isShutdown) return;
    // Undoes the subscriptions of OnEnter, which makes them anew at each entry.
    KFNotification::RemoveNotification(App::WebRequestSuccessEventArgs::EventId, this,
                                       &ProcedureCheckVersion::OnWebRequestSuccess);
    KFNotification::RemoveNotification(App::WebRequestFailureEventArgs::EventId, this,
                                       &ProcedureCheckVersion::OnWebRequestFailure);
}

void ProcedureCheckVersion::CheckNetwork() {
    // Tested before the resource mode, so Package mode waits for a network too. A retry runs the
    // whole check again.
    if (InternetReachability() == Reachability::NotReachable) {
        AskToRetry("联网失败，请检查网络连接", [this] { CheckNetwork(); });
    } else if (GameEntry::Resource->GetResourceMode() == App::ResourceMode::Package) {
        UsePackagedResources();
    } else {
        RequestBuildInfo();
    }
}

void ProcedureCheckVersion::UsePackagedResources() {
    GameEntry::Resource->InitResources(mWhileCurrent, [this] { m_procedureOwner->ChangeState<ProcedurePreload>(); });
}

void ProcedureCheckVersion::RequestBuildInfo() {
    UpdateResourceEventArgs::Fire(UpdateResourceEventType::UpdateBuildInfo);
    // The answer may come after this procedure has been left. `current` then no longer holds, and
    // the reply is dropped.
    const auto onReply = [this, current = Owner(mWhileCurrent)](CallBackStatus status, const std::any& reply) {
        if (current) OnBuildInfoReply(status, reply);
    };
    CommandHandler::Instance().AddCommonCommand(CommandHandler::kBuildInfoCommand, onReply);
}

void ProcedureCheckVersion::OnBuildInfoReply(CallBackStatus status, const std::any& reply) {
    // any_cast on a pointer gives null for another type, so a successful reply without a BuildInfo
    // counts as a failure.
    const auto* build = std::any_cast<BuildInfo>(&reply);
    if (status != CallBackStatus::CALL_SUCCESS || !build) {
        Log::Warning("获取配置失败");
        RetryOrAsk("网络错误，获取更新配置失败", [this] { RequestBuildInfo(); });
        return;
    }
    // This step is done, so the version file starts with a fresh count of retries.
    RetryTime = 0;
    m_BuildInfo = *build;
    GameEntry::Setting->SetInt(SettingKey::kResourceVersion, m_BuildInfo.InternalGameVersion);
    RequestVersionFile();
}

void ProcedureCheckVersion::OnBuildInfoFile(const std::string& text) {
    const std::optional<BuildInfo> build = ParseServerRecord<BuildInfo>(text);
    if (!build) {
        Log::Warning("Parse build info failure.");
        return;
    }
    m_BuildInfo = *build;
    Log::Warning("获取配置成功:{}", m_BuildInfo.CheckVersionUrl);
    // Tested first: with Stronger and Shenhe both 1, the player is still asked to download the new
    // version.
    if (m_BuildInfo.Stronger == 1) {
        AskOrQuit("游戏有更新，请前往下载新版本", "前往", [this] { GoToAppStore(); });
    } else if (m_BuildInfo.Shenhe == 1) {
        UsePackagedResources();
    } else {
        RequestVersionFile();
    }
}

void ProcedureCheckVersion::RequestVersionFile() {
    UpdateResourceEventArgs::Fire(UpdateResourceEventType::UpdateResourceFile);
    GameEntry::WebRequest->AddWebRequest(AddressesForDevice(m_BuildInfo).versionFile,
                                         {.priority = kVersionFilePriority, .userData = this});
}

void ProcedureCheckVersion::OnWebRequestSuccess(const App::WebRequestSuccessEventArgs& event) {
    if (App::IsUserData(event.UserData, this)) {
        OnVersionFile(event.ResponseBytes);
    } else if (IsBuildInfoRequest(event)) {
        OnBuildInfoFile(event.ResponseBytes);
    }
}

void ProcedureCheckVersion::OnWebRequestFailure(const App::WebRequestFailureEventArgs& event) {
    if (!App::IsUserData(event.UserData, this) && !IsBuildInfoRequest(event)) return;
    Log::Warning("Check version failure, error message '{0}'.", event.ErrorMessage);
    // Once the player has been asked, each further failure asks again at once.
    const Step request = [this] { RequestVersionFile(); };
    if (!Retry(request)) AskToRetry(kVersionFileFailed, request);
}

void ProcedureCheckVersion::OnVersionFile(const std::string& text) {
    m_VersionInfo = ParseServerRecord<VersionInfo>(text);
    if (!m_VersionInfo) {
        Log::Error("Parse VersionInfo failure.");
        RetryOrAsk(kVersionFileFailed, [this] { RequestVersionFile(); });
        return;
    }
    RetryTime = 0;
    const std::string& versionName = GameEntry::KFConfig->VersionName;
    Log::Info("Latest game version is '{0}', local game version is '{1}', local kf version is '{2}'.",
              m_VersionInfo->LatestGameVersion, versionName, Device().version);
    // Nothing follows a forced update here: the list is not checked and the procedure does not
    // change.
    if (m_VersionInfo->ForceGameUpdate) {
        GoToAppStore();
        return;
    }
    // The resource number comes from the version file, so a local version can move to a new folder
    // without a new build: "1.4.2" goes from 1_4_2_37 to 1_4_2_38 when the number rises by one.
    mCurResVersion = ResourceVersionName(versionName, m_VersionInfo->InternalResourceVersion);
    // Must be set before CheckVersionList, which may start downloading the list from there.
    App::ResourceUpdater::Get().SetUpdatePrefixUri(
        EnginePathExtension::Combine({m_VersionInfo->GameUpdateUrl, mCurResVersion, UpdateFolderOfDevice()}));
    CheckVersionList();
}

void ProcedureCheckVersion::CheckVersionList() {
    UpdateResourceEventArgs::Fire(UpdateResourceEventType::CheckResourceFile);
    App::ResourceUpdater& updater = App::ResourceUpdater::Get();
    // value() throws without a record. This step runs only once OnVersionFile has stored one, or
    // as a retry of itself.
    const VersionInfo& version = m_VersionInfo.value();
    if (updater.CheckVersionList(version.InternalResourceVersion) == App::CheckVersionListResult::Updated) {
        m_procedureOwner->ChangeState<ProcedureUpdateResource>();
        return;
    }
    const App::FileStamp stamp{version.VersionListLength, version.VersionListHashCode, version.VersionListZipLength,
                               version.VersionListZipHashCode};
    // From here the callbacks of OnInit carry on: success moves to the update, and failure leads
    // back to CheckVersionList.
    updater.UpdateVersionList(mWhileCurrent, stamp, m_UpdateVersionListCallbacks);
}

void ProcedureCheckVersion::GoToAppStore() const {
    std::string url = AddressesForDevice(m_BuildInfo).app;
    // The fetched info may lack an address for this device, so the built-in one is tried next.
    if (url.empty()) url = AddressesForDevice(GameEntry::BuiltinData->GetBuildInfo().value_or(BuildInfo())).app;
    // Only an http or https address is handed on; with anything else the error is logged and
    // nothing opens.
    if (!Http::IsWebAddress(url)) {
        Log::Error("The game must be updated, but its store address '{}' is not an http or https address.", url);
        return;
    }
    Application::OpenUrl(url);
    Log::Error("DownloadApp:{}", url);
    GameEntry::Platform->DownloadApp(url);
}

}  // namespace KF::Main
