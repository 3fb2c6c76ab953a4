#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/Device.h"
#include "engine/layout/Layout.h"
#include "engine/render/Rendering.h"
#include "engine/render/display/WindowDisplay.h"
#include "engine/text/InputField.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/support/UiTest.h"

namespace Engine {
namespace {

constexpr std::string_view kWindowTitle = "Controls";

/// The pixels that the X server shows in a window, as xwd writes them.
class WindowDump {
public:
    explicit WindowDump(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        mBytes.assign(std::istreambuf_iterator<char>(in), {});
    }

    int Green(int x, int y) const {
        const size_t first = Word(kHeaderSize) + Word(kColorCount) * kBytesPerColor;
        return mBytes.at(first + y * Word(kBytesPerLine) + x * Word(kBitsPerPixel) / 8 + 1);
    }

private:
    enum HeaderWord { kHeaderSize = 0, kBitsPerPixel = 11, kBytesPerLine = 12, kColorCount = 19 };
    static constexpr size_t kBytesPerColor = 12;

    size_t Word(HeaderWord index) const {
        size_t word = 0;
        for (int i = 0; i < 4; ++i) word = word << 8 | mBytes.at(index * 4 + i);
        return word;
    }

    std::vector<uint8_t> mBytes;
};

/// Shows the layout of all controls in a real window, and works it from outside with xdotool.
class ControlsWindowTest : public Testing::UiTest {
protected:
    void Configure(Environment& environment) override { environment.display = mWindow; }

    void Populate() override {
        UiTest::Populate();
        mPanel = Layout::Read("Fixtures/Controls.xml")->Instantiate(mCanvas.Get()).At("Panel");
        mPanel->At<Button>("Buttons/Play").Clicked().Connect(mOwner, [this] { ++mClicks; });
        mWindow->Open();
        ASSERT_TRUE(RunUntil([&] { return Xdotool("windowmove %1 0 0 windowfocus %1"); }));
    }

    /// Runs frames in real time; false when the condition has not come true in a minute.
    bool RunUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::chrono::steady_clock::now() < deadline) {
            mWindow->PumpEvents();
            Step();
            if (condition()) return true;
            mWindow->WaitForNextFrame();
        }
        return false;
    }

    static bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }
    static bool Xdotool(const std::string& steps) {
        return Shell(fmt::format("xdotool search --onlyvisible --name {} {}", kWindowTitle, steps));
    }

    /// In the window's pixels, from its top left: the screen is the window.
    static glm::ivec2 InWindow(Vec2 screen) { return Vec2(screen.x, static_cast<float>(Screen::Height()) - screen.y); }
    /// The offset is in canvas units.
    std::string MoveOnto(std::string_view path, Vec2 offset = {}) const {
        const float zoom = static_cast<float>(Screen::Height()) / Rendering::kCanvasHeight;
        const glm::ivec2 point = InWindow(MiddleOf(mPanel->At(path)) + offset * zoom);
        return fmt::format("mousemove {} {} ", point.x, point.y);
    }

    WindowDump Dump() const {
        const std::filesystem::path file = mData.Path() / "window.xwd";
        EXPECT_TRUE(Shell(fmt::format("xwd -silent -name {} -out '{}'", kWindowTitle, file.string())));
        return WindowDump(file);
    }

    /// The sum of the squared steps between neighbouring pixels over a node. A picture that is drawn at twice the size
    /// has twice as much; one that is only enlarged has about the same.
    double EdgeEnergy(std::string_view path) const {
        const WindowDump dump = Dump();
        const Rect rect = ScreenSpace::RectOf(mPanel->At(path));
        const glm::ivec2 from = InWindow({rect.x, rect.Max().y});
        const glm::ivec2 to = InWindow({rect.Max().x, rect.y});
        double energy = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) energy += std::pow(dump.Green(x + 1, y) - dump.Green(x, y), 2);
        }
        return energy;
    }

    std::shared_ptr<WindowDisplay> mWindow =
        std::make_shared<WindowDisplay>(WindowDisplay::Options{.title = std::string(kWindowTitle)});
    Handle<Node> mPanel;
    int mClicks = 0;
};

TEST_F(ControlsWindowTest, TheMouseAndTheKeyboardReachTheControls) {
    Xdotool(MoveOnto("Buttons/Play") + "click 1 " + MoveOnto("Toggles/Five/Label") + "click 1");
    EXPECT_TRUE(RunUntil([&] { return mPanel->At<Toggle>("Toggles/Five").IsOn(); }));
    EXPECT_EQ(mClicks, 1);

    Xdotool(MoveOnto("Slider/KnobTrack/Knob") + "mousedown 1 " + MoveOnto("Slider", {0, -40}) + "mouseup 1");
    EXPECT_TRUE(RunUntil([&] { return mPanel->At<Slider>("Slider").Value() == 7; }));

    const auto travel = [&] { return mPanel->At<ScrollView>("List").Content()->GetRect().AnchoredPosition().y; };
    Xdotool(MoveOnto("List") + "mousedown 1 " + MoveOnto("List", {0, 100}) + "mouseup 1");
    EXPECT_TRUE(RunUntil([&] { return std::abs(travel() - 100) < 1; })) << travel();
    Xdotool("click --clearmodifiers 5");
    EXPECT_TRUE(RunUntil([&] { return travel() > 170; })) << travel();

    const auto& name = mPanel->At<InputField>("Name");
    Xdotool(MoveOnto("Name") + "click 1");
    EXPECT_TRUE(RunUntil([&] { return Input::Current().Focus() == &name.GetNode(); }));
    Shell("xdotool type 'Ada Lx' && xdotool key BackSpace Home type '13 '");
    EXPECT_TRUE(RunUntil([&] { return name.GetText() == "13 Ada L"; })) << name.GetText();
}

TEST_F(ControlsWindowTest, AResizedWindowIsFilledSharplyAndClicksStillLand) {
    constexpr std::string_view kText = "Toggles/Three/Label";
    constexpr std::string_view kSprite = "Buttons/Settings";
    ASSERT_TRUE(RunUntil([&] { return EdgeEnergy(kText) > 0; }));
    const double text = EdgeEnergy(kText);
    const double sprite = EdgeEnergy(kSprite);

    // Of another shape than the screen was, so that it would have had bars above and below.
    Xdotool("windowsize %1 2560 1640");
    ASSERT_TRUE(RunUntil([&] { return mWindow->SurfaceSize() == glm::ivec2(2560, 1640); }));
    EXPECT_EQ(glm::ivec2(Screen::Width(), Screen::Height()), glm::ivec2(2560, 1640));
    EXPECT_TRUE(RunUntil([&] { return EdgeEnergy(kText) > 1.7 * text && EdgeEnergy(kSprite) > 1.7 * sprite; }))
        << EdgeEnergy(kText) / text << ", " << EdgeEnergy(kSprite) / sprite;
    // The felt reaches every corner.
    const WindowDump dump = Dump();
    for (const auto& [x, y] : {std::pair(0, 0), {2559, 0}, {0, 1639}, {2559, 1639}}) {
        EXPECT_GT(dump.Green(x, y), 0) << x << ", " << y;
    }

    // Just outside the button's corner, then just inside it.
    Xdotool(MoveOnto("Buttons/Play", {88, -34}) + "click 1 " + MoveOnto("Buttons/Play", {88, -30}) + "click 1 " +
            MoveOnto("Toggles/Switch") + "click 1");
    EXPECT_TRUE(RunUntil([&] { return !mPanel->At<Toggle>("Toggles/Switch").IsOn(); }));
    EXPECT_EQ(mClicks, 1);
}

}  // namespace
}  // namespace Engine
