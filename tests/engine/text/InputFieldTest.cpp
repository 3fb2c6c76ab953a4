/*
 * Sends typed text, keys and pointer drags to one input field that starts out holding "ab".
 * Populate routes its changed and endEdit signals into a single list, marking the latter with "end
 * ", so that the tests can check the order between them. Type and Keys run one Step after handing
 * over their input, and a test may therefore assert right after them.
 */
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "tests/support/UiTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class InputFieldTest : public Testing::UiTest {
protected:
    void Populate() override {
        UiTest::Populate();
        mField = Show(R"(
            <InputField name="Name" size="200 50" textComponent="Line" placeholder="Hint" text="ab"><HitArea/>
              <Text name="Hint" anchor="stretch" text="Your name"/>
              <Text name="Line" anchor="stretch" align="Left"/>
            </InputField>)")
                     .Require<InputField>();
        mField->changed.Connect(mOwner, [this](const std::string& text) { mHeard.push_back(text); });
        mField->endEdit.Connect(mOwner, [this](const std::string& text) { mHeard.push_back("end " + text); });
    }

    void Type(std::string text) {
        Input::Current().Type(std::move(text));
        Step();
    }

    void Keys(std::initializer_list<Key> keys, bool shift = false) {
        for (const Key key : keys) Input::Current().PressKey(key, shift);
        Step();
    }

    Handle<InputField> mField;
    std::vector<std::string> mHeard;
};

TEST_F(InputFieldTest, EditsWholeCharactersUpToTheLimit) {
    mField->SetCharacterLimit(6);
    Type("unheard");
    Tap(mField->GetNode());
    // The line break is dropped. An emoji counts as two towards the limit: 2 + 1 + 2 makes 5, and
    // the second emoji would make 7.
    Type("天\n😀😀");
    // Left steps over the emoji, Backspace removes the character before it and Delete the emoji as
    // a whole. The second Delete stands at the end and the last Backspace at the start, so neither
    // reports a change.
    Keys({Key::Left, Key::Backspace, Key::Delete, Key::Delete, Key::Home, Key::Backspace});
    // Shift selects the "a", which the X then replaces.
    Keys({Key::Right}, true);
    Type("X");
    Keys({Key::Enter});
    Type("unheard");
    EXPECT_THAT(mHeard, ElementsAre("ab天😀", "ab😀", "ab", "Xb", "end Xb"));
}

TEST_F(InputFieldTest, ThePointerSelectsAndEscapeTakesItBack) {
    // The field is 200 wide around x 640, so this starts one unit inside its left edge and sweeps
    // over the whole text.
    Drag({541, 360}, {150, 0});
    Release();
    Keys({Key::Delete});
    EXPECT_TRUE(mField->GetNode().At<Text>("Hint").IsEnabled());
    // Escape restores the text from before the edit and reports that as a change ahead of the end.
    Keys({Key::Escape});
    EXPECT_FALSE(mField->GetNode().At<Text>("Hint").IsEnabled());
    EXPECT_THAT(mHeard, ElementsAre("", "ab", "end ab"));
}

TEST_F(InputFieldTest, ALongLineScrollsWithTheCaretAndShowsTagsAsTyped) {
    mField->BeginEditing();
    InputField::Focused()->SetText("<size=90>a rather long name to type");
    Text& line = *mField->TextComponent();
    EXPECT_THAT(line.ShownText(), testing::EndsWith("to type"));
    EXPECT_FALSE(line.IsClipped());
    Keys({Key::Home});
    EXPECT_THAT(line.ShownText(), testing::StartsWith("<size=90>"));
    EXPECT_FALSE(line.IsClipped());
}

TEST_F(InputFieldTest, HidingOrDestroyingItEndsTheEditingOnce) {
    mField->BeginEditing();
    mField->GetNode().SetActive(false);
    mField->GetNode().SetActive(true);
    EXPECT_FALSE(mField->IsFocused());
    EXPECT_EQ(mField->GetNode().Find("Line/Caret"), nullptr);

    mField->BeginEditing();
    // Connected after the listener from Populate, so "abc" is logged before the field is
    // destroyed. The destruction in the middle of the change must still report the end, and just
    // once.
    mField->changed.Connect(mOwner, [this](const std::string&) { mField->GetNode().Destroy(); });
    Type("c");
    EXPECT_THAT(mHeard, ElementsAre("end ab", "abc", "end abc"));
}

}  // namespace
}  // namespace Engine
