/*
 * Builds small scenes, advances them with Step and Wait, and checks the order of component hooks
 * and the lifetime of nodes, routines, timers and signals. HookProbe logs each hook and then runs
 * a callback that the test supplies, so a test can destroy nodes or throw from the middle of a
 * frame. The two routines count into shared integers, which can be read whatever has become of the
 * node that ran them. Other tests compare clones, anchored rectangles and reparented transforms
 * with values worked out by hand.
 */
#include "engine/fields/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/time/Timer.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// Writes down its hooks, and runs `during` inside each.
class HookProbe : public Component {
public:
    // Shared, so that a test holding a copy of the pointer can still read the log after the probe
    // is destroyed.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    std::function<void(const std::string&)> during;
    Handle<Node> partner;
    int number = 0;

    // Names the two fields that the clone test expects to find in a copy; calls and during stay
    // out of the list.
    void ListFields(Fields& fields) override {
        fields("partner", partner);
        fields("number", number);
    }

private:
    // The hook is logged before during runs, so one that throws or destroys its node still appears
    // in the log.
    void Note(const std::string& hook) {
        calls->push_back(hook);
        if (during) during(hook);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnEndOfFrame() override { Note("end"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

using SceneTest = Testing::EngineTest;

TEST_F(SceneTest, HooksComeInOrder) {
    Node& node = Node::Create("Probe");
    const auto calls = node.AddComponent<HookProbe>().calls;
    Step();
    node.SetActive(false);
    // A frame while the node is inactive must add nothing to the log.
    Step();
    node.SetActive(true);
    // No Step lies between the second enable and this, so the log ends with enable, disable,
    // destroy and shows no second frame.
    node.Destroy();
    EXPECT_THAT(*calls, ElementsAre("create", "enable", "start", "frame", "late", "end", "disable", "enable", "disable",
                                    "destroy"));
}

TEST_F(SceneTest, AnyHookMayDestroyTheTreeAboveIt) {
    for (const std::string hook : {"create", "enable", "start", "frame", "late", "end", "disable", "destroy"}) {
        const Handle<Node> parent = Node::Create("Parent");
        // Keeps create from running inside AddComponent. The probe gets its during only
        // afterwards, and the "create" round would otherwise never destroy the parent.
        parent->SetActive(false);
        const Handle<HookProbe> probe = Node::Create("Child", parent.Get()).AddComponent<HookProbe>();
        Node::Create("Sibling", parent.Get()).AddComponent<HookProbe>();
        probe->during = [&](const std::string& now) {
            if (now == hook && parent) parent->Destroy();
        };
        parent->SetActive(true);
        Step();
        // For "disable" and "destroy" nothing has gone wrong up to here: destroying the child
        // fires the hook, which then takes the parent down. In the other rounds the probe is
        // already gone and the handle tests false.
        if (probe) probe->GetNode().Destroy();
        EXPECT_FALSE(parent) << hook;
        EXPECT_THROW(probe->GetNode(), NullHandleError) << hook;
        Step();
        // Zero means that the sibling, which no hook touched, went with its parent too.
        EXPECT_EQ(Scene::Current().NodeCount(), 0U) << hook;
    }
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameFinishes) {
    Node::Create("First").AddComponent<HookProbe>().during = [](const std::string& hook) {
        if (hook == "frame") throw std::runtime_error("broken");
    };
    const auto calls = Node::Create("Second").AddComponent<HookProbe>().calls;
    Step();
    ExpectLogged("runtime_error: broken");
    // The throw in First must cost Second none of its later hooks in the same frame.
    EXPECT_EQ(calls->back(), "end");
}

TEST_F(SceneTest, ACloneRefersToItsOwnNodesAndStillToOutsiders) {
    Node& outsider = Node::Create("Outsider");
    Node& original = Node::Create("Row");
    Node& label = Node::Create("Label", &original);
    // One partner lies inside the cloned tree and one outside it: the first has to be redirected
    // to the copy, the second kept as it is.
    original.AddComponent<HookProbe>().partner = label;
    original.Require<HookProbe>().number = 7;
    label.AddComponent<HookProbe>().partner = outsider;

    Node& copy = original.Clone(nullptr);
    EXPECT_EQ(copy.Name(), "Row(Clone)");
    EXPECT_EQ(copy.Require<HookProbe>().number, 7);
    EXPECT_EQ(copy.Require<HookProbe>().partner.Get(), &copy.At("Label"));
    EXPECT_EQ(copy.At<HookProbe>("Label").partner.Get(), &outsider);
}

TEST_F(SceneTest, AnchoredRectanglesFollowTheirParent) {
    Node& panel = Node::Create("Panel");
    Node& bar = Node::Create("Bar", &panel);
    bar.GetRect().SetAnchors({0, 1}, {1, 1});
    bar.GetRect().SetOffsets({10, -40}, {-30, 0});
    // Set after the offsets, so the bar has to follow. Its width is 400 - 10 - 30 = 360, and its
    // height runs from -40 to 0 at the top edge. The panel spans -200 to 200 and -100 to 100, so
    // the lower left corner is (-200 + 10, 100 - 40).
    panel.GetRect().SetSize({400, 200});
    EXPECT_EQ(bar.GetRect().Size(), Vec2(360, 40));
    EXPECT_EQ(bar.GetRect().WorldCorners()[0], Vec3(-190, 60, 0));
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPlace) {
    Node& turned = Node::Create("Turned");
    turned.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // A z scale of zero has no inverse, so keeping the world place must also work under a flat
    // parent.
    turned.GetTransform().SetLocalScale({2, 2, 0});
    Node& card = Node::Create("Card");
    card.GetTransform().SetPosition({4, 0, 0});
    card.SetParent(&turned, Keep::World);
    EXPECT_LT(glm::distance(card.GetTransform().Position(), Vec3(4, 0, 0)), 1e-5f);
    // Turning (4, 0, 0) back by 90 degrees gives (0, -4, 0), and halving it for the scale gives
    // (0, -2, 0). The angle becomes 0 - 90, read as 270.
    EXPECT_LT(glm::distance(card.GetTransform().LocalPosition(), Vec3(0, -2, 0)), 1e-5f);
    EXPECT_NEAR(card.GetTransform().LocalEulerAngles().z, 270, 1e-3f);
}

// Takes the pointer by value: the coroutine frame keeps its own copy, so the counter lives as long
// as the routine does.
Routine CountTicks(std::shared_ptr<int> ticks, int times) {
    for (int i = 0; i < times; ++i) {
        co_await Seconds(0.05f);
        ++*ticks;
    }
}

Routine CountThenThrow(std::shared_ptr<int> ticks) {
    co_await CountTicks(ticks, 2);
    throw std::runtime_error("late failure");
}

TEST_F(SceneTest, RoutinesNestAndEndWithTheirNode) {
    Node& node = Node::Create("Runner");
    Component& runner = node.AddComponent<Component>();
    const auto nested = std::make_shared<int>();
    const auto endless = std::make_shared<int>();
    runner.StartRoutine(CountThenThrow(nested));
    const RoutineHandle handle = runner.StartRoutine(CountTicks(endless, 100));
    Step(9);
    ExpectLogged("late failure");
    // Deactivating ends the routine rather than pausing it: the count stays at 3 through nine more
    // frames, though the node is active again.
    node.SetActive(false);
    node.SetActive(true);
    Step(9);
    EXPECT_EQ(*nested, 2);
    EXPECT_EQ(*endless, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SceneTest, TimersPauseRepeatAndEndWithTheirScope) {
    Scope scope;
    int ticks = 0;
    Timer timer = Timer::Register(scope, 0.5f, [&] { ++ticks; }, {.looped = true});
    Wait(1);
    timer.Pause();
    Wait(1);
    timer.Resume();
    Wait(0.5);
    scope.Reset();
    Wait(1);
    // Two ticks in the first second, none while paused, one in the half second after Resume and
    // none once the scope is reset.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(Timer::LiveCount(), 0U);
}

TEST_F(SceneTest, AListenerMayDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    // Destroys the signal while its own Emit is still on the stack, so Emit may not touch it again
    // nor go on to the second listener.
    signal->Connect(mOwner, [&] { signal.reset(); });
    signal->Connect(mOwner, [] { ADD_FAILURE() << "A listener of a dead signal was called."; });
    signal->Emit();
}

}  // namespace
}  // namespace Engine
