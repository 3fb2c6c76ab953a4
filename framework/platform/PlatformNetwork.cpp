/*
 * Keeps the component's network state, combining what the device reports with a check of whether
 * the connection really works. UpdateNetWork reads the device and may start a check, whose result
 * arrives in OnNetChecked; a failure there sets AloneAPPNotNet and schedules another
 * UpdateNetWork.
 */
#include "engine/net/Network.h"
#include "engine/time/Timer.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFConstant.h"
#include "framework/net/CheckNetService.h"
#include "framework/platform/PlatformComponentBase.h"

namespace KF {

using namespace Engine;

namespace {

constexpr int kMaxFailedNetChecks = 10;
constexpr float kNetRecheckSeconds = 60;

}  // namespace

EnumNetWorkState PlatformComponentBase::GetNetWorkState() const {
    switch (InternetReachability()) {
        case Reachability::NotReachable: return EnumNetWorkState::No;
        case Reachability::LocalNetwork: return EnumNetWorkState::Wifi;
        case Reachability::CarrierData: return EnumNetWorkState::Mobile;
    }
    return EnumNetWorkState::None;
}

bool PlatformComponentBase::GetNetWorkIsOpen() const {
    // The field shares its type's name, but before `::` lookup finds the type. AloneAPPNotNet
    // counts as closed here, even while the device reports Wifi.
    return EnumNetWorkState == EnumNetWorkState::Wifi || EnumNetWorkState == EnumNetWorkState::Mobile;
}

void PlatformComponentBase::UpdateNetWork() {
    // Only a passed check may end this state. Reading the device first would overwrite it with
    // Wifi or Mobile.
    if (EnumNetWorkState == EnumNetWorkState::AloneAPPNotNet) return StartNetCheck();
    EnumNetWorkState = GetNetWorkState();
    if (EnumNetWorkState == EnumNetWorkState::No) {
        CheckNetService::Instance().StopCheckNet();
    } else if (GameEntryBase::KFConfig->CustomBool(KFConstant::Config::OpenCheckNet)) {
        StartNetCheck();
    }
}

void PlatformComponentBase::RecoveryCheckNetWork() {
    UpdateNetWork();
}

void PlatformComponentBase::EnterForeground() {
    RecoveryCheckNetWork();
}

void PlatformComponentBase::StartNetCheck() {
    CheckNetService::Instance().StartDoCheckNet([self = Handle(this)](bool passed) {
        if (self) self->OnNetChecked(passed);
    });
}

void PlatformComponentBase::OnNetChecked(bool passed) {
    if (passed) {
        // The device is read again because the connection may have changed during the check.
        EnumNetWorkState = GetNetWorkState();
    } else if (mAloneNotNetCheckCount < kMaxFailedNetChecks) {
        EnumNetWorkState = EnumNetWorkState::AloneAPPNotNet;
        ++mAloneNotNetCheckCount;
        Timer::Register(this, kNetRecheckSeconds, [this] { UpdateNetWork(); });
    }
}

}  // namespace KF
