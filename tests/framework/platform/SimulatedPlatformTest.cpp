/*
 * Runs the platform component on the simulated platform, which answers ads, logins and purchases
 * without a native shell. SimulatedComponent installs that platform and turns each ad message into
 * a short note, and the tests ask for something, step the frame that delivers the answer and
 * compare the notes. Notes gather until TakeReports empties them, so each check covers what came
 * since the last one.
 */
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/KFConstant.h"
#include "framework/platform/bridge/PlatformInterface.h"
#include "framework/platform/records/KFAdData.h"
#include "framework/platform/records/KFPayData.h"
#include "framework/platform/records/NetLoginData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformScene.h"

namespace KF {
namespace {

using namespace Engine;
using Testing::Platform;
using enum AdsType;

/// Runs on the simulated platform, and notes its reports as "s8" (a status) and "r1" (a result).
class SimulatedComponent : public PlatformComponentBase {
public:
    void InitPlatform() override { mPlatform = std::make_unique<PlatformInterface>(); }
    // Neither override calls the base version, so an ad message does nothing here but add a note.
    void AdStatusListen(const std::string& json) override { Note('s', json); }
    void OnVideoAdReward(const std::string& json) override { Note('r', json); }

    std::string reports;

private:
    void Note(char kind, const std::string& json) {
        // The number is the message's mStatus: status 8 followed by result 1 reads "s8r1", which
        // also keeps the order in which they came.
        reports += fmt::format("{}{}", kind, static_cast<int>(KFModelBase::Create<KFAdData>(json).mStatus));
    }
};

class SimulatedPlatformTest : public Testing::EngineTest {
protected:
    void Populate() override { Testing::BuildPlatformScene<SimulatedComponent>(); }

    static PlatformInterface& Simulated() { return Platform().Platform(); }
    // The cast relies on Populate having built the scene with SimulatedComponent.
    static std::string TakeReports() { return std::exchange(static_cast<SimulatedComponent&>(Platform()).reports, {}); }
    // Panels are clones, so their node names end in the clone suffix, and At finds one once it has
    // been put into the scene.
    static Node& Panel(std::string_view name) {
        return Scene::Current().Root().At(fmt::format("Builtin/UI/UI Form Instances/{}{}", name, Node::kCloneSuffix));
    }
};

TEST_F(SimulatedPlatformTest, WithoutPanelsEachKindIsReportedAFrameLater) {
    // The rewarded video and the top banner report a status and a result, the other two kinds a
    // status alone. Closing gives status 15 for all four, again a frame later.
    for (const auto& [type, reports] :
         {std::pair(AT_RewardVideo, "s8r1"), {AT_Banner_Top, "s8r1"}, {AT_FullScreenVideo, "s8"}, {Cross_Card, "s8"}}) {
        Simulated().ShowAd(type, "p", 0, 0);
        EXPECT_EQ(TakeReports(), "");
        Step();
        EXPECT_EQ(TakeReports(), reports);
        Platform().CloseConfigAd(type, "p");
        Step();
        EXPECT_EQ(TakeReports(), "s15");
    }
}

TEST_F(SimulatedPlatformTest, ClosingABannerThatWasNotReadyCancelsItsShow) {
    Platform().InitSdk(0);
    EXPECT_FALSE(Platform().CheckAd(AT_Banner_Bottom, ""));
    // The banner is not ready yet, so both shows are left waiting. CloseAd has to drop them both:
    // by the end of the two frames the banner is ready, and a show left over would have made a
    // note.
    Platform().ShowConfigAd({.mType = AT_Banner_Bottom}, {});
    Platform().ShowConfigAd({.mType = AT_Banner_Bottom}, {});
    Platform().CloseAd(AT_Banner_Bottom);
    Step(2);
    EXPECT_EQ(TakeReports(), "");
    EXPECT_TRUE(Platform().CheckAd(AT_Banner_Bottom, ""));
}

TEST_F(SimulatedPlatformTest, ThePanelsShowTheKindAndEachVideoIsReportedOnce) {
    GameEntryBase::KFConfig->AdConfigDic[KFConstant::Config::CanShowVideoView].Bool = true;
    GameEntryBase::KFConfig->AdConfigDic[KFConstant::Config::CanShowBannerView].Bool = true;
    Platform().InitSdk(0);
    EXPECT_FALSE(Platform().CheckAd(AT_RewardVideo, ""));
    Step(2);

    // One reference serves both rounds, so the panel has to be hidden and shown again, not
    // replaced.
    Node& video = Panel("VideoNode");
    for (int show = 0; show < 2; ++show) {
        Simulated().ShowAd(AT_Reward_IntVideo, "p", 0, 0);
        Step();
        EXPECT_TRUE(video.IsActiveSelf());
        EXPECT_EQ(video.At<Text>("Node/Text").GetText(), "AT_Reward_IntVideo");
        // One click must give one pair of notes in the second round too. A button connected anew
        // by each show would report twice there.
        video.At<Button>("Node/CloseButton").Clicked().Emit();
        EXPECT_EQ(TakeReports(), "s8r1");
        EXPECT_FALSE(video.IsActiveSelf());
    }

    // A native banner uses the bottom panel and leaves the top one alone.
    Simulated().ShowAd(AT_NativeBanner, "p", 0, 0);
    Step();
    EXPECT_TRUE(Panel("BottomBannerNode").IsActiveSelf());
    EXPECT_FALSE(Panel("TopBannerNode").IsActiveSelf());
    Platform().CloseAd(AT_NativeBanner);
    Step();
    EXPECT_FALSE(Panel("BottomBannerNode").IsActiveSelf());
}

TEST_F(SimulatedPlatformTest, TheLoginIsTheDeviceAndAPurchaseFails) {
    std::string openId;
    // The login answers within the call, without a frame between. The callback reads the account
    // without a null check, so the simulated login has to supply one.
    Platform().Login([&](const NetLoginData* account) { openId = account->OpenId(); }, 0);
    EXPECT_EQ(openId, "test-device");

    CallBackStatus status{};
    Platform().ToPay(202, [&](const KFPayData& data) { status = data.mStatus; });
    // Unlike the login, the purchase is answered by the next frame, and its answer is a failure.
    Step();
    EXPECT_EQ(status, CallBackStatus::CALL_FALIED);
}

}  // namespace
}  // namespace KF
