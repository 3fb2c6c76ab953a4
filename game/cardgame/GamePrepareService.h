#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/time/Timer.h"
#include "framework/core/KFInstance.h"

namespace KF::Main {

/// The two waits before an online game, each behind the connecting veil: a probe of the network, whose outcome only
/// the statistics see, and a search for opponents that is just a pause.
class GamePrepareService : public KFInstance<GamePrepareService> {
public:
    /// Ends with GP_ConnectServiceSuccess, whatever the probe finds. `retry` is 0 on a first try.
    void ToConnectService(int retry);
    /// Ends with GP_MatchSuccess.
    void ToMatch();
    /// Drops the waits under way and closes the veil. A probe under way is still counted when it answers.
    void Cancel();
    bool HoldsVeil() const { return connectingFormSerialId.has_value(); }

private:
    void StartConnecting();
    void ReportProgress(float seconds);
    void OnProbeAnswered(bool succeed, int retry);
    void OnConnectFinish(bool succeed, int retry);
    void ReportConnectResult(bool succeed, int retry);
    void OpenVeil();
    void CloseVeil();

    Engine::Scope mWaits;
    std::optional<int> connectingFormSerialId;
    Engine::Timer counter;
    Engine::Timer mMatch;
    double StartConnectTime = 0;
    int mReportedTenths = 0;
};

}  // namespace KF::Main
