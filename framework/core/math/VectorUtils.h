#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class Node;
}  // namespace Engine

/// Geometry on vectors, cameras and UI rectangles. Degenerate input gives infinities or not-a-number, never an error.
namespace KF::VectorUtils {

/// From a point P to the nearest point of the segment AB.
Engine::Vec3 PointToSegment(const Engine::Vec3& AP, const Engine::Vec3& AB);
/// Returns -1 when P lies before A, 1 when it lies beyond B, and otherwise 0.
int PointToSegment(const Engine::Vec3& AP, const Engine::Vec3& AB, Engine::Vec3* offset);
Engine::Vec3 PointToSegment(const Engine::Vec3& P, const Engine::Vec3& A, const Engine::Vec3& B);
int PointToSegment(const Engine::Vec3& P, const Engine::Vec3& A, const Engine::Vec3& B, Engine::Vec3* offset);

/// The rectangle is centred on the origin.
bool CircleAndRectOverlap(Engine::Vec2 rectSize, Engine::Vec2 circleCenter, float radius);
/// `rectVector` leads from one centre to the other. Touching is not overlapping.
bool RectOverlap(Engine::Vec2 rect1Size, Engine::Vec2 rectVector, Engine::Vec2 rect2Size);

/// Steps along the line AWAY from the plane, as far as the plane is; the result is relative to `planePoint`. The table
/// relies on both.
Engine::Vec3 LineOnPlane(Engine::Vec3 linePoint, Engine::Vec3 lineDiration, Engine::Vec3 planePoint,
                         Engine::Vec3 planeNormal);
Engine::Vec3 LineOnPlane(Engine::Vec3 linePoint, Engine::Vec3 lineDiration, Engine::Vec3 planeNormal);

Engine::Vec3 IgnoreY(Engine::Vec3 V);
void IgnoreYNonAlloc(Engine::Vec3& V);

/// Where an interceptor can first meet a target that moves with the velocity `targetSpeed`.
bool PredictionIntercept(Engine::Vec3 target, Engine::Vec3 interceptor, Engine::Vec3 targetSpeed,
                         float interceptorSpeed, Engine::Vec3& interceptPoint);
/// Returns how many meeting points there are; those that are missing are zero.
int PredictionIntercept(Engine::Vec3 target, Engine::Vec3 interceptor, Engine::Vec3 targetSpeed, float interceptorSpeed,
                        Engine::Vec3& closePoint, Engine::Vec3& farPoint);

/// Where the tangents from `p` touch the circle around the origin. False when `p` is not outside it.
bool TangencyPoint(float raidus, Engine::Vec2 p, Engine::Vec2& left, Engine::Vec2& right);
Engine::Vec2 TangencyPoint(float raidus, Engine::Vec2 p, bool leftPoint);
/// From degrees.
Engine::Vec2 AngleToVector(float angle);

Engine::Vec2 WorldPointToScreenPoint(const Engine::Camera& camera, Engine::Vec3 worldPoint);
Engine::Vec3 ScreenPointToWorldPoint(const Engine::Camera& camera, Engine::Vec2 screenPoint, float planeZ);
Engine::Vec2 UIPointToScreenPoint(const Engine::Camera& uiCamera, Engine::Vec3 worldPoint);
/// In the plane of the node's rectangle; zero when the camera sees that edge on.
Engine::Vec3 ScreenPointToUIPoint(const Engine::Camera& uiCamera, const Engine::Node& rt, Engine::Vec2 screenPoint);
Engine::Vec2 ScreenPointToUILocalPoint(const Engine::Camera& uiCamera, const Engine::Node& parentRT,
                                       Engine::Vec2 screenPoint);
bool IsUIRectOverlap(const Engine::Node& rect1, const Engine::Node& rect2);

}  // namespace KF::VectorUtils
