#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/Handle.h"

namespace Engine {
class Node;
}

namespace KF::Main {
class KFShopInfo;
}

namespace Desktop {

enum class ShellNotice { Privacy, Terms, Review, Unavailable };

/// What the shell shows over the game, on a canvas of its own that it makes on first need. Dialogs come one at a time,
/// take all input and pause the game; the banner strips take none.
class ShellScreen {
public:
    using OnAnswer = std::function<void(bool accepted)>;

    static constexpr float kAdSeconds = 3;

    /// Accepted once it has run its time, or when one without a reward is closed.
    void ShowAd(bool isRewarded, OnAnswer onAnswer);
    void ShowPurchase(const KF::Main::KFShopInfo& item, const std::string& price, OnAnswer onAnswer);
    void ShowNotice(ShellNotice notice);
    void ShowStrips(bool top, bool bottom);

private:
    struct Dialog {
        std::string layout;
        std::function<void(Engine::Node&)> setUp;
        OnAnswer onAnswer;
    };

    Engine::Node& Canvas();
    void Enqueue(Dialog dialog);
    void OpenFirst();
    void AnswerOnClick(Engine::Node& button, bool accepted);
    void Finish(bool accepted);

    Engine::Handle<Engine::Node> mCanvas;
    Engine::Handle<Engine::Node> mOpenDialog;
    /// The open one first.
    std::deque<Dialog> mDialogs;
    Engine::Scope mWhileOpen;
};

}  // namespace Desktop
