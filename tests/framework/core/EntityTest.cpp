/*
 * Shows, attaches and hides entities and checks how their nodes are placed and reused. Ask only
 * requests an entity, and the frame stepped by Show brings it into being, so a test that calls Ask
 * alone has a load still under way. Hidden entities are kept and handed out again, which is why a
 * pointer from Show can be used after hiding.
 */
#include "app/entity/EntityComponent.h"
#include "framework/core/scene/Entity.h"
#include "framework/core/scene/EntityExtensionBase.h"
#include "tests/support/FrameworkTest.h"

namespace KF {
namespace {

class EntityTest : public Testing::FrameworkTest {
protected:
    static App::EntityComponent& Entities() { return *GameEntryBase::Entity; }

    static void Ask(std::shared_ptr<EntityData> data) {
        Entities().ShowEntity<Entity>(data->Id(), "Fixtures/Prop.xml", "Game", 0, data);
    }
    Entity* Show(std::shared_ptr<EntityData> data) {
        Ask(data);
        Step();
        return EntityExtensionBase::GetGameEntity(Entities(), data->Id());
    }
};

TEST_F(EntityTest, IsPlacedByItsDataAndComesBackFromAnotherParentToBeShownAgain) {
    auto data = std::make_shared<EntityDataAutoId>(1);
    data->Position = {1, 2, 3};
    data->ParentTransform = Engine::Node::Create("Elsewhere");
    Entity* entity = Show(data);
    ASSERT_TRUE(entity);
    EXPECT_EQ(entity->GetNode().Name(), "[Entity -1]");
    EXPECT_EQ(entity->GetTransform().LocalPosition(), Engine::Vec3(1, 2, 3));

    entity->GetNode().SetParent(data->ParentTransform.Get());
    EntityExtensionBase::HideEntity(Entities(), *entity);
    // Hiding must already have taken the entity out of this parent, or it would be destroyed along
    // with it and could not be shown again.
    data->ParentTransform->Destroy();
    EXPECT_FALSE(entity->GetNode().IsActiveSelf());
    Step();

    data->Recycle();
    data->Fill(EntityExtensionBase::GenerateSerialId(), 1);
    // The same object comes back under a new serial id; generated ids count down from -1.
    EXPECT_EQ(Show(data), entity);
    EXPECT_EQ(entity->GetNode().Name(), "[Entity -2]");
    EXPECT_EQ(entity->GetTransform().LocalRotation(), Engine::Quat());
}

TEST_F(EntityTest, HidingTakesAttachedEntitiesAlongAndCancelsALoad) {
    Entity* parent = Show(std::make_shared<EntityData>(1, 1));
    Entity* child = Show(std::make_shared<EntityData>(2, 1));
    EntityExtensionBase::AttachEntity(Entities(), *child, 1, "Socket");
    EXPECT_EQ(child->GetNode().Parent(), &parent->GetNode().At("Socket"));
    // The child already hangs on 1, so attaching 1 to it would close a loop.
    EXPECT_ANY_THROW(Entities().AttachEntity(1, 2));

    Ask(std::make_shared<EntityData>(3, 1));
    // No frame has passed since Ask, so this cancels a load and hides nothing visible.
    EntityExtensionBase::ForceHideEntity(Entities(), 3);
    EntityExtensionBase::HideEntity(Entities(), *parent);
    Step();
    for (const int id : {1, 2, 3}) EXPECT_FALSE(Entities().HasEntity(id)) << id;
    // The child went back beside its parent and was not left on the socket.
    EXPECT_EQ(child->GetNode().Parent(), parent->GetNode().Parent());
}

TEST_F(EntityTest, MissingDataAndATakenIdAreLogged) {
    Entities().ShowEntity<Entity>(1, "Fixtures/Prop.xml", "Game");
    // The first request was refused for its missing data only after it had taken id 1, so this one
    // collides with it.
    Show(std::make_shared<EntityData>(1, 1));
    ExpectLogged("Entity data is invalid.");
    ExpectLogged("id 1 is in use");
}

}  // namespace
}  // namespace KF
