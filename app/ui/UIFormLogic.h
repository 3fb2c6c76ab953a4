#pragma once

#include <any>

#include "engine/scene/Component.h"

namespace App {

class UIForm;

/// What a form does. It stands on the root of the form's layout, and the form manager calls it: OnInit once for the
/// instance; then for each opening OnOpen, OnDepthChanged, OnResume and OnReveal; for each closing OnCover, OnPause and
/// OnClose; and in the next frame OnRecycle, after which the instance may be opened again. An override calls its
/// base's.
class UIFormLogic : public Engine::Component {
public:
    /// The manager's record of this form; there from OnInit on.
    UIForm& GetUIForm() const;
    void SetVisible(bool visible);

    /// An owner for the timers, tweens and loads of one opening: they end when the form closes.
    Engine::Owner WhileOpen() const { return mWhileOpen; }

protected:
    virtual void OnInit(const std::any& /*userData*/) {}
    virtual void OnRecycle() {}
    virtual void OnOpen(const std::any& userData);
    virtual void OnClose(bool isShutdown, const std::any& userData);
    virtual void OnPause() { SetVisible(false); }
    virtual void OnResume() { SetVisible(true); }
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const std::any& /*userData*/) {}
    /// Every frame while it is open and not paused.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    /// The lowest form of a group has depth 1.
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}
    virtual void InternalSetVisible(bool visible);
    virtual void OnOrientationChanged(int /*orientation*/) {}

private:
    friend class UIComponent;
    friend class UIGroup;

    Engine::Scope mWhileOpen;
    bool mAvailable = false;
    bool mVisible = false;
};

}  // namespace App
