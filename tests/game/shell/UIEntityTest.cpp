/*
 * Checks that an entity shown on a form is drawn within that form's sorting band and gets its own
 * sorting orders back when it leaves. Hosts and sparks are opened from small layouts cached under
 * made-up asset names, and frames are stepped so that they appear. The checks compare sorting
 * orders with the form's depth and also look at a drawn pixel.
 */
#include "app/entity/EntityComponent.h"
#include "app/ui/UIComponent.h"
#include "engine/layout/Layout.h"
#include "engine/render/Rendering.h"
#include "engine/render/display/OffscreenDisplay.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/scene/EntityExtensionBase.h"
#include "game/shell/entity/AttachEntityUI.h"
#include "game/shell/entity/UIEntity.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/FrameworkTest.h"

namespace KF::Main {
namespace {

using namespace Engine;

class UIEntityTest : public Testing::FrameworkTest {
protected:
    // Not zero, so that a lost own order shows up: at depth 100 the canvas must be at 107, not
    // 100.
    static constexpr int kSparkOrder = 7;

    // The pixel check needs a display that really draws, without a window.
    void Configure(Environment& environment) override { environment.display = std::make_shared<OffscreenDisplay>(); }
    std::string MoreLayout() override { return R"(<Camera name="Camera" shownLayer="UI" pos="0 0 -10"/>)"; }

    /// Red all over.
    AttachEntityUI& OpenHost() {
        Assets::Cached("Host.xml", [] {
            return Layout::Parse(R"(<AttachEntityUI name="Host">
                <Image name="Back" sprite="Common_9Sprite/white" color="#FF0000" anchor="stretch"/></AttachEntityUI>)");
        });
        const int serialId = GameEntryBase::UI->OpenUIForm("Host.xml", "Default", false, {});
        Step(2);
        // A cast to a reference throws when the form has another logic class, so a wrong layout
        // fails here at once.
        return dynamic_cast<AttachEntityUI&>(GameEntryBase::UI->GetUIForm(serialId)->Logic());
    }

    /// Null when it is not shown. A canvas of its own, and a green square in the middle of the screen.
    UIEntity* ShowSpark(AttachEntityUI& host) {
        // The canvas and the sprite renderer each have a sorting order of their own, and the
        // entity has to shift and restore both kinds.
        Assets::Cached("Spark.xml", [] {
            return Layout::Parse(fmt::format(R"(<Node>
                <Canvas name="Glow" overrideSorting="true" sortingOrder="{}"/>
                <SpriteRenderer name="Face" sprite="Common_9Sprite/white" color="#00FF00" drawSize="2 2"/></Node>)",
                                             kSparkOrder));
        });
        const std::shared_ptr<EntityData> data = std::make_shared<UIEntityData>(host, 1);
        GameEntryBase::Entity->ShowEntity<UIEntity>(data->Id(), "Spark.xml", "Game", 0, data);
        Step(2);
        // Null both when no entity has this id and when it is of another type.
        return dynamic_cast<UIEntity*>(EntityExtensionBase::GetGameEntity(*GameEntryBase::Entity, data->Id()));
    }

    static int OrderOf(const UIEntity& spark) { return spark.GetNode().At<Canvas>("Glow").SortingOrder(); }
    static int FaceOrderOf(const UIEntity& spark) { return spark.GetNode().At<SpriteRenderer>("Face").SortingOrder(); }

    static Color32 MiddleOfTheScreen() {
        const Bitmap picture = Rendering::Capture();
        return picture.At(picture.width / 2, picture.height / 2);
    }
};

TEST_F(UIEntityTest, JoinsItsFormsBandAndLeavesItAsItCame) {
    AttachEntityUI& host = OpenHost();
    // At depth 0 the order checks below would pass even if nothing were shifted.
    ASSERT_NE(host.Depth(), 0);
    UIEntity* spark = ShowSpark(host);
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->GetNode().Parent(), &host.GetNode());
    EXPECT_EQ(OrderOf(*spark), host.Depth() + kSparkOrder);
    EXPECT_EQ(spark->changeOrder, host.Depth());
    EXPECT_THAT(MiddleOfTheScreen(), Testing::LooksLike(Testing::kGreen)) << "a renderer is drawn over its form too";

    // The form moves up, and takes the entity along.
    AttachEntityUI& other = OpenHost();
    GameEntryBase::UI->RefocusUIForm(host.GetUIForm());
    // The depth is read again because refocusing changes it; the spark must follow the new value
    // rather than add it to the old one.
    EXPECT_EQ(OrderOf(*spark), host.Depth() + kSparkOrder);

    host.Exit();
    // Leaving must undo the whole shift. A remainder would be added to the next form's depth when
    // the entity is used again.
    EXPECT_TRUE(host.AttachEntity.empty());
    EXPECT_FALSE(spark->GetNode().IsActiveSelf());
    EXPECT_EQ(OrderOf(*spark), kSparkOrder);
    EXPECT_EQ(FaceOrderOf(*spark), 0);
    EXPECT_EQ(spark->changeOrder, 0);

    Step();
    // The same object comes back for the second form, so this also shows that nothing of the first
    // form's depth stuck to it.
    ASSERT_EQ(ShowSpark(other), spark);
    EXPECT_EQ(OrderOf(*spark), other.Depth() + kSparkOrder);
}

TEST_F(UIEntityTest, IsHiddenAgainWhenItsFormHasClosed) {
    AttachEntityUI& host = OpenHost();
    host.Close();
    // The host is closed but its object still exists, so the entity has a form to join and has to
    // notice by itself that it is no longer open.
    EXPECT_FALSE(ShowSpark(host));
    EXPECT_TRUE(host.AttachEntity.empty());
}

}  // namespace
}  // namespace KF::Main
