/*
 * Tests what players can change or say about themselves: head picture, name and rating. The
 * helpers work the forms as a player would and empty the trace just before the deciding step, so
 * the analytics read afterwards hold only its effects. A second fixture runs one long walk per
 * script with names as wide as they get, and checks on each screen that the name still fits and
 * can be read.
 */
#include "engine/text/Text.h"
#include "tests/support/PlayTest.h"
#include "tools/drive/Inspector.h"

namespace KF::Main {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ProfileTest : public Testing::PlayTest {
protected:
    void SetUp() override { Start(); }

    /// The heads are copies with one name, so they are told apart by their pictures.
    void TapHead(std::string_view sprite) {
        // The tree is read once, before any press. A picture that no head has leads to no tap at
        // all, and the checks after the call have to notice that.
        const Json nodes = Do("tree HeadForm")["nodes"];
        for (const Json& node : nodes) {
            if (!node.value("sprite", "").ends_with(sprite)) continue;
            // The rectangle begins with its corner, so 50 units are added each way to press inside
            // the head.
            Do(fmt::format("press {} {}", node["rect"][0].get<int>() + 50, node["rect"][1].get<int>() + 50));
            Do("release");
            Wait(0.3);
        }
    }

    // The typed text replaces the old name and is not added to it, so an empty argument leaves the
    // field empty.
    void Rename(std::string_view name) {
        Tap("NameForm/InputName");
        Do(fmt::format("type {}", name));
        TakeTrace();
        Tap("NameForm/BtnOkay");
    }

    void OpenRating() {
        Do("open RateForm");
        Wait(0.3);
        TakeTrace();
    }
};

TEST_F(ProfileTest, OnlyAnotherHeadIsAChoice) {
    Tap("HomeForm/UIHead");
    ExpectPresentable();
    TakeTrace();
    // This is the head already worn, so the tap changes nothing and the form stays open.
    TapHead("touxiang1");
    EXPECT_TRUE(IsOpen("HeadForm"));
    TapHead("touxiang4");
    EXPECT_FALSE(IsOpen("HeadForm"));
    EXPECT_THAT(TakeAnalytics(), Contains(R"(head_changed {"headId":"4"})"));
    EXPECT_THAT(NodeAt("HomeForm/ImgHead")["sprite"], testing::EndsWith("touxiang4"));

    Tap("HomeForm/UIHead");
    EXPECT_FALSE(IsShown("HeadForm/UIHead/ImgBg"));
    EXPECT_TRUE(IsShown("HeadForm/ImgBg"));
}

TEST_F(ProfileTest, ANameIsNeverEmptyAndIsReportedOnlyWhenItChanges) {
    Tap("HomeForm/Name");
    EXPECT_EQ(TextOf("NameForm/InputName/Text"), "Player");
    Rename("");
    EXPECT_TRUE(IsOpen("NameForm"));
    EXPECT_EQ(TextOf("MsgDialog"), "Please enter a name.");
    // The message must leave the name form uncovered, as the player still has to enter a name
    // there.
    ExpectCoversNothingOf("MsgDialog/Image", "NameForm");

    Rename("Ada");
    EXPECT_THAT(TakeAnalytics(), ElementsAre("name_changed", "name_changed_total"));
    EXPECT_EQ(TextOf("HomeForm/Name"), "Ada");

    Tap("HomeForm/Name");
    // The same name again is accepted and closes the form, but nothing is reported.
    Rename("Ada");
    EXPECT_FALSE(IsOpen("NameForm"));
    EXPECT_THAT(TakeAnalytics(), IsEmpty());
}

class WideNameTest : public ProfileTest, public testing::WithParamInterface<std::string> {
protected:
    /// What a name may shrink to on the player's own plates and still be read at a glance.
    static constexpr float kSmallestOwnName = 14;

    // The size after the text has been laid out and shrunk to its plate, not the one it was set up
    // with.
    static float ShownFontSize(std::string_view path) {
        return Drive::Inspector::Find(path).GetComponent<Engine::Text>()->Arranged().FontSize();
    }
};

TEST_P(WideNameTest, IsCutToTwelveCharactersAndFitsEveryPlate) {
    Tap("HomeForm/Name");
    // The mark at the end is a thirteenth character and must be cut off. The limit counts
    // characters and not bytes: twelve of the Chinese ones take 36 bytes in UTF-8.
    Rename(GetParam() + "!");
    EXPECT_EQ(Player()["mName"], GetParam());
    ExpectPresentable();
    Tap("HomeForm/BtnOnline");
    Tap("RoomForm/Enter");
    EXPECT_EQ(TextOf("OnlinePrepareForm/NodeConnect"), GetParam());
    EXPECT_GE(ShownFontSize("OnlinePrepareForm/NodeConnect/UIHead/TextName"), kSmallestOwnName);
    ExpectPresentable();
    Tap("OnlinePrepareForm/BtnMatch");
    // The start button is not tapped. The walk waits for the game to begin by itself.
    Until("GameBidForm");
    EXPECT_GE(ShownFontSize("GameForm/Player1/NodePlayer/ImgScoreBg1/NameNodes/TextName"), kSmallestOwnName);
    ExpectPresentable();
    PlayUntil("GameRoundFinalResultForm");
    Wait(0.5);
    ExpectPresentable();
}

// The name of a case comes from its index. A third value would be called "Chinese" as well, and
// GoogleTest does not accept the same name twice.
INSTANTIATE_TEST_SUITE_P(Scripts, WideNameTest, testing::Values("WWWWWWWWWWWW", "龍龍龍龍龍龍龍龍龍龍龍龍"),
                         [](const auto& test) { return test.index == 0 ? "Latin" : "Chinese"; });

TEST_F(ProfileTest, ThreeStarsAreThankedForAndFourGoToTheStore) {
    OpenRating();
    ExpectPresentable();
    Tap("RateForm/Star3");
    // The first star tapped counts. A second tap during the wait changes nothing, so star 4 stays
    // dark.
    Tap("RateForm/Star5");
    EXPECT_TRUE(IsShown("RateForm/Star3/LitStar"));
    EXPECT_FALSE(IsShown("RateForm/Star4/LitStar"));
    Wait(1);
    ExpectPresentable();
    Tap("RateForm/ThanksNode/BtnClose");
    EXPECT_THAT(TakeAnalytics(), testing::IsSupersetOf({"Appraise_3_OK", "rate_given", "rate_thanks_close"}));

    OpenRating();
    // The path leaves out the star, so it finds a lit one wherever it is: the last rating must not
    // show in a newly opened form.
    EXPECT_FALSE(IsShown("RateForm/LitStar"));
    Tap("RateForm/Star4");
    Wait(1);
    EXPECT_FALSE(IsOpen("RateForm"));
    // The whole trace becomes one string, as the signs come from different kinds of entries and
    // their order does not matter.
    const std::string trace = Json(TakeTrace()).dump();
    for (const char* sign : {"rate_store_review", "GotoReview", "Guide_Check", "_103"}) {
        EXPECT_THAT(trace, testing::HasSubstr(sign));
    }
}

TEST_F(ProfileTest, ARatingClosedDuringItsWaitIsDroppedAndTheNextOneCounts) {
    OpenRating();
    Tap("RateForm/Star5");
    // Closed within the second that passes between the tap and the report, so the rating must
    // never be sent.
    Tap("RateForm/CloseButton");
    Wait(1);
    EXPECT_THAT(TakeAnalytics(), testing::Not(Contains("rate_given")));

    OpenRating();
    Tap("RateForm/Star2");
    Wait(1);
    // The exact list also shows that the dropped five stars do not turn up late, beside the two.
    EXPECT_THAT(TakeAnalytics(), ElementsAre("Appraise_2_OK", "rate_given"));
}

}  // namespace
}  // namespace KF::Main
