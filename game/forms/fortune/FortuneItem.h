#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace KF::Main {

/// One slot of the fortune screen: free once a day, then cooling down, then to be had for an ad.
class FortuneItem : public Engine::Object {
public:
    /// `onClick` is given the index.
    FortuneItem(int index, Engine::Node& slot, int value, std::function<void(int)> onClick);

    /// The end of the cool-down; 0 while the slot is unused today.
    int64_t EndTime() const;
    void Refresh();
    /// Each frame.
    void RefreshCD();

private:
    int mIndex;
    /// The button's looks: for the claim by ad, the free claim and the cool-down.
    Engine::Handle<Engine::Node> mFree;
    Engine::Handle<Engine::Node> mGet;
    Engine::Handle<Engine::Node> mCD;
    Engine::Handle<Engine::Text> mText_CDTime;
    /// A cool-down is being shown.
    bool mIsRefresh = false;
};

}  // namespace KF::Main
