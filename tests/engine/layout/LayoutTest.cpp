/*
 * Builds node trees from layout text and checks them, the faults reported for bad text, and the
 * JSON form of the same field lists. Sample and SampleEntry offer a field of each kind under test,
 * and their ListFields serve for reading attributes as well as for JSON. The fixture writes a
 * theme, two widgets and a layout into a temporary package, which the layout texts then use by
 * name. Parsing finds the faults, before anything is instantiated.
 */
#include <fstream>

#include "engine/core/OrderedMap.h"
#include "engine/fields/Json.h"
#include "engine/layout/Layout.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class SampleSide { Left, Right = 5 };
// The argument only selects the overload. Names are separated by spaces, and a value is given
// where it does not follow from the order, as the 5 does here.
constexpr std::string_view EnumNames(SampleSide) {
    return "Left Right=5";
}

struct SampleEntry {
    // Not 0, so that a member missing from the JSON can be seen to keep its default.
    int count = 3;
    float rate = 0;
    std::optional<std::vector<int>> history;
    std::string secret;

    void ListFields(Fields& fields) {
        fields("count", count);
        fields("rate", rate);
        fields("history", history);
        // Written in the default JSON style but left out in the Mapper style.
        fields.Private("secret", secret);
    }
};

class Sample : public Component {
public:
    Color tint;
    SampleSide side = SampleSide::Left;
    std::string key;
    // Given in a layout as node paths separated by commas.
    std::vector<Handle<Sample>> others;
    OrderedMap<std::string, SampleEntry> entries;
    std::shared_ptr<Layout> layout;

    void ListFields(Fields& fields) override {
        fields("tint", tint);
        fields("side", side);
        // Marks the string as a key of the dictionary, which is how CheckTextKeys finds it.
        fields.TextKey("key", key);
        fields("others", others);
        fields("entries", entries);
        fields("layout", layout);
    }
};
// Makes the class known by its name, so that layouts can use it as an element.
ENGINE_COMPONENT(Sample);

class LayoutTest : public Testing::EngineTest {
protected:
    void Configure(Environment& environment) override {
        environment.packageRoot = mData.Path();
        const auto folder = mData.Path() / Assets::kResources / "UI";
        std::filesystem::create_directories(folder / "Widgets");
        std::ofstream(folder / "Theme.xml") << R"(<Theme><Color name="red" value="#F00"/>
            <Style name="alarm" tint="red 50%" side="Right"/></Theme>)";
        // The title is empty unless given, and Badge exists only without one. Children placed in
        // the card go where the Slot stands.
        std::ofstream(folder / "Widgets/card.xml") << R"(<Widget title="">
            <Sample name="Card" size="100 40" others="Title">
              <Sample name="Title" key="${title}"/><Node name="Badge" if="!${title}"/><Node name="Body"><Slot/></Node>
            </Sample></Widget>)";
        // This widget contains itself, and the layout below names itself in a field. Both are
        // there to be refused.
        std::ofstream(folder / "Widgets/loop.xml") << R"(<Widget><Node name="Loop"><loop/></Node></Widget>)";
        std::ofstream(folder / "Self.xml") << R"(<Sample name="Self" layout="UI/Self"/>)";
    }
};

TEST_F(LayoutTest, WidgetsRepeatsAndStylesMakeTheTree) {
    const auto layout = Layout::Parse(R"(<Sample name="Screen" size="400 200" others="Card2, Card1/Title"
                                                 entries='{"a": {"history": "1, 2"}}'>
        <Repeat i="1..2" x="-50 50">
          <card name="Card${i}" title="Key${i}" anchor="top" pos="${x} -10" style="alarm" side="Left">
            <With name="Title" active="false"><Sample tint="#00FF00"/></With>
            <Node name="Extra"/>
          </card>
        </Repeat>
        <Node name="Bar" anchor="stretch-bottom" size="0 30" inset="10 0 20 0"/>
      </Sample>)");
    const Node& screen = layout->Instantiate();

    const Sample& card = screen.At<Sample>("Card2");
    // The screen is 200 high around its centre, so its top edge is at 100 and the card 10 below
    // it. Its x is the second value of the Repeat.
    EXPECT_EQ(card.GetTransform().LocalPosition(), Vec3(50, 90, 0));
    EXPECT_EQ(card.tint, (Color{1, 0, 0, 0.5f}));
    // The card's own attribute wins over the style, which says Right.
    EXPECT_EQ(card.side, SampleSide::Left);
    // The widget's path Title is looked up within its own card, so Card2 does not get the Title of
    // Card1.
    EXPECT_EQ(card.others.at(0).Get(), &screen.At<Sample>("Card2/Title"));
    EXPECT_EQ(card.others.at(0)->key, "Key2");
    EXPECT_EQ(card.others.at(0)->tint, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(screen.At("Card2/Title").IsActiveSelf());
    EXPECT_TRUE(screen.Find("Card2/Body/Extra"));
    EXPECT_FALSE(screen.Find("Card2/Badge"));
    // The top right corner: 200 less the inset of 20, and a height of 30 above the bottom edge at
    // -100.
    EXPECT_EQ(screen.At("Bar").GetRect().WorldCorners()[2], Vec3(180, -70, 0));
    EXPECT_EQ(screen.Require<Sample>().others.at(1).Get(), &screen.At<Sample>("Card1/Title"));
    EXPECT_EQ(screen.Require<Sample>().entries.at("a").history, (std::vector{1, 2}));

    layout->CheckTextKeys([](const std::string& key) { return key == "Key1"; });
    ExpectLogged("layout.xml:5: the dictionary has no text 'Key2'");
}

TEST_F(LayoutTest, AFaultIsReportedWithItsFileAndLine) {
    // Each element is tried alone with a part of the expected message. Nested fields are named by
    // their path, such as entries.a.count, or others.0 for the first of a list.
    const std::pair<std::string, std::string> cases[] = {
        {"<Nonsense/>", "there is no component 'Nonsense'"},
        {"<Sample tnit='red'/>", "Sample has no field 'tnit'"},
        {"<Sample tint='mauve'/>", "tint: 'mauve' is not a colour"},
        {"<Sample side='Up'/>", "side: 'Up' is not one of"},
        {"<Sample others='Nobody'/>", "others.0: there is no node 'Nobody'"},
        {"<Sample entries='{\"a\": {\"count\": 1.5}}'/>", "entries.a.count: a whole number"},
        {"<Sample layout='UI/Self'/>", "refers to itself"},
        {"<Sample style='calm'/>", "no style 'calm'"},
        {"<Node name='${i}'/>", "unknown parameter"},
        {"<Node name='A' anchor='middle'/>", "is not an anchor"},
        {"<Node name='A' size='1 2 3'/>", "is not 2 numbers"},
        {"<Repeat i='1..2' x='5'/>", "does not have 2 values"},
        {"<gadget/>", "there is no widget 'gadget'"},
        {"<loop/>", "holds itself"},
        {"<Node name=A/>", "attribute"},
    };
    for (const auto& [element, problem] : cases) {
        const std::string xml = "<Node name='Root'>\n" + element + "\n</Node>";
        EXPECT_THAT([&] { Layout::Parse(xml, "Bad.xml"); },
                    ThrowsMessage<AssetError>(testing::AllOf(testing::StartsWith("Bad.xml:2"), HasSubstr(problem))));
    }
}

TEST(FieldJsonTest, TheTwoStylesDifferInPrivateAndAbsentFields) {
    const SampleEntry entry{.rate = 0.1f, .secret = "s"};
    // An absent history is an empty list in the default style and null in the other.
    EXPECT_EQ(ToJson(entry), R"({"count":3,"rate":0.1,"history":[],"secret":"s"})");
    EXPECT_EQ(ToJson(entry, JsonStyle::Mapper), R"({"count":3,"rate":0.1,"history":null})");
}

TEST(FieldJsonTest, MissingMembersStayAndBadTextIsRefused) {
    const auto entry = FromJson<SampleEntry>(R"({"rate": 2, "unknown": [1]})");
    EXPECT_EQ(entry.count, 3);
    EXPECT_EQ(entry.rate, 2);
    // 3000000000 is above the largest int, 2147483647, and is refused here, not held to the limit
    // as preferences do. The last text nests 100000 lists, which must end in an error and not in
    // an exhausted stack, even under an unknown member.
    const std::string bad[] = {"",
                               "null",
                               "[]",
                               R"({"count": "3"})",
                               R"({"count": 3000000000})",
                               R"({"rate": 1e99})",
                               R"({"unknown": )" + std::string(100000, '[')};
    for (const std::string& text : bad) EXPECT_THROW(FromJson<SampleEntry>(text), FieldError) << text.substr(0, 30);
}

}  // namespace
}  // namespace Engine
