#pragma once

#include <any>
#include <optional>
#include <string>

#include "app/resource/update/ResourceUpdater.h"
#include "app/web/WebRequestComponent.h"
#include "framework/core/records/BuildInfo.h"
#include "framework/core/records/VersionInfo.h"
#include "framework/platform/records/CallBackStatus.h"
#include "game/shell/procedures/UpdateProcedureBase.h"

namespace KF::Main {

/// The entrance of a build that is kept up to date from a server. It asks for the build info, the version file and the
/// version list in turn, and ends in the app store, the resource update or the preload.
class ProcedureCheckVersion : public UpdateProcedureBase {
public:
    /// The user data of a web request, whoever makes it, whose reply is a BuildInfo for this procedure to act on.
    static constexpr char kBuildInfoRequest[] = "CheckVersionUrl";

    /// "1_2_3_7"; empty unless the version has three numbers.
    static std::string ResourceVersionName(std::string_view versionName, int internalResourceVersion);

protected:
    void OnInit(App::ProcedureOwner& procedureOwner) override;
    void OnEnter(App::ProcedureOwner& procedureOwner) override;
    void OnLeave(App::ProcedureOwner& procedureOwner, bool isShutdown) override;

private:
    void CheckNetwork();
    void UsePackagedResources();

    void RequestBuildInfo();
    void OnBuildInfoReply(CallBackStatus status, const std::any& reply);
    void OnBuildInfoFile(const std::string& text);

    void RequestVersionFile();
    void OnWebRequestSuccess(const App::WebRequestSuccessEventArgs& event);
    void OnWebRequestFailure(const App::WebRequestFailureEventArgs& event);
    void OnVersionFile(const std::string& text);

    void CheckVersionList();
    void GoToAppStore() const;

    Engine::Handle<App::ProcedureOwner> m_procedureOwner;
    BuildInfo m_BuildInfo;
    std::optional<VersionInfo> m_VersionInfo;
    App::UpdateVersionListCallbacks m_UpdateVersionListCallbacks;
    std::string mCurResVersion;
};

}  // namespace KF::Main
