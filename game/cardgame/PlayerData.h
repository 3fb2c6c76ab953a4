#pragma once

#include <string>
#include <utility>

namespace KF::Main {

/// Who sits at a seat: a name, and the sprite of the head.
struct PlayerData {
    PlayerData() = default;
    PlayerData(std::string headUrl, std::string name) { SetData(std::move(headUrl), std::move(name)); }

    void SetData(std::string headUrl, std::string name) {
        mHead = std::move(headUrl);
        mName = std::move(name);
    }

    std::string mName;
    std::string mHead;
};

}  // namespace KF::Main
