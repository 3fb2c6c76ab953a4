#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/KFInstance.h"

namespace KF {

/// Finds out whether the internet can be reached, by asking public web sites, each up to three times.
class CheckNetService : public KFInstance<CheckNetService> {
public:
    /// Takes the sites from the configuration's ProbeUrls.
    void InitData() override;

    /// Ignored while a check is running.
    void StartDoCheckNet(std::function<void(bool)> callBack);
    /// The callback is dropped. A probe that is in flight goes on.
    void StopCheckNet();
    /// Sends one probe.
    void DoAddCommand();

private:
    void OnProbeFailed();
    void Finish(bool passed);

    int mCheckCount = 0;
    std::function<void(bool)> mCallBack;
    bool mDoChecking = false;
    size_t mUrlIndex = 0;
    std::vector<std::string> mCheckUrls;
};

}  // namespace KF
