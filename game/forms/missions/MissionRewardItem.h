#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"

namespace KF::Main {

/// One of the rewards that a mission's row shows.
class MissionRewardItem {
public:
    explicit MissionRewardItem(Engine::Node& root);

    /// Takes a RewardKind. One that no slot can show leaves it as it was.
    void SetData(int kind, int amount);
    void SetState(int id, int state);

    Engine::Handle<Engine::Node> transform;

private:
    Engine::Handle<Engine::Image> Icon;
    Engine::Handle<Engine::Text> Des;
    Engine::Handle<Engine::Node> CollectMark;
};

}  // namespace KF::Main
