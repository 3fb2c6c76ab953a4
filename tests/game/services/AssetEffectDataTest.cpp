/*
 * Checks how the AssetEffectData constructor picks its end point: a zero vector outside the shop
 * takes the position of the registered counter, while a shop effect or a given end keeps the
 * vector it was passed.
 */
#include "engine/scene/Node.h"
#include "game/services/rewards/AssetEffectManager.h"
#include "tests/support/EngineTest.h"

namespace KF::Main {
namespace {

using namespace Engine;

using AssetEffectDataTest = Testing::EngineTest;

TEST_F(AssetEffectDataTest, AZeroEndStandsForTheCounterOfTheScreen) {
    const auto endOf = [](Vec3 end, bool fromShop) {
        return AssetEffectData(AssetEffectType::Gold, 1, 0, {}, Vec3(0), end, false, fromShop).End;
    };
    Node& counter = Node::Create("Counter");
    counter.GetTransform().SetLocalPosition({1, 2, 0});
    AssetEffectManager::Instance().EndTransform_Gold = counter;
    EXPECT_EQ(endOf(Vec3(0), false), Vec3(1, 2, 0));
    EXPECT_EQ(endOf(Vec3(0), true), Vec3(0));
    EXPECT_EQ(endOf(Vec3(5), false), Vec3(5));
}

}  // namespace
}  // namespace KF::Main
