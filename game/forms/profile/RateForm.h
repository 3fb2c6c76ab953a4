#pragma once

#include <array>

#include "game/shell/KFForm.h"

namespace KF::Main {

/// Asks for one to five stars. Four or five lead on to the store's review; fewer are just thanked for.
class RateForm : public KFForm {
protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void LightStars(int count);
    void OnClickStar(int stars);
    Engine::Routine DelayRate(int stars);
    void OnClickClose();

    std::array<Engine::Handle<Engine::Node>, 5> StarList;
    Engine::Handle<Engine::Node> RateNode;
    Engine::Handle<Engine::Node> ThanksNode;
    /// Set while the chosen stars are on show.
    bool clickLock = false;
};

}  // namespace KF::Main
