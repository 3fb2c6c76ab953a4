/*
 * Starts purchases and logins and routes the shell's answers to whoever asked. Both kinds of
 * callback wait in mCallBacks, under "ToPay_" plus the product number or under "Login", until
 * Answer is given the matching key.
 */
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/bridge/PlatformInterface.h"
#include "framework/platform/records/KFPayData.h"
#include "framework/platform/records/NetLoginData.h"

namespace KF {

namespace {

constexpr char kPayCallbackKey[] = "ToPay";
constexpr char kLoginCallbackKey[] = "Login";

std::string PayCallbackKey(int payId) {
    return fmt::format("{}_{}", kPayCallbackKey, payId);
}

}  // namespace

void PlatformComponentBase::ToPay(int pId, PayCallback callback) {
    ToPay(pId, KFPayType(), std::move(callback));
}

void PlatformComponentBase::ToPay(int pId, KFPayType payType, PayCallback callback) {
    if (callback) {
        // Assignment replaces a callback still pending for the same product, whereas Login keeps
        // the first. The cast relies on these keys being answered with a non-null KFPayData.
        mCallBacks[PayCallbackKey(pId)] = [callback = std::move(callback)](const KFModelBase* record) {
            callback(static_cast<const KFPayData&>(*record));
        };
    }
    Platform().ToPay(pId, payType);
}

void PlatformComponentBase::PaymentDataList(const std::string& dataStr) {
    KFModelBase::Create<KFPayList>(dataStr);
}

void PlatformComponentBase::PaymentReturnData(const std::string& dataStr) {
    // Any pending purchase lets the answer through; its mPayId then picks the callback, so 7 goes
    // to "ToPay_7". Other keys in mCallBacks must not start with "ToPay".
    const auto isPurchase = [](const auto& pending) { return pending.first.starts_with(kPayCallbackKey); };
    if (std::ranges::any_of(mCallBacks, isPurchase)) AnswerPayment(KFModelBase::Create<KFPayData>(dataStr));
}

void PlatformComponentBase::AnswerPayment(const KFPayData& payData) {
    Answer(PayCallbackKey(payData.mPayId), &payData);
}

void PlatformComponentBase::RecheckReturnData(const std::string& dataStr) {
    KFModelBase::Create<KFPayData>(dataStr);
}

void PlatformComponentBase::Login(LoginCallback callback, int type) {
    if (callback) {
        mCallBacks.try_emplace(kLoginCallbackKey, [callback = std::move(callback)](const KFModelBase* record) {
            callback(static_cast<const NetLoginData*>(record));
        });
    }
    Platform().Login(type);
}

void PlatformComponentBase::LoginData(const std::string& data) {
    std::optional<NetLoginData> account;
    if (!data.empty()) {
        // Parsing comes before IsGPLogin changes, so an exception leaves the login state as it
        // was.
        account = KFModelBase::Deserialization<NetLoginData>(data);
        account->mState = CallBackStatus::CALL_SUCCESS;
    }
    IsGPLogin = account.has_value();
    // The account lives on this stack frame, so a callback must copy what it wants to keep.
    Answer(kLoginCallbackKey, account ? &*account : nullptr);
}

bool PlatformComponentBase::IsVisitor() {
    return Platform().IsVisitor();
}

void PlatformComponentBase::OnLoginOut() {
    Platform().OnLoginOut();
}

}  // namespace KF
