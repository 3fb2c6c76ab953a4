#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "app/resource/update/ResourceUpdater.h"
#include "game/shell/procedures/UpdateProcedureBase.h"

namespace KF::Main {

class UpdateResourceForm;

/// Downloads the resources that differ from the server's, group by group, and then hands over to the preload.
class ProcedureUpdateResource : public UpdateProcedureBase {
public:
    /// A larger download needs the player's consent.
    static constexpr int64_t kLargestSilentUpdate = 2 * 1024 * 1024;

protected:
    void OnEnter(App::ProcedureOwner& procedureOwner) override;
    void OnUpdate(App::ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(App::ProcedureOwner& procedureOwner, bool isShutdown) override;

private:
    template <class Event>
    void Subscribe(void (ProcedureUpdateResource::*handler)(const Event&));

    void OnCheckResourcesComplete(const App::ResourceCheckResult& result);
    void StartUpdateResources();
    void UpdateGroup(const std::string& group);
    void OnUpdateResourcesComplete(const std::string& group, bool result);

    void OnResourceUpdateStart(const App::ResourceUpdateStartEventArgs& event);
    void OnResourceUpdateChanged(const App::ResourceUpdateChangedEventArgs& event);
    void OnResourceUpdateSuccess(const App::ResourceUpdateSuccessEventArgs& event);
    void OnResourceUpdateFailure(const App::ResourceUpdateFailureEventArgs& event);
    void SetDownloadedLength(const std::string& name, int length);
    void RefreshProgress();

    bool m_UpdateAllComplete = false;
    int m_UpdateCount = 0;
    int64_t m_UpdateTotalZipLength = 0;
    int m_UpdateSuccessCount = 0;
    /// The bytes that have arrived of each resource.
    std::map<std::string, int> m_UpdateLengthData;
    Engine::Handle<UpdateResourceForm> m_UpdateResourceForm;
};

}  // namespace KF::Main
