/*
 * Shows dialogs over the game from a queue, and switches the banner strips. Each dialog brings a
 * layout, a function that sets it up and, for some, a callback. Enqueue opens it at once if the
 * queue was empty; otherwise it waits until Finish has closed those before it. The clicks and the
 * timer of the open dialog hang on mWhileOpen, which Finish resets.
 */
#include "desktop/shell/ShellScreen.h"

#include "app/localization/LocalizationComponent.h"
#include "desktop/shell/ShellServices.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "engine/time/Timer.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/input/Input.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/UILocalization.h"
#include "game/data/rows/KFShopInfo.h"

namespace Desktop {

using namespace Engine;

namespace {

Node& InstantiateShellLayout(std::string_view name, Node* parent) {
    Node& node = Layout::Find(fmt::format("UI/Shell/{}", name))->Instantiate(parent);
    for (auto* label : node.GetComponentsInChildren<KF::UILocalization>(true)) label->SetText();
    return node;
}

void SendBackgroundAction(bool inBackground) {
    ShellServices::Send("SimulateBackgroundAction", inBackground ? "1" : "0");
}

}  // namespace

void ShellScreen::ShowAd(bool isRewarded, OnAnswer onAnswer) {
    const auto setUp = [this, isRewarded](Node& dialog) {
        // Hides the part for the other kind of ad. The button left on a rewarded ad refuses, while
        // the one on a plain ad accepts.
        dialog.At(isRewarded ? "Panel/Plain" : "Panel/Rewarded").SetActive(false);
        AnswerOnClick(dialog.At("Panel/Rewarded/SkipBtn"), false);
        AnswerOnClick(dialog.At("Panel/Plain/CloseBtn"), true);
        const auto showProgress = [bar = Handle(dialog.At<Slider>("Panel/Progress"))](float elapsed) {
            bar->SetValue(elapsed / kAdSeconds);
        };
        // Runs on real time, as the game is paused while the ad is up. After 1.5 of the 3 seconds
        // the bar is set to 0.5.
        Timer::Register(mWhileOpen, kAdSeconds, [this] { Finish(true); }, {.onUpdate = showProgress, .realTime = true});
    };
    Enqueue({"AdDialog", setUp, std::move(onAnswer)});
}

void ShellScreen::ShowPurchase(const KF::Main::KFShopInfo& item, const std::string& price, OnAnswer onAnswer) {
    // Copies the name's key and the price, because the set-up may run much later, when the item
    // may no longer be there.
    const auto setUp = [this, nameKey = item.Name(), price](Node& dialog) {
        dialog.At<Text>("Panel/Item/Name").SetText(KF::GameEntryBase::Localization->GetString(nameKey));
        dialog.At<Text>("Panel/Item/Price").SetText(price);
        AnswerOnClick(dialog.At("Panel/BuyBtn"), true);
        AnswerOnClick(dialog.At("Panel/CancelBtn"), false);
    };
    Enqueue({"StoreDialog", setUp, std::move(onAnswer)});
}

void ShellScreen::ShowNotice(ShellNotice notice) {
    const auto setUp = [this, notice](Node& dialog) {
        // The layout has a page for each, in the enumeration's order.
        Node& page = dialog.At("Pages").Child(static_cast<int>(notice));
        page.SetActive(true);
        AnswerOnClick(page.At("OkBtn"), true);
    };
    Enqueue({"NoticeDialog", setUp, {}});
}

void ShellScreen::ShowStrips(bool top, bool bottom) {
    Canvas().At("TopStrip").SetActive(top);
    Canvas().At("BottomStrip").SetActive(bottom);
}

Node& ShellScreen::Canvas() {
    if (!mCanvas) mCanvas = InstantiateShellLayout("ShellCanvas", nullptr);
    return *mCanvas;
}

void ShellScreen::Enqueue(Dialog dialog) {
    mDialogs.push_back(std::move(dialog));
    // Another dialog is already open, and Finish will get to this one. The game hears of the
    // background only once for an unbroken run of dialogs.
    if (mDialogs.size() > 1) return;
    SendBackgroundAction(true);
    OpenFirst();
}

void ShellScreen::OpenFirst() {
    // Presses and focus that began in the game must not carry on beneath the dialog.
    Input::Current().CancelPresses();
    Input::Current().SetFocus(nullptr);
    const bool isOpen = Guarded([this] {
        // Stored before the set-up runs, so that Finish can destroy the node if the set-up fails.
        mOpenDialog = InstantiateShellLayout(mDialogs.front().layout, &Canvas());
        mDialogs.front().setUp(*mOpenDialog);
    });
    // A damaged layout must not leave the game paused for good.
    if (!isOpen) Finish(false);
}

void ShellScreen::AnswerOnClick(Node& button, bool accepted) {
    button.Require<Button>().Clicked().Connect(mWhileOpen, [this, accepted] { Finish(accepted); });
}

void ShellScreen::Finish(bool accepted) {
    // Comes first, so that a click and the timer cannot both answer the same dialog.
    mWhileOpen.Reset();
    if (mOpenDialog) mOpenDialog->Destroy();
    // Taken out before the pop destroys the dialog that holds it.
    const OnAnswer onAnswer = std::move(mDialogs.front().onAnswer);
    mDialogs.pop_front();

    // The game runs again before it hears the answer.
    if (mDialogs.empty()) {
        SendBackgroundAction(false);
    } else {
        OpenFirst();
    }
    // Runs last, with the queue already settled, so the callback may ask for another dialog.
    // Notices have no callback.
    if (onAnswer) onAnswer(accepted);
}

}  // namespace Desktop
