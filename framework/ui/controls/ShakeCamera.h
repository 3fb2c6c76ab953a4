#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace KF {

/// Swings its node about the pose it had when it was enabled, for a number of cycles, and puts it back.
class ShakeCamera : public Engine::Component {
public:
    void Restart();

    void ListFields(Engine::Fields& fields) override;

    Engine::Vec3 mPositionShake;
    /// In degrees.
    Engine::Vec3 mAngleShake;
    float mCycleTime = 0.2f;
    int mCycleCount = 6;
    /// Every cycle is as strong as the first.
    bool mFixShake = false;
    bool mUnscaleTime = false;
    bool mBothDir = true;
    /// Above 0 it replaces mCycleCount, so that a clip can animate it.
    float mFCycleCount = 0;
    bool mAutoDisable = true;

protected:
    void OnEnable() override;
    void OnDisable() override { RestorePose(); }

private:
    void OnFrame() override;
    void Rewind();
    void RestorePose() const;
    void Swing() const;

    float mCurrentTime = 0;
    int mCurCycle = 0;
    Engine::Vec3 mCurPositonShake;
    Engine::Vec3 mCurAngleShake;
    Engine::Vec3 mStartPosition;
    Engine::Vec3 mStartAngles;
};

}  // namespace KF
