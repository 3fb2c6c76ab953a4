/*
 * Checks geometry helpers with values that can be worked out by hand: nearest points, overlaps,
 * tangents, interceptions and screen positions. The tangent and camera results are compared within
 * a small distance, the others exactly. Values written through references or pointers are checked
 * along with the returned side or count.
 */
#include "engine/render/Camera.h"
#include "framework/core/math/KFMath.h"
#include "framework/core/math/VectorUtils.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace KF::VectorUtils {
namespace {

using VectorUtilsTest = Testing::EngineTest;

TEST(GeometryTest, FindsNearestTouchingAndOverlapping) {
    Vec3 offset;
    // The nearest point is the end (4, 0, 0), and the offset runs from the given point to it. The
    // result is 1 beyond the end and -1 before the start.
    EXPECT_EQ(PointToSegment({6, 1, 0}, {0, 0, 0}, {4, 0, 0}, &offset), 1);
    EXPECT_EQ(offset, Vec3(-2, -1, 0));
    EXPECT_EQ(PointToSegment({-1, 1, 0}, {4, 0, 0}, &offset), -1);
    EXPECT_EQ(PointToSegment({1, 1, 0}, {4, 0, 0}), Vec3(0, -1, 0));
    EXPECT_EQ(PointToSegment({1, 1, 0}, {2, 2, 0}, {2, 2, 0}), Vec3(1, 1, 0));

    EXPECT_TRUE(CircleAndRectOverlap({4, 2}, {-2.9f, 0}, 1));
    EXPECT_FALSE(CircleAndRectOverlap({4, 2}, {2.8f, 1.8f}, 1));
    EXPECT_FALSE(RectOverlap({2, 2}, {2, 0}, {2, 2}));
    EXPECT_LT(glm::distance(TangencyPoint(3, {5, 0}, true), Vec2(1.8f, -2.4f)), 1e-5f);
    EXPECT_EQ(LineOnPlane({1, 2, 0}, {0, 0, 1}, {0, 1, 5}, {0, 0, 3}), Vec3(1, 1, -10));
}

TEST(GeometryTest, PredictsInterceptions) {
    struct Case {
        Vec3 velocity;
        float speed;
        int count;
        float close;
        float far;
    };
    // A target at 12 moving at -3 is met at speed 1 when |12 - 3t| = t, so at t = 3 and t = 6,
    // where x is 3 and -6. Equal speeds leave one meeting; zero speed gives none.
    const Case cases[] = {{{-3, 0, 0}, 1, 2, 3, -6}, {{1, 0, 0}, 3, 1, 18, 0}, {{-2, 0, 0}, 2, 1, 6, 0},
                          {{3, 0, 0}, 1, 0, 0, 0},   {{0, 0, 0}, 1, 1, 12, 0}, {{-3, 0, 0}, 0, 0, 0, 0}};
    for (const Case& row : cases) {
        // Starting at 9 shows that unused results are set to 0.
        Vec3 close(9);
        Vec3 far(9);
        EXPECT_EQ(PredictionIntercept({12, 0, 0}, {}, row.velocity, row.speed, close, far), row.count);
        EXPECT_EQ(close.x, row.close);
        EXPECT_EQ(far.x, row.far);
    }
}

TEST_F(VectorUtilsTest, ScreenPointsLandInARectanglesOwnSpace) {
    const auto& camera = Node::Create("Camera").AddComponent<Camera>();
    Node& panel = Node::Create("Panel");
    panel.GetTransform().SetLocalPosition({1, 0, 5});
    panel.GetTransform().SetLocalScale(Vec3(0.01f));

    // With the centre at (640, 360) and 100 pixels to a unit, this point lies at (1.1, 0.2), which
    // is (0.1, 0.2) from the panel; dividing by the scale 0.01 gives (10, 20).
    EXPECT_LT(glm::distance(ScreenPointToUILocalPoint(camera, panel, {750, 380}), Vec2(10, 20)), 1e-3f);
    EXPECT_LT(glm::distance(KFMath::GetWorldPos({740, 460}), Vec3(1, 1, 0)), 1e-5f);
}

}  // namespace
}  // namespace KF::VectorUtils
