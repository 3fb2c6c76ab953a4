#pragma once

#include <string_view>

#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "game/shell/ItemRender.h"

namespace KF::Main {

/// A switch over the widget `switch`, bound to a stored setting. Each of these settings turns something off, so the
/// switch stands at "on" while its setting is false.
class SwitchNode : public ItemRender {
public:
    SwitchNode(Engine::Node& node, std::string_view key);

    void RefreshSwitch();

private:
    void OnBtnClick();
    static void MuteMusic(bool mute);
    static void MuteSound(bool mute);

    Engine::Handle<Engine::Text> mTextOn;
    Engine::Handle<Engine::Text> mTextOff;
    /// The knob.
    Engine::Handle<Engine::Node> mTfSwith;
    /// The tracks of "off" and of "on".
    Engine::Handle<Engine::Image> mBgImage1;
    Engine::Handle<Engine::Image> mBgImage2;
    std::string mSwitchKey;
    /// How far the knob stands from the middle.
    float mTfSwithX;
};

}  // namespace KF::Main
