#pragma once

#include <functional>
#include <initializer_list>

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/KFEventArgs.h"
#include "framework/ui/KFFormBase.h"

namespace KF::Main {

/// The base of every screen of the game. It orders the form's canvases and renderers by its depth, and closes it once.
/// A form finds its nodes in OnInit; what it starts in OnOpen is bound to WhileOpen, and so ends when it closes.
class KFForm : public KFFormBase {
public:
    /// At once; a second call while the form is leaving does nothing.
    virtual void Close();
    /// Without `ignoreFade` the form fades out, and closes a second after the call.
    virtual void Close(bool ignoreFade);
    /// Stops the form's routines, and after the wait runs the action and closes.
    void WaitClose(float waitTime, std::function<void()> action = {});
    Engine::Routine CloseWait(float waitTime, std::function<void()> action);
    static Engine::Routine OpenWait(float waitTime, std::function<void()> action);

    /// Null is ignored.
    static void SetMainFont(std::shared_ptr<Engine::Font> font);

protected:
    void OnInit(const std::any& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    /// A node, or its component, by its path under the form.
    Engine::Node& At(std::string_view path) const { return GetNode().At(path); }
    template <class T>
    T& At(std::string_view path) const {
        return GetNode().At<T>(path);
    }

    /// `Hook("Panel/BtnOk", &ShopForm::OnBtnOk)`
    template <class Form>
    Engine::Button& Hook(std::string_view path, void (Form::*onClick)()) {
        Engine::Button& button = At<Engine::Button>(path);
        button.Clicked().Connect(static_cast<Form*>(this), onClick);
        return button;
    }

    /// Subscribes to channels of the bus until the form closes. For OnOpen.
    template <class Form>
    void Listen(std::initializer_list<int> channels, void (Form::*onNotification)(const KFEventArgs&)) {
        ListenWhileOpen(channels, std::bind_front(onNotification, static_cast<Form*>(this)));
    }

private:
    void ListenWhileOpen(std::initializer_list<int> channels, const std::function<void(const KFEventArgs&)>& handler);
};

}  // namespace KF::Main
