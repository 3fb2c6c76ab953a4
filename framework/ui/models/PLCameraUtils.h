#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
}

namespace KF::PLCameraUtils {

/// Whether the point lies in front of the camera and within its picture, the border included.
bool IsInView(Engine::Vec3 worldPos, const Engine::Camera& camera);
/// Of the main camera; false when there is none.
bool IsInView(Engine::Vec3 worldPos);

}  // namespace KF::PLCameraUtils
