#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/core/KFInstance.h"

namespace KF {

/// Finds out whether the internet can be reached, by asking public web sites, each up to three times.
class CheckNetService : public KFInstance<CheckNetService> {
public:
    /// Ignored while a check is running.
    void StartDoCheckNet(std::function<void(bool)> callBack);
    /// The callback is dropped. A probe that is in flight goes on.
    void StopCheckNet();
    /// Sends one probe.
    void DoAddCommand();

    /// The sites, in the order they are tried.
    void SetCheckUrls(std::vector<std::string> urls);

private:
    void OnProbeFailed();
    void Finish(bool passed);

    int mCheckCount = 0;
    std::function<void(bool)> mCallBack;
    bool mDoChecking = false;
    size_t mUrlIndex = 0;
    std::vector<std::string> mCheckUrls{"https://example.com/", "https://example.org/"};
};

}  // namespace KF
