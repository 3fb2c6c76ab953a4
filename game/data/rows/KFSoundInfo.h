/*
 * Holds one sound's row, with the two type codes that tell music from effects. ListColumns fills
 * the fields, and the getters hand them out unchanged.
 */
#pragma once

#include <string>

#include "game/data/TableRow.h"

namespace KF::Main {

/// A piece of music or a sound effect.
class KFSoundInfo : public TableRow<> {
public:
    const std::string& AssetName() const { return mAssetName; }
    float Volume() const { return mVolume; }
    int Type() const { return mType; }
    int Priority() const { return mPriority; }
    bool Loop() const { return mLoop; }

    static constexpr int kTypeMusic = 1;
    static constexpr int kTypeEffect = 2;

private:
    void ListColumns(RowReader& columns) override;

    std::string mAssetName;
    // Until a row is read, the volume is zero.
    float mVolume = 0;
    int mType = 0;
    int mPriority = 0;
    bool mLoop = false;
};

}  // namespace KF::Main
