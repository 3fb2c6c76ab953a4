/*
 * Answers geometric questions about segments, rectangles, planes, tangents, moving targets and
 * points on the screen. The functions keep no state, so everything passes through arguments and
 * results. Overloads with fewer outputs or absolute points forward to one that does the
 * arithmetic. The helpers at the top decide what counts as zero length, solve the meeting-time
 * equation and cut rays with a node's plane.
 */
#include "framework/core/math/VectorUtils.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/Camera.h"

using namespace Engine;

namespace KF::VectorUtils {
namespace {

constexpr float kNegligibleLength = 1e-5f;

// Compares squares, which saves a square root; the limit therefore has to be squared as well.
bool CountsAsZero(Vec3 vector) {
    return glm::dot(vector, vector) < kNegligibleLength * kNegligibleLength;
}

// A vector too short to have a direction gives zero rather than a division by almost nothing.
template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kNegligibleLength ? vector / length : Vector(0);
}

/// The two times, earlier first, that solve a t^2 - 2 d t + c = 0. A negative one is no meeting.
std::pair<float, float> MeetingTimes(float a, float d, float c) {
    constexpr float kNever = -1;
    // Without the square term a single root is left, c / (2d). It is returned as the later time,
    // since the callers read the pair in order.
    if (a == 0) return {kNever, c / (2 * d) > 0 ? c / (2 * d) : kNever};
    const float discriminant = 4 * d * d - 4 * a * c;
    if (discriminant < 0) return {kNever, kNever};
    const float root = std::sqrt(discriminant);
    // Dividing by a negative `a` turns the order of the roots round, so they are sorted here. With
    // a = -3, d = 3 and c = 9 the root is 12, the quotients are 1 and -3, and the pair is {-3, 1}.
    return std::minmax({(2 * d - root) / (2 * a), (2 * d + root) / (2 * a)});
}

// The distance along the ray may come out negative, so a plane behind the ray's origin still gives
// a point. There is none when the ray runs almost parallel to the plane.
std::optional<Vec3> PointInPlaneOf(const Node& node, const Ray& ray) {
    const Vec3 normal = node.GetTransform().Forward();
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < kNegligibleLength) return std::nullopt;
    return ray.origin + ray.direction * (glm::dot(node.GetTransform().Position() - ray.origin, normal) / approach);
}

// Two opposite corners describe the rectangle only while its sides run along the world's x and y
// axes. Depth is dropped.
Rect WorldRectOf(const Node& node) {
    const std::array<Vec3, 4> corners = node.GetRect().WorldCorners();
    return {corners[0].x, corners[0].y, std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
}

}  // namespace

Vec3 PointToSegment(const Vec3& AP, const Vec3& AB) {
    Vec3 offset;
    PointToSegment(AP, AB, &offset);
    return offset;
}

// `along` is the share of AB at which P projects: 0 at A, 1 at B. The offset uses it clamped, the
// result unclamped. AP = (3, 4, 0) and AB = (10, 0, 0) give 0.3, the offset (0, -4, 0) and the
// result 0.
int PointToSegment(const Vec3& AP, const Vec3& AB, Vec3* offset) {
    // A segment without length would divide by zero; it is treated as the point A instead.
    const float along = CountsAsZero(AB) ? 0 : glm::dot(AP, AB) / glm::dot(AB, AB);
    *offset = AB * glm::clamp(along, 0.f, 1.f) - AP;
    if (along < 0) return -1;
    return along > 1 ? 1 : 0;
}

Vec3 PointToSegment(const Vec3& P, const Vec3& A, const Vec3& B) {
    return PointToSegment(P - A, B - A);
}

int PointToSegment(const Vec3& P, const Vec3& A, const Vec3& B, Vec3* offset) {
    return PointToSegment(P - A, B - A, offset);
}

bool CircleAndRectOverlap(Vec2 rectSize, Vec2 circleCenter, float radius) {
    // The rectangle is symmetric about the origin, so the centre can be mirrored into the positive
    // quarter.
    Vec2 center = glm::abs(circleCenter);
    Vec2 half = rectSize / 2.f;
    // Swaps the axes where needed, so that the way to the centre leaves through the side at half.y
    // and one test serves both pairs of sides. A centre at the origin compares not-a-number, which
    // is false, and stays as it is.
    if (center.x / center.y > half.x / half.y) {
        std::swap(center.x, center.y);
        std::swap(half.x, half.y);
    }
    if (half.x > center.x) return center.y < half.y + radius;
    // Here the centre lies past the corner on both axes, so the corner is the nearest point. With
    // half (2, 1) and centre (3, 2) the squared distance is 2, and a radius of 1.5 overlaps.
    return glm::dot(half - center, half - center) < radius * radius;
}

bool RectOverlap(Vec2 rect1Size, Vec2 rectVector, Vec2 rect2Size) {
    return glm::all(glm::lessThan(glm::abs(rectVector), (rect1Size + rect2Size) / 2.f));
}

Vec3 LineOnPlane(Vec3 linePoint, Vec3 lineDiration, Vec3 planePoint, Vec3 planeNormal) {
    return LineOnPlane(linePoint - planePoint, lineDiration, planeNormal);
}

// `linePoint` is relative to a point of the plane. The plus sign makes the step lead away: from
// (0, 2, 0) along (0, -1, 0) with the normal (0, 1, 0) the result is (0, 4, 0), not the origin.
// The length of `lineDiration` cancels out.
Vec3 LineOnPlane(Vec3 linePoint, Vec3 lineDiration, Vec3 planeNormal) {
    const Vec3 normal = UnitOrZero(planeNormal);
    return linePoint + lineDiration * glm::dot(linePoint, normal) / glm::dot(lineDiration, normal);
}

Vec3 IgnoreY(Vec3 V) {
    return {V.x, 0, V.z};
}

void IgnoreYNonAlloc(Vec3& V) {
    V.y = 0;
}

bool PredictionIntercept(Vec3 target, Vec3 interceptor, Vec3 targetSpeed, float interceptorSpeed,
                         Vec3& interceptPoint) {
    Vec3 farPoint;
    return PredictionIntercept(target, interceptor, targetSpeed, interceptorSpeed, interceptPoint, farPoint) > 0;
}

int PredictionIntercept(Vec3 target, Vec3 interceptor, Vec3 targetSpeed, float interceptorSpeed, Vec3& closePoint,
                        Vec3& farPoint) {
    // Cleared first, so that each early return leaves zeros behind.
    closePoint = farPoint = Vec3(0);
    if (interceptorSpeed <= 0) return 0;
    // Any positive speed reaches a target that stands still, and no equation is needed.
    if (CountsAsZero(targetSpeed)) {
        closePoint = target;
        return 1;
    }
    const Vec3 gap = interceptor - target;
    // Comes from |targetSpeed * t - gap| = interceptorSpeed * t, squared and sorted by powers of
    // t. Equal speeds make the first coefficient 0.
    const auto [early, late] = MeetingTimes(glm::dot(targetSpeed, targetSpeed) - interceptorSpeed * interceptorSpeed,
                                            glm::dot(gap, targetSpeed), glm::dot(gap, gap));
    if (late < 0) return 0;
    // The earlier time may lie in the past while the later one does not. For a target at 0 with
    // speed 1 along x and an interceptor at 3 with speed 2, the times are -3 and 1, and they meet
    // at x = 1.
    closePoint = target + targetSpeed * (early < 0 ? late : early);
    if (early < 0) return 1;
    farPoint = target + targetSpeed * late;
    return early == late ? 1 : 2;
}

// `foot` is where the line between both tangent points crosses the line to `p`; they lie at equal
// distances on either side. Radius 3 and p = (5, 0) give foot (1.8, 0), left (1.8, -2.4) and right
// (1.8, 2.4). Left is meant as seen from `p` towards the centre. Inside the circle the square root
// has a negative argument.
bool TangencyPoint(float raidus, Vec2 p, Vec2& left, Vec2& right) {
    const Vec2 foot = p * (raidus * raidus / glm::dot(p, p));
    const Vec2 outward = UnitOrZero(p);
    const Vec2 side = Vec2(outward.y, -outward.x) * std::sqrt(glm::dot(foot, p - foot));
    left = foot + side;
    right = foot - side;
    return glm::dot(p, p) > raidus * raidus;
}

// Drops the flag, so `p` has to lie outside the circle for a usable point.
Vec2 TangencyPoint(float raidus, Vec2 p, bool leftPoint) {
    Vec2 left;
    Vec2 right;
    TangencyPoint(raidus, p, left, right);
    return leftPoint ? left : right;
}

// Counter-clockwise from the x axis: 0 gives (1, 0) and 90 gives (0, 1), up to rounding.
Vec2 AngleToVector(float angle) {
    return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
}

Vec2 WorldPointToScreenPoint(const Camera& camera, Vec3 worldPoint) {
    return camera.WorldToScreenPoint(worldPoint);
}

Vec3 ScreenPointToWorldPoint(const Camera& camera, Vec2 screenPoint, float planeZ) {
    return camera.ScreenToWorldPoint({screenPoint, planeZ});
}

Vec2 UIPointToScreenPoint(const Camera& uiCamera, Vec3 worldPoint) {
    return WorldPointToScreenPoint(uiCamera, worldPoint);
}

Vec3 ScreenPointToUIPoint(const Camera& uiCamera, const Node& rt, Vec2 screenPoint) {
    return PointInPlaneOf(rt, uiCamera.ScreenPointToRay(screenPoint)).value_or(Vec3(0));
}

// A zero result can also be a real hit on the node's own origin; the caller cannot tell them
// apart.
Vec2 ScreenPointToUILocalPoint(const Camera& uiCamera, const Node& parentRT, Vec2 screenPoint) {
    const std::optional<Vec3> point = PointInPlaneOf(parentRT, uiCamera.ScreenPointToRay(screenPoint));
    return point ? Vec2(parentRT.GetTransform().InverseTransformPoint(*point)) : Vec2(0);
}

bool IsUIRectOverlap(const Node& rect1, const Node& rect2) {
    return WorldRectOf(rect1).Overlaps(WorldRectOf(rect2));
}

}  // namespace KF::VectorUtils
