#include "engine/time/Timer.h"
#include "game/cardgame/GamePrepareService.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// A veil while a connection is tried. Opened with the seconds (a float) after which it closes itself, or with nothing.
class ConnectingForm : public KFForm {
protected:
    void OnInit(const std::any& userData) override {
        KFForm::OnInit(userData);
        Hook("Veil", &ConnectingForm::OnTap);
    }

    void OnOpen(const std::any& userData) override {
        KFForm::OnOpen(userData);
        const auto* seconds = std::any_cast<float>(&userData);
        if (seconds && *seconds > 0) Engine::Timer::Register(WhileOpen(), *seconds, [this] { Close(); });
    }

private:
    /// Only a veil that no wait stands behind can be tapped away.
    void OnTap() {
        if (!GamePrepareService::Instance().HoldsVeil()) Close();
    }
};

ENGINE_COMPONENT(ConnectingForm);

}  // namespace KF::Main
