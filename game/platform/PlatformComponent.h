#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/time/Routine.h"
#include "framework/platform/PlatformComponentBase.h"

namespace KF::Main {

/// The platform component of the scene. It passes the shell's answers on to the game's services, and remembers for the
/// run what the store has said about prices, purchases and subscriptions.
class PlatformComponent : public PlatformComponentBase {
public:
    using PlatformComponentBase::AdStatusListen;
    using PlatformComponentBase::ToPay;

    /// Does nothing while SettingKey::kVibrate is true, which means switched off.
    void Vibrate(int time) override;
    void RecoveryCheckNetWork() override;

    /// Refuses a video while another shows, and a full-screen video within a minute of the last.
    void ShowAd(AdsType type, const std::string& placeId, AdCallback callback, int px, int py) override;
    void AdStatusListen(const std::string& data) override;
    void OnVideoAdReward(const std::string& data) override;

    void ToPay(int pId, PayCallback callback) override;
    void PaymentDataList(const std::string& dataStr) override;
    void PaymentReturnData(const std::string& data) override;
    void RecheckReturnData(const std::string& data) override;
    /// Asks the store about subscriptions again.
    void SubscribeState(const std::string& sku);

    void SubmitScore(int /*type*/, int64_t /*score*/, const std::string& /*leaderBoardId*/) override {}
    /// As the base, but a sign-in that can not even start is an error here.
    void LocalUserAuthenticate(std::function<void()> callback) override;

    void FireBaseRemoteConfigData(const std::string& dataStr) override;
    /// Runs DoInitFirebase as soon as the preload has ended.
    void InitFirebaseData(const std::string& json);
    void DoInitFirebase();

    /// The name of EnumNetWorkState's value, as analytics spell it.
    std::string NetWorkStateName() const;
    void StatOpenAppTime();
    void AnalyticsGold(int64_t gold) { AnalyticsGoldEvent(gold); }
    void AnalyticsLevel(int level);

    bool CheckRomHadAutoStart();
    void ShowAutoStartDialog();

    /// Emitted after each answer to a re-check of the purchases.
    Engine::Signal<> OnRecheckReturnData;
    // By shop id.
    std::map<int, std::string> PurchasePrice;
    /// Milliseconds since 1970. Being listed here is what makes a subscription active.
    Engine::OrderedMap<int, int64_t> SubscribeBuyTime;
    std::map<int, std::string> SubscribeDuration;
    /// The store's product ids of the one-off purchases that the player owns.
    Engine::OrderedMap<int, std::string> PurchaseItems;
    bool ABInitFinish = false;
    /// Set as the preload ends.
    bool GFInitFinish = false;
    /// The placement of the last request that ShowAd let through.
    std::string TestPlaceId;

private:
    bool PassesVideoSpacing();
    void NotePurchase(const KFPayData& payData);
    void NoteSubscription(const KFPayData& payData);
    Engine::Routine InitFirebaseAfterPreload();
    void AnalyticsGoldEvent(int64_t gold);
};

}  // namespace KF::Main
