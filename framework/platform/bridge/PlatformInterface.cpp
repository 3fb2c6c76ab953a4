/*
 * Answers channel, login, payment and subscription requests for a simulated platform, handing
 * results to GameEntryBase::Platform.
 */
#include "framework/platform/bridge/PlatformInterface.h"

#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/records/KFPayData.h"
#include "framework/platform/records/NetLoginData.h"

namespace KF {

using namespace Engine;

std::string PlatformInterface::GetChannel() {
    return GameEntryBase::KFConfig->ChannelName;
}

// The device identifier serves as the account, and LoginData is called before Login returns.
void PlatformInterface::Login(int /*type*/) {
    const NetLoginData account(GameEntryBase::KFConfig->DeviceUniqueIdentifier(), "");
    GameEntryBase::Platform->LoginData(account.Serialization());
}

void PlatformInterface::ToPay(int payId, KFPayType payType) {
    KFPayData refusal;
    refusal.mPayId = payId;
    refusal.mPayType = payType;
    refusal.mStatus = CallBackStatus::CALL_FALIED;
    // The lambda holds its own copy of the refusal, since the local one is gone when the timer
    // fires after ToPay has returned.
    Timer::Register(this, kAnswerDelay,
                    [refusal] { GameEntryBase::Platform->PaymentReturnData(refusal.Serialization2()); });
}

void PlatformInterface::CheckSubscribse(const std::string& /*skv*/) {
    GameEntryBase::Platform->RefreshSubscribeData("0");
}

}  // namespace KF
