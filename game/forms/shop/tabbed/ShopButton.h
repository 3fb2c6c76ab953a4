#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/controls/Button.h"
#include "framework/core/scene/ItemBase.h"

namespace KF::Main {

/// A tab with the two looks "Normal" and "Selected", either of which its node may lack.
class ShopButton : public ItemBase {
public:
    /// An empty `selectedText` stands for the normal one.
    ShopButton(Engine::Node& node, std::function<void(int)> action, int id, std::string_view normalText,
               std::string_view selectedText = {});

    void SetSelected(bool isSelected);

private:
    void OnBtnClick();

    Engine::Handle<Engine::Node> mNormal;
    Engine::Handle<Engine::Node> mSelected;
    Engine::Handle<Engine::Button> mBtn;
    bool mIsSelected = false;
    int mId;
    std::function<void(int)> Act;
};

}  // namespace KF::Main
