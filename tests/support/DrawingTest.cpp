/*
 * Lets a test draw into an offscreen display and read single pixels of the result, and makes small
 * pictures for tests of the decoders. Draw takes the picture that Pixel reads, so it has to be
 * called first and again after each change to the scene.
 */
#include "tests/support/DrawingTest.h"

#include <zlib.h>

#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/render/display/OffscreenDisplay.h"

// Found by the test library through the namespace of Color32, so a failed comparison prints a
// color such as #FF00FFFF.
void Engine::PrintTo(const Color32& color, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

namespace Testing {
namespace {

MATCHER_P(IsCloseToColor, color, "") {
    // Each channel may be off by up to 3: for 255, 252 still passes and 251 does not. The int
    // parameters keep the difference from wrapping round below zero.
    const auto close = [](int a, int b) { return std::abs(a - b) <= 3; };
    return close(arg.r, color.r) && close(arg.g, color.g) && close(arg.b, color.b) && close(arg.a, color.a);
}

// Overwrites bytes that must already exist. The value 300 in two bytes becomes 1 and 44; higher
// bits that do not fit are dropped.
void PutBigEndian(std::string& bytes, size_t at, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * (size - 1 - i)));
}

}  // namespace

::testing::Matcher<Engine::Color32> LooksLike(Engine::Color32 color) {
    return IsCloseToColor(color);
}

std::string RedJpeg() {
    const std::string hex =
        "ffd8ffe000104a46494600010100000100010000ffdb0043000302020302020303030304030304050805050404050a070706"
        "080c0a0c0c0b0a0b0b0d0e12100d0e110e0b0b1016101113141515150c0f171816141812141514ffdb004301030404050405"
        "09050509140d0b0d141414141414141414141414141414141414141414141414141414141414141414141414141414141414"
        "1414141414141414ffc00011080008000803011100021101031101ffc40014000100000000000000000000000000000007ff"
        "c40014100100000000000000000000000000000000ffc4001501010100000000000000000000000000000608ffc400141101"
        "00000000000000000000000000000000ffda000c03010002110311003f00140a5e6fffd9";
    std::string jpeg;
    for (size_t at = 0; at < hex.size(); at += 2) jpeg += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    return jpeg;
}

// Changes the size in the header alone, so the picture data stays that of the small picture. Each
// side has two bytes and can reach 65,535.
std::string JpegClaiming(int width, int height) {
    std::string jpeg = RedJpeg();
    // The frame header: its marker, length and precision, then the height and the width.
    const size_t frame = jpeg.find("\xFF\xC0");
    PutBigEndian(jpeg, frame + 5, height, 2);
    PutBigEndian(jpeg, frame + 7, width, 2);
    // A comment fills it out to 543 bytes.
    const size_t filler = 543 - jpeg.size() - 4;
    // The length 4 is given because the text holds zero bytes, at which a plain literal would end.
    std::string comment = std::string("\xFF\xFE\0\0", 4) + std::string(filler, 'x');
    // A segment's length counts its own two bytes but not the marker, hence the 2 added.
    PutBigEndian(comment, 2, filler + 2, 2);
    // Goes in right behind the two-byte start marker. The frame header was changed before this,
    // while its offset still held.
    return jpeg.insert(2, comment);
}

std::string PngClaiming(int width, int height) {
    std::string png = Engine::Bitmap(1, 1).EncodePng();
    // The header chunk's content lies from 16 to 29, and its check sum, over its type too, follows.
    PutBigEndian(png, 16, width, 4);
    PutBigEndian(png, 20, height, 4);
    // Has to come after both sizes are written, as it covers them: 4 bytes of type and 13 of
    // content make 17. With the old sum, a reader could reject the header before it looked at the
    // size.
    PutBigEndian(png, 29, crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17), 4);
    return png;
}

void DrawingTest::Configure(Engine::Environment& environment) {
    environment.display = std::make_shared<Engine::OffscreenDisplay>();
}

void DrawingTest::Populate() {
    Engine::Node::Create("Main Camera").AddComponent<Engine::Camera>();
}

void DrawingTest::Draw() {
    mPicture = Engine::Rendering::Capture();
}

// Counts from the middle, with y upwards, while the rows of the picture run downwards. In a
// picture of 100 by 100, (0, 0) reads column 50 of row 49, and (0, -1) the row below it.
Engine::Color32 DrawingTest::Pixel(int x, int y) const {
    return mPicture.At(mPicture.width / 2 + x, mPicture.height / 2 - 1 - y);
}

}  // namespace Testing
