#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace KF::Main {

/// The look of the auto-play button: on, off or offline, and the cool-down after it is switched off.
class AutoBtn : public Engine::Component {
public:
    bool IsAuto() const { return mIsAuto; }
    void SetIsAuto(bool isAuto);
    bool IsOffline() const { return mIsOffline; }
    void SetIsOffline(bool isOffline);

    void ReloadView();
    /// The button takes no clicks for a second.
    void DoCDAni();

    void ListFields(Engine::Fields& fields) override;

    /// The icon while it is off, and while it is on.
    Engine::Handle<Engine::Image> Icon1;
    Engine::Handle<Engine::Image> Icon2;
    Engine::Handle<Engine::Image> OnImage;
    Engine::Handle<Engine::Image> Offline;
    Engine::Handle<Engine::Button> Button;
    Engine::Handle<Engine::Image> MaskImage;
    /// For the game screen: the button has made its entrance in this deal.
    bool IsPlayShow = false;

private:
    bool mIsAuto = false;
    bool mIsOffline = false;
};

}  // namespace KF::Main
