#pragma once

#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "framework/core/time/DateTime.h"
#include "game/forms/common/AdLock.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// The way into the daily challenge: free once a day, and after that for an ad.
class DailyChallengeForm : public KFForm {
public:
    using KFForm::Close;
    /// Ignored while an ad is being asked for.
    void Close() override;

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void ShowTodaysOffer();
    void RefreshRoundNum();
    void UpdateTimeView();

    static void OnSelectRoundNum(size_t index);
    static void OnClickHelp();
    void OnClickStart();
    void OnClickRetry();
    /// Static, as a watched ad earns its game also when the form has gone meanwhile.
    static void StartChallenge();

    Engine::Handle<Engine::Button> StartBtn;
    Engine::Handle<Engine::Button> RetryStartBtn;
    Engine::Handle<Engine::Button> CloseBtn;
    Engine::Handle<Engine::Button> HelpBtn;
    /// Five deals, and three.
    std::vector<Engine::Handle<Engine::Toggle>> RoundNumList;
    Engine::Handle<Engine::ToggleGroup> RoundNumNode;
    Engine::Handle<Engine::Node> TimeNode;
    Engine::Handle<Engine::Text> TimeText;
    AdLock mAdLock;
    /// The coming midnight.
    DateTime ZeroTime;
};

}  // namespace KF::Main
