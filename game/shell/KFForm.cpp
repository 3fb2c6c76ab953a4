/*
 * Gives the game's forms their sorting, closing and notification behaviour. Both Close overloads
 * lead to WaitClose, which ends in UIExtension::CloseUIForm, either directly or from the CloseWait
 * routine. The leaving flag is set before any waiting starts, so a plain Close during a fade is
 * ignored.
 */
#include "game/shell/KFForm.h"

#include "engine/core/Log.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/core/KFNotification.h"
#include "game/shell/KFGroupHelper.h"
#include "game/shell/UIExtension.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr float kFadedCloseSeconds = 1;

}  // namespace

void KFForm::OnInit(const std::any& userData) {
    KFFormBase::OnInit(userData);
    SetUpCanvas();
}

void KFForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // The old depth has to be read before the base class handles the change.
    const int oldDepth = Depth();
    KFFormBase::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    const int delta =
        OriginalDepth() + uiGroupDepth * KFGroupHelper::DepthFactor + depthInUIGroup * DepthFactor - oldDepth;
    if (delta == 0) return;
    // Shifting by the difference keeps the drawables' order within the form: if the depth goes
    // from 20000 to 20100, a drawable at 20003 moves to 20103. Inactive children are included.
    for (Drawable* drawable : GetNode().GetComponentsInChildren<Drawable>(true)) {
        drawable->SetSortingOrder(drawable->SortingOrder() + delta);
    }
}

void KFForm::Close() {
    if (!IsLeave()) Close(true);
}

void KFForm::Close(bool ignoreFade) {
    SetIsLeave(true);
    if (!ignoreFade) {
        WaitClose(kFadedCloseSeconds);
        // The fade must start after WaitClose, which stops all of the form's routines and would
        // end the fade as well.
        StartRoutine(UIExtension::FadeToAlpha(m_CanvasGroup, 0, FadeTime));
        return;
    }
    try {
        WaitClose(0);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
}

void KFForm::WaitClose(float waitTime, std::function<void()> action) {
    StopAllRoutines();
    if (waitTime > 0) {
        StartRoutine(CloseWait(waitTime, std::move(action)));
    } else {
        UIExtension::CloseUIForm(*this);
    }
}

Routine KFForm::CloseWait(float waitTime, std::function<void()> action) {
    co_await Seconds(waitTime);
    if (action) action();
    UIExtension::CloseUIForm(*this);
}

Routine KFForm::OpenWait(float waitTime, std::function<void()> action) {
    co_await Seconds(waitTime);
    if (action) action();
}

void KFForm::SetMainFont(std::shared_ptr<Font> font) {
    if (font) MainFont() = std::move(font);
}

void KFForm::ListenWhileOpen(std::initializer_list<int> channels,
                             const std::function<void(const KFEventArgs&)>& handler) {
    for (const int channel : channels) {
        KFNotification::AddNotification(channel, {WhileOpen(), [handler](const App::EventArgs& event) {
                                                      // The channels given here must carry KFEventArgs,
                                                      // because the cast to a reference throws
                                                      // std::bad_cast for another type.
                                                      handler(dynamic_cast<const KFEventArgs&>(event));
                                                  }});
    }
}

}  // namespace KF::Main
