#pragma once

#include <functional>
#include <string>

#include "game/shell/ProcedureBase.h"

namespace KF::Main {

/// What the version check and the resource update share: they repeat a step that failed, and then ask the player.
class UpdateProcedureBase : public ProcedureBase {
protected:
    using Step = std::function<void()>;

    void OnLeave(App::ProcedureOwner& procedureOwner, bool isShutdown) override;

    /// Runs the step again, unless the automatic repeats are used up.
    bool Retry(const Step& step);
    /// Retry, and failing that AskToRetry with a new series of repeats.
    void RetryOrAsk(std::string message, Step step);
    void AskToRetry(std::string message, Step step);
    /// The other answer quits the game.
    void AskOrQuit(std::string message, std::string confirm, Step step);

    int RetryTime = 0;
    /// Owns the subscriptions and callbacks of one stay in the procedure.
    Engine::Scope mWhileCurrent;

private:
    static constexpr int MaxRetryTime = 3;
};

}  // namespace KF::Main
