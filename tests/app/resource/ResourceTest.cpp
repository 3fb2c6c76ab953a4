/*
 * Checks the order and timing in which loads and sounds finish. SlowAsset stands for an asset
 * whose readiness the test controls, and the fixture's Load records either the path or the error
 * message in mResults, so one list shows both what ended and when.
 */
#include "app/resource/ResourceComponent.h"
#include "app/sound/SoundComponent.h"
#include "engine/io/TextAsset.h"
#include "tests/support/AppTest.h"

namespace App {
namespace {

class SlowAsset : public Engine::Asset {
public:
    using Asset::Asset;
    static std::shared_ptr<SlowAsset> Read(const std::string& path) { return std::make_shared<SlowAsset>(path); }
    bool IsReady() const override { return isReady; }
    // Only the name "damaged" fails here; other assets return at once, even with isReady false.
    void Wait() override {
        if (Name() == "damaged") throw Engine::AssetError("does not decode");
    }

    bool isReady = false;
};

class ResourceTest : public Testing::AppTest {
protected:
    template <class T>
    void Load(Engine::Owner owner, const std::string& path, int priority = 0) {
        Get<ResourceComponent>().LoadAsset<T>(
            owner, path, [=, this](const auto&) { mResults.push_back(path); },
            [this](const std::string& message) { mResults.push_back(message); }, priority);
    }

    std::vector<std::string> mResults;
};

TEST_F(ResourceTest, InLockstepLoadsEndOnTheNextFrameByPriorityUnlessTheirOwnerIsGone) {
    Engine::Scope gone;
    Load<SlowAsset>(mOwner, "low");
    Load<SlowAsset>(gone, "orphan");
    Load<SlowAsset>(mOwner, "damaged");
    Load<Engine::TextAsset>(mOwner, "Fixtures/Absent.txt");
    Load<SlowAsset>(mOwner, "high", 1);
    gone.Reset();
    // No callback may run inside the call that asks for the load.
    EXPECT_TRUE(mResults.empty());
    Step();
    // The higher priority comes first, and the equal ones follow in the order they were asked for.
    // The orphan is absent because its owner was reset before the frame.
    EXPECT_THAT(mResults, testing::ElementsAre("high", "low", "does not decode", testing::HasSubstr("Absent.txt")));
    EXPECT_FALSE(Engine::Assets::IsLoaded("damaged"));
}

TEST_F(ResourceTest, OtherwiseASlowLoadWaitsWithoutHoldingUpOthers) {
    // Without lockstep a load is not waited for, so isReady decides when it ends.
    Engine::Host().lockstep = false;
    Load<SlowAsset>(mOwner, "slow");
    Load<Engine::TextAsset>(mOwner, "Fixtures/Prop.xml");
    Step(3);
    EXPECT_THAT(mResults, testing::ElementsAre("Fixtures/Prop.xml"));
    // Gives the same object the pending load is waiting for, so setting its flag lets that load
    // end.
    Engine::Assets::Load<SlowAsset>("slow")->isReady = true;
    Step();
    EXPECT_EQ(mResults.back(), "slow");
}

TEST_F(ResourceTest, AFullSoundGroupGivesWayByPriorityAndAStoppedLoadNeverPlays) {
    const std::string asset = std::string(Engine::Assets::kResources) + "Sounds/click.ogg";
    auto& sounds = Get<SoundComponent>();
    int started = 0;
    sounds.soundPlayed.Connect(mOwner, [&](const std::string& path) { started += path == asset; });
    std::vector<int> ids;
    for (const int priority : {5, 1, 0, 1, 9}) ids.push_back(sounds.PlaySound(asset, "Music", {true, priority}));
    // Stops the sound of priority 9 before any frame has run, so it must not start although it
    // ranks highest.
    EXPECT_TRUE(sounds.StopSound(ids.back()));
    Step();

    std::erase_if(ids, [&](int id) { return !sounds.IsPlaying(id); });
    // Ids count from 1. The sounds of priority 5 and the later 1 remain: the 0 is turned away, and
    // the earlier 1 gives way to its equal.
    EXPECT_THAT(ids, testing::ElementsAre(1, 4));
    // Three started: the two that remain and the one that was replaced.
    EXPECT_EQ(started, 3);
}

}  // namespace
}  // namespace App
