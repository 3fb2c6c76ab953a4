#include <algorithm>
#include <array>

#include "engine/core/Device.h"
#include "engine/render/Rendering.h"
#include "tests/support/PlayTest.h"

namespace KF::Main {
namespace {

using Engine::Bitmap;
using Testing::TempFolder;

/// What a player sees at one moment: the nodes of the open forms and the picture.
struct Sight {
    Engine::Json nodes;
    Bitmap picture;
};

/// The share of the pixels where the two pictures differ by more than a shade.
double DifferingShare(const Bitmap& one, const Bitmap& other) {
    if (one.width != other.width || one.height != other.height) return 1;
    int64_t differing = 0;
    for (size_t i = 0; i < one.bytes.size(); i += 4) {
        for (size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(one.bytes[i + channel] - other.bytes[i + channel]) > 16) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(one.width * one.height);
}

/// A window resized at home, under a dialog, at the bid and in the middle of a trick lays everything out as a start
/// at that size would have: the same steps are played from both starts, and what they show is compared.
class ResizeTest : public Testing::PlayTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    /// From a start at `start`; at each look the screen takes `shape`, and afterwards goes back to the start's size.
    std::vector<Sight> Play(glm::ivec2 start, glm::ivec2 shape, const TempFolder& data) {
        mOptions.dataDir = data.Path();
        mOptions.width = start.x;
        mOptions.height = start.y;
        Start();
        std::vector<Sight> sights;
        const auto look = [&](std::string_view moment) {
            SCOPED_TRACE(moment);
            Do(fmt::format("resize {}x{}", shape.x, shape.y));
            Wait(0.5);
            EXPECT_EQ(glm::ivec2(Engine::Screen::Width(), Engine::Screen::Height()), shape);
            // On a screen narrower than 16:9 the home screen is scaled down to fit, and its two hints fall below the
            // smallest caption whatever the start: there the resize is held to the start's layout alone.
            if (9 * shape.x >= 16 * shape.y) ExpectPresentable();
            sights.push_back({Do("tree")["nodes"], Engine::Rendering::Capture()});
            // Takes a frame, as the resize back does.
            Do(start == shape ? "wait 0.0167" : fmt::format("resize {}x{}", start.x, start.y));
        };

        look("home");
        Tap("HomeForm/BtnSetting");
        look("settings");
        Tap("SettingForm/BtnClose");
        StartLocalGame();
        look("bid");
        ConfirmBid();
        PlayCard();
        Wait(0.3);
        EXPECT_FALSE(State()["game"]["table"].empty());
        look("trick");
        PlayUntil("GameRoundResultForm");
        // The first deal has been scored, and the second dealt.
        EXPECT_EQ(State()["game"]["round"], 2);
        look("result");
        return sights;
    }

    /// The same nodes, in the same order and places to a fraction of a pixel, with the same texts.
    static void ExpectSameLayout(const Engine::Json& resized, const Engine::Json& started) {
        ASSERT_EQ(resized.size(), started.size());
        for (size_t i = 0; i < started.size(); ++i) {
            const auto one = resized[i]["rect"].get<std::array<double, 4>>();
            const auto other = started[i]["rect"].get<std::array<double, 4>>();
            const bool isSamePlace =
                std::ranges::equal(one, other, [](double a, double b) { return std::abs(a - b) < 0.5; });
            EXPECT_TRUE(isSamePlace && resized[i].value("text", "") == started[i].value("text", "") &&
                        resized[i]["path"] == started[i]["path"])
                << resized[i] << " where a start at that size has " << started[i];
        }
    }

    TempFolder mStartedData;
    TempFolder mResizedData;
};

TEST_P(ResizeTest, EveryScreenIsLaidOutAsAStartAtThatSizeWouldAndTheGameGoesOn) {
    const glm::ivec2 shape = GetParam();
    const std::vector<Sight> started = Play(shape, shape, mStartedData);
    const std::vector<Sight> resized = Play({1280, 720}, shape, mResizedData);
    ASSERT_EQ(started.size(), resized.size());
    for (size_t i = 0; i < started.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameLayout(resized[i].nodes, started[i].nodes);
        EXPECT_LT(DifferingShare(resized[i].picture, started[i].picture), 0.0005);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResizeTest,
                         testing::Values(glm::ivec2(1600, 720), glm::ivec2(1024, 768), glm::ivec2(800, 600)));

}  // namespace
}  // namespace KF::Main
