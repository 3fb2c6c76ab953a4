#include "engine/time/Timer.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// A veil while a connection is tried. Opened with the seconds (a float) after which it closes itself, or with nothing.
class ConnectingForm : public KFForm {
protected:
    void OnOpen(const std::any& userData) override {
        KFForm::OnOpen(userData);
        const auto* seconds = std::any_cast<float>(&userData);
        if (seconds && *seconds > 0) Engine::Timer::Register(WhileOpen(), *seconds, [this] { Close(); });
    }
};

ENGINE_COMPONENT(ConnectingForm);

}  // namespace KF::Main
