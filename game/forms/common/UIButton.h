#pragma once

#include <functional>
#include <string_view>

#include "engine/text/Text.h"
#include "game/shell/ItemRender.h"

namespace KF::Main {

/// A button that clicks and runs an action. Its label, if it has one, is the child "Text".
class UIButton : public ItemRender {
public:
    UIButton(Engine::Node& node, std::function<void()> action, std::string_view text = {});

    /// An empty text leaves the label as it is.
    void SetText(std::string_view text);

private:
    void OnClick();

    Engine::Handle<Engine::Text> mText;
    std::function<void()> mAction;
};

}  // namespace KF::Main
