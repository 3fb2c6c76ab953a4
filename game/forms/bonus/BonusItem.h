#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"

namespace KF::Main {

/// One step of the daily bonus: its gift, its amount, and a tick once it is taken.
class BonusItem {
public:
    BonusItem(Engine::Node& node, int id);

    void Refresh();

private:
    void ShowTaken(bool taken);

    int Id;
    bool Get = false;
    Engine::Handle<Engine::Image> Mark;
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Text> Number;
    Engine::Handle<Engine::Node> mNextFrame;
};

}  // namespace KF::Main
