#include "framework/net/CheckNetService.h"

#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFDebug.h"
#include "framework/net/CommandService.h"

namespace KF {
namespace {

constexpr char kProbeCommand[] = "CheckConnectService";
constexpr int kProbesPerSite = 3;

}  // namespace

void CheckNetService::InitData() {
    mCheckUrls = GameEntryBase::KFConfig->ProbeUrls;
}

void CheckNetService::StartDoCheckNet(std::function<void(bool)> callBack) {
    if (mDoChecking) return;
    KFDebug::Log("开始检查网络状态");
    mDoChecking = true;
    mCallBack = std::move(callBack);
    mCheckCount = 0;
    DoAddCommand();
}

void CheckNetService::StopCheckNet() {
    mCallBack = nullptr;
    mDoChecking = false;
    mCheckCount = 0;
}

void CheckNetService::DoAddCommand() {
    if (mUrlIndex >= mCheckUrls.size()) return Finish(false);

    const auto onResult = [this](CallBackStatus status, const std::any& /*reply*/) {
        if (status != CallBackStatus::CALL_SUCCESS) return OnProbeFailed();
        KFDebug::Log("检查网络链接成功!");
        Finish(true);
    };
    const auto probe = std::make_shared<NetData>(kProbeCommand, nullptr, onResult);
    probe->UrlStr = mCheckUrls[mUrlIndex];
    probe->ThirdPartyUrl = true;
    CommandService::Instance().AddExecuteCommand(probe);
}

void CheckNetService::OnProbeFailed() {
    KFDebug::Log("检查网络链接失败!");
    if (++mCheckCount >= kProbesPerSite) {
        KFDebug::Log("连续3次失败，切换网址检查");
        ++mUrlIndex;
        mCheckCount = 0;
    }
    DoAddCommand();
}

/// Resets first, so that a callback that starts another check starts it from the first site.
void CheckNetService::Finish(bool passed) {
    const auto callBack = std::move(mCallBack);
    StopCheckNet();
    mUrlIndex = 0;
    if (callBack) callBack(passed);
}

}  // namespace KF
