/*
 * Works the settings forms of the home screen and of the table: the switches, the questions before
 * leaving or starting anew, and the retry of the challenge for an ad. Whether a game was dealt
 * again is told by comparing the human's hand before and after. An ad can be watched, fail, or
 * stay silent; a silent one holds the buttons for two seconds, and its late answer must not reach
 * a game begun since.
 */
#include "game/cardgame/GameService.h"
#include "game/services/AdId.h"
#include "game/shell/SoundExtension.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SettingsTest : public Testing::PlayTest {
protected:
    // The trace is emptied last, so the ads and analytics that a test takes come from the settings
    // form alone.
    void OpenAtTable(int room) {
        Start();
        EnterRoom(room);
        Do("play GameShowDiscard");
        Tap("GameForm/BtnSetting");
        TakeTrace();
    }

    /// The switch's label, knob and track must agree.
    bool IsOn(std::string_view row) {
        const std::string path = fmt::format("SettingForm/{}/NodeSwitch", row);
        const auto middleOf = [&](const Json& node) {
            return node["rect"][0].get<float>() + node["rect"][2].get<float>() / 2;
        };
        // The label decides the answer, and the other parts are checked against it.
        const bool isOn = IsShown(path + "/TextOn");
        EXPECT_EQ(IsShown(path + "/TextOff"), !isOn);
        EXPECT_EQ(IsShown(path + "/Image2"), isOn);
        // The knob's middle lies 33 to the right of the track's middle when on and 33 to the left
        // when off. With the track's middle at 160 that is 193 or 127, give or take 1.
        EXPECT_NEAR(middleOf(NodeAt(path + "/ImgSwitch")) - middleOf(NodeAt(path)), isOn ? 33 : -33, 1);
        return isOn;
    }

    Json OwnHand() { return State()["game"]["hands"][0]; }
};

TEST_F(SettingsTest, TheSwitchesActAtOnceAndLast) {
    const auto switches = [&] { return std::array{IsOn("NodeMusic"), IsOn("NodeSound"), IsOn("NodeVibrate")}; };
    Start();
    Tap("HomeForm/BtnSetting");
    // The state of a new player: sound on, music and vibration off. Each switch is then tapped
    // once, so all three must come out reversed.
    EXPECT_THAT(switches(), ElementsAre(false, true, false));
    ExpectPresentable();

    TakeTrace();
    for (const char* row : {"NodeMusic", "NodeSound", "NodeVibrate"})
        Tap(fmt::format("SettingForm/{}/NodeSwitch", row));
    // Checked with the form still open: the change does not wait for it to be closed.
    EXPECT_EQ(SoundExtension::MusicInfoId(), SoundId::kHomeMusic);
    EXPECT_TRUE(SoundExtension::IsMuted(SoundExtension::SoundGroupName));
    Tap("SettingForm/BtnClose");
    EXPECT_THAT(TakeAnalytics(), testing::IsSupersetOf({"music_on", "sound_off", "setting_close"}));

    // A second start has to read the switches back from what was saved.
    Start();
    Tap("HomeForm/BtnSetting");
    EXPECT_THAT(switches(), ElementsAre(true, false, true));
}

TEST_F(SettingsTest, SayingNoLeavesTheGameAsItIs) {
    OpenAtTable(0);
    const Json hand = OwnHand();
    EXPECT_FALSE(IsShown("GameSettingForm/BtnRetryChallenge"));
    for (const char* button : {"GameSettingForm/BtnNewGame", "GameSettingForm/BtnHome"}) {
        Tap(button);
        ExpectPresentable();
        Tap("ConfirmForm/BtnNo");
    }
    // No was said twice, but only the question about going home reports it.
    EXPECT_THAT(TakeAnalytics(), Contains("quit_cancel").Times(1));
    Tap("GameSettingForm/NodeMusic/NodeSwitch");
    // The same switch starts the table's music here, not the home screen's.
    EXPECT_EQ(SoundExtension::MusicInfoId(), SoundId::kTableMusic);
    Tap("GameSettingForm/BtnClose");
    EXPECT_EQ(OwnHand(), hand);
}

TEST_F(SettingsTest, TheChallengeRestartsOnlyForAWatchedAd) {
    OpenAtTable(GameService::DailyChallengeId);
    const Json hand = OwnHand();
    EXPECT_FALSE(IsShown("GameSettingForm/BtnNewGame"));
    Do("ads fail");
    Tap("GameSettingForm/BtnRetryChallenge");
    Until("MsgDialog");
    Wait(3);
    // The failed ad leaves the cards as they were; only the watched one below deals new ones.
    EXPECT_EQ(OwnHand(), hand);

    Do("ads watch");
    Tap("GameSettingForm/BtnRetryChallenge");
    Do("play GameShowDiscard");
    EXPECT_NE(OwnHand(), hand);
    // Exactly one: the attempt with the failed ad is not reported as a restart.
    EXPECT_THAT(TakeAnalytics(), Contains("challenge_restart").Times(1));
}

TEST_F(SettingsTest, AnAdThatNeverAnswersHoldsTheButtonsForTwoSeconds) {
    OpenAtTable(GameService::DailyChallengeId);
    Do("ads silent");
    // The second and third taps fall into the hold, so there is one ad and no question about
    // leaving.
    for (const char* button : {"BtnRetryChallenge", "BtnRetryChallenge", "BtnHome"})
        Tap(fmt::format("GameSettingForm/{}", button));
    EXPECT_THAT(TakeShownAds(), ElementsAre("r_306"));
    EXPECT_FALSE(IsOpen("ConfirmForm"));
    // The rest of the two seconds, part of which the taps have taken.
    Wait(1.2);
    Tap("GameSettingForm/BtnHome");
    Tap("ConfirmForm/BtnOkay");
    EXPECT_THAT(TakeAnalytics(), testing::IsSupersetOf({"quit_confirm", "challenge_quit_confirm"}));
    EXPECT_TRUE(IsOpen("HomeForm"));
}

TEST_F(SettingsTest, ARetryAdAnsweredOnlyInTheNextGameLeavesThatGameAlone) {
    OpenAtTable(GameService::DailyChallengeId);
    Do("ads silent");
    Tap("GameSettingForm/BtnRetryChallenge");
    // Just past the hold, so that the game can be left while its ad is still unanswered.
    Wait(2.1);
    Tap("GameSettingForm/BtnHome");
    Tap("ConfirmForm/BtnOkay");
    StartLocalGame();
    const Json hand = OwnHand();
    // The answer is a success, but the challenge that asked for it is over. Acting on it now would
    // deal the local game again and change the hand.
    FinishAd(AdId::kChallengeRetry);
    Wait(1);
    EXPECT_EQ(OwnHand(), hand) << "the game begun since was dealt again";
}

}  // namespace
}  // namespace KF::Main
