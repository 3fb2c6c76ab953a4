#pragma once

#include <functional>

#include "app/ui/UIComponent.h"
#include "engine/ui/graphics/Image.h"
#include "game/shell/startup/UpdateResourceEventArgs.h"

namespace KF::Main {

/// The scene's first picture, with a bar that creeps forward until the home screen has taken its place.
class LoadingLayer : public Engine::Component {
public:
    void ShowTip(std::string_view /*tip*/) {}

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void OnEventHandle(const UpdateResourceEventArgs& event);
    void OnOpenUIFormFailure(const App::OpenUIFormFailureEventArgs& event);
    void FitBackground();
    void ShowFailure(const std::string& path);
    Engine::Routine Creep();
    Engine::Routine Finish(std::function<void()> onFull);
    Engine::Routine FillTo(float amount, float perSecond);

    Engine::Handle<Engine::Node> LoadNode;
    Engine::Handle<Engine::Image> LoadSlider;
    Engine::Handle<Engine::Image> mImgBg1;
    /// Its name, until it is loaded. A quick start is over before the window opens, and never needs it.
    std::string mPicture;
};

}  // namespace KF::Main
