/*
 * Swings a node along a sine about its rest pose until the set number of cycles is done. OnEnable
 * records that pose and rewinds; OnFrame then advances the clock, counts finished cycles, fades
 * the strength and lets Swing write the pose.
 */
#include "framework/ui/controls/ShakeCamera.h"

#include <numbers>

#include "engine/fields/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace KF {

using namespace Engine;

namespace {

// A shake shorter than 0.00001 counts as none, and Swing then leaves that part of the pose alone.
bool HasAmplitude(Vec3 shake) {
    return glm::dot(shake, shake) >= 1e-10f;
}

}  // namespace

ENGINE_COMPONENT(ShakeCamera);

void ShakeCamera::Restart() {
    // While a shake runs, the recorded pose must be kept, because the present one is in mid-swing.
    if (!IsActiveAndEnabled()) return SetEnabled(true);
    Rewind();
    RestorePose();
}

void ShakeCamera::ListFields(Fields& fields) {
    fields("mPositionShake", mPositionShake);
    fields("mAngleShake", mAngleShake);
    fields("mCycleTime", mCycleTime);
    fields("mCycleCount", mCycleCount);
    fields("mFixShake", mFixShake);
    fields("mUnscaleTime", mUnscaleTime);
    fields("mBothDir", mBothDir);
    fields("mFCycleCount", mFCycleCount);
    fields("mAutoDisable", mAutoDisable);
}

void ShakeCamera::OnEnable() {
    mStartPosition = GetTransform().LocalPosition();
    mStartAngles = GetTransform().LocalEulerAngles();
    Rewind();
}

void ShakeCamera::Rewind() {
    mCurrentTime = 0;
    mCurCycle = 0;
    mCurPositonShake = mPositionShake;
    mCurAngleShake = mAngleShake;
    if (mFCycleCount > 0) mCycleCount = static_cast<int>(std::lrint(mFCycleCount));
}

void ShakeCamera::RestorePose() const {
    GetTransform().SetLocalPosition(mStartPosition);
    GetTransform().SetLocalEulerAngles(mStartAngles);
}

void ShakeCamera::OnFrame() {
    if (mCurCycle >= mCycleCount) return SetEnabled(!mAutoDisable);
    mCurrentTime += mUnscaleTime ? Time::UnscaledDelta() : Time::Delta();
    // A long frame may finish several cycles: with a cycle of 0.2, a step of 0.5 ends two and
    // leaves 0.1.
    while (mCurrentTime >= mCycleTime) {
        mCurrentTime -= mCycleTime;
        if (++mCurCycle >= mCycleCount) return RestorePose();
        if (mFixShake) continue;
        // Fades in even steps: of 6 cycles, the second has 5/6 of the strength and the last 1/6.
        const float strength = static_cast<float>(mCycleCount - mCurCycle) / static_cast<float>(mCycleCount);
        mCurPositonShake = mPositionShake * strength;
        mCurAngleShake = mAngleShake * strength;
    }
    Swing();
}

void ShakeCamera::Swing() const {
    // One direction uses half a sine, which never turns negative. Either way the swing is 0 where
    // cycles meet, so a change of strength causes no jump.
    const float period = std::numbers::pi_v<float> * (mBothDir ? 2.0f : 1.0f);
    const float swing = std::sin(mCurrentTime * period / mCycleTime);
    if (HasAmplitude(mPositionShake)) GetTransform().SetLocalPosition(mStartPosition + mCurPositonShake * swing);
    if (HasAmplitude(mAngleShake)) GetTransform().SetLocalEulerAngles(mStartAngles + mCurAngleShake * swing);
}

}  // namespace KF
