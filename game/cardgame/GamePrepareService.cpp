#include "game/cardgame/GamePrepareService.h"

#include <cmath>

#include <fmt/format.h>

#include "app/ui/UIComponent.h"
#include "engine/net/Network.h"
#include "engine/time/Time.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFNotification.h"
#include "framework/core/math/KFMath.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/CommandHandler.h"
#include "game/shell/UiManager.h"

namespace KF::Main {
namespace {

using namespace Engine;

constexpr float kProgressSeconds = 60;
constexpr int kTriesOfFirstEndpoint = 3;
constexpr int kMaxProgressStepsAFrame = 100;

const std::string& ProbeUrl(int retry) {
    const KFConfigComponent& config = *GameEntryBase::KFConfig;
    const bool first = !config.IsDebugTestUrl && retry < kTriesOfFirstEndpoint;
    return config.ProbeUrls.at(first || config.ProbeUrls.size() == 1 ? 0 : 1);
}

const char* ReachabilityName() {
    switch (InternetReachability()) {
        case Reachability::CarrierData: return "ReachableViaCarrierDataNetwork";
        case Reachability::LocalNetwork: return "ReachableViaLocalAreaNetwork";
        default: return "NotReachable";
    }
}

void PushPrepareEvent(std::string_view key) {
    KFNotification::Push(nullptr, Notification::EventId_GamePrepare, key);
}

}  // namespace

void GamePrepareService::ToConnectService(int retry) {
    if (retry == 0) StartConnecting();

    // A probe that outlives its screen is still counted; only the screen's next step is dropped with it, as the veil,
    // the progress and the next screen may by then be another try's.
    const auto onAnswer = [this, retry, self = Owner(*this), waits = Owner(mWaits)](CallBackStatus status,
                                                                                    const std::any& /*reply*/) {
        const bool succeed = status == CallBackStatus::CALL_SUCCESS;
        if (waits) {
            OnProbeAnswered(succeed, retry);
        } else if (self) {
            ReportConnectResult(succeed, retry);
        }
    };
    const auto probe = std::make_shared<NetData>("ConnectService", nullptr, onAnswer, false, true, true);
    probe->UrlStr = ProbeUrl(retry);
    probe->ThirdPartyUrl = true;
    CommandHandler::Instance().AddCommand(probe);
}

void GamePrepareService::StartConnecting() {
    StartConnectTime = Time::UnscaledNow();
    StatisticsService::Instance().OnEvent(StatId::kConnectStartTotal);
    StatisticsService::Instance().OnEvent(StatId::kConnectStart);
    OpenVeil();

    mReportedTenths = 0;
    counter.Cancel();
    counter = Timer::Register(mWaits, kProgressSeconds, [] {},
                              {.onUpdate = [this](float seconds) { ReportProgress(seconds); }});
}

// Every tenth of the first second is reported, and every whole second after that.
void GamePrepareService::ReportProgress(float seconds) {
    const int target = static_cast<int>(seconds < 1 ? std::floor(seconds * 10) : std::floor(seconds) * 10);
    for (int step = 0; step < kMaxProgressStepsAFrame && mReportedTenths < target; ++step) {
        mReportedTenths += mReportedTenths < 10 ? 1 : 10;
        StatisticsService::Instance().SetParam("time", fmt::format("{:g}", mReportedTenths / 10.0));
        StatisticsService::Instance().OnEvent(StatId::kConnectProgress);
    }
}

void GamePrepareService::OnProbeAnswered(bool succeed, int retry) {
    OnConnectFinish(succeed, retry);
    // The waiting room shows the player's own seat next, and the game fills the seats only at the match: the seat would
    // be blank, or keep the name from before a change of name.
    GameService::Instance().CurGame().InitOwnSeat();
    PushPrepareEvent(Notification::GP_ConnectServiceSuccess);
    CloseVeil();
}

void GamePrepareService::OnConnectFinish(bool succeed, int retry) {
    ReportConnectResult(succeed, retry);
    counter.Cancel();
}

void GamePrepareService::ReportConnectResult(bool succeed, int retry) {
    StatisticsService& statistics = StatisticsService::Instance();
    statistics.OnEvent(succeed ? StatId::kConnectSuccess : StatId::kConnectFailure);
    for (const int event : {StatId::kConnectResultTotal, StatId::kConnectResult}) {
        statistics.SetParam("time", fmt::format("{:.2f}", Time::UnscaledNow() - StartConnectTime));
        statistics.SetParam("link", succeed ? "True" : "False");
        statistics.SetParam("retry", std::to_string(retry));
        statistics.SetParam("network", ReachabilityName());
        statistics.OnEvent(event);
    }
}

void GamePrepareService::ToMatch() {
    StatisticsService::Instance().OnEvent(StatId::kMatchStart);
    OpenVeil();
    mMatch.Cancel();
    mMatch = Timer::Register(mWaits, KFMath::RandomFloatRange(0.2f, 2.0f), [this] {
        CloseVeil();
        PushPrepareEvent(Notification::GP_MatchSuccess);
    });
}

void GamePrepareService::Cancel() {
    mWaits.Reset();
    CloseVeil();
}

// Waits that overlap share one veil, so there is never one that nobody would close.
void GamePrepareService::OpenVeil() {
    if (!connectingFormSerialId) connectingFormSerialId = UiManager::Instance().OpenForm(UIFormId::ConnectingForm);
}

void GamePrepareService::CloseVeil() {
    if (const auto serialId = std::exchange(connectingFormSerialId, std::nullopt))
        GameEntryBase::UI->CloseUIForm(*serialId);
}

}  // namespace KF::Main
