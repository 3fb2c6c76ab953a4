#pragma once

#include <optional>

#include "engine/time/Timer.h"

namespace Desktop {

class ShellScreen;

/// How a purchase ends. Silent never answers.
enum class StoreAnswer { Buy, Cancel, Silent };

/// A store that charges nothing. It sells the shop table's store rows at their list prices, and remembers skins for
/// good and subscriptions for 30 days.
class ShellStore : public Engine::Object {
public:
    explicit ShellStore(ShellScreen& screen) : mScreen(screen) {}

    void SetAnswer(StoreAnswer answer) { mAnswer = answer; }

    /// Sends the price list and what the player owns, as soon as the game has loaded its shop table.
    void Open();
    void ReportSubscriptions();
    void Pay(int payId);

private:
    ShellScreen& mScreen;
    /// No value while the player answers.
    std::optional<StoreAnswer> mAnswer;
    Engine::Timer mWaitForTable;
};

}  // namespace Desktop
