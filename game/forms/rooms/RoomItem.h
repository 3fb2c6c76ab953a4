#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace KF::Main {

class KFRoomInfo;

/// One card of the room carousel. In the middle and unlocked, a tap on it enters the room; anywhere else, it asks to be
/// brought to the middle.
class RoomItem : public Engine::Object {
public:
    explicit RoomItem(Engine::Node& node);

    /// The room shown; -1 before the first SetData.
    int Id() const { return mId; }
    void SetData(int id);
    /// Follows the player's level.
    void Refresh();
    void SetCenter(bool center);

    /// Called with the card's slot and node.
    std::function<void(int, Engine::Node&)> OnClickBtnAction;

private:
    void ShowTexts(const KFRoomInfo& room);
    void ShowColors(const KFRoomInfo& room);
    void ShowGoldPile();
    void OnEnter() const;
    void OnClick() const;

    Engine::Handle<Engine::Node> transform;
    Engine::Handle<Engine::Node> RewardNode;
    Engine::Handle<Engine::Node> RewardNode1;
    Engine::Handle<Engine::Node> LockMark;
    Engine::Handle<Engine::Button> Enter;
    Engine::Handle<Engine::Button> OnClickBtn;
    Engine::Handle<Engine::Text> Price;
    Engine::Handle<Engine::Text> Reward;
    Engine::Handle<Engine::Text> RoomName;
    Engine::Handle<Engine::Text> Lock;
    Engine::Handle<Engine::Image> Bg;
    Engine::Handle<Engine::Image> BigIcon;
    Engine::Handle<Engine::Node> Effect;
    Engine::Handle<Engine::Image> Flag1;
    Engine::Handle<Engine::Image> Flag2;
    Engine::Handle<Engine::Image> LockMarkBg1;
    Engine::Handle<Engine::Image> LockMarkBg2;
    int mId = -1;
    int Index = 0;
    int Unlock = 0;
    bool Center = false;
};

}  // namespace KF::Main
