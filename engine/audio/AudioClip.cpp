/*
 * Makes sound assets from Ogg Vorbis files and finds their length without decoding them. Read
 * checks that the file exists, measures it from its first and last pages, and lets the host's
 * audio output, if there is one, prepare the clip. The length then decides whether the clip is
 * streamed.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Environment.h"
#include "engine/io/Files.h"

namespace Engine {
namespace {

constexpr float kLongestDecodedClip = 10;
// 27 bytes of header, 255 of segment table and 255 segments of 255 bytes. A tail of this size
// reaches back to the start of the last page.
constexpr std::streamoff kLongestOggPage = 65307;

uint64_t LittleEndianAt(std::string_view bytes, size_t offset, size_t size) {
    uint64_t number = 0;
    // Goes from the last byte to the first: 44 AC 00 00 in hex gives AC44, which is 44100. The
    // cast keeps bytes above 127 from turning negative.
    for (size_t i = size; i-- > 0;) number = number << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return number;
}

/// The first page gives the sample rate and the last the number of samples, so nothing has to be decoded.
std::optional<float> MeasureOggVorbis(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // The file is opened at its end, so this is its size. It is -1 when opening failed, which the
    // check against kHeadSize turns away too.
    const std::streamoff size = file.tellg();
    const auto read = [&](std::streamoff start, std::streamoff count) {
        std::string bytes(count, '\0');
        file.seekg(start).read(bytes.data(), count);
        return bytes;
    };
    constexpr std::streamoff kHeadSize = 44;
    if (size < kHeadSize) return std::nullopt;

    const std::string head = read(0, kHeadSize);
    if (!head.starts_with("OggS") || head.substr(28, 7) != "\x01vorbis") return std::nullopt;
    const uint64_t rate = LittleEndianAt(head, 40, 4);

    const std::streamoff tailSize = std::min(size, kLongestOggPage);
    const std::string tail = read(size - tailSize, tailSize);
    // Stopping 14 bytes before the end leaves room for the sample count, 8 bytes at offset 6. The
    // length is given because the text ends in a zero byte.
    const size_t lastPage = tail.rfind(std::string_view("OggS\0", 5), tail.size() - 14);
    if (rate == 0 || lastPage == std::string::npos) return std::nullopt;
    return static_cast<float>(LittleEndianAt(tail, lastPage + 6, 8)) / static_cast<float>(rate);
}

}  // namespace

AudioClip::AudioClip(std::string path, std::filesystem::path file, float seconds)
    : Asset(Assets::NameOf(path)), mPath(std::move(path)), mFile(std::move(file)), mSeconds(seconds) {}

std::shared_ptr<AudioClip> AudioClip::Read(const std::string& path) {
    if (!Files::Exists(path)) throw AssetError(fmt::format("The sound '{}' does not exist.", path));
    const std::filesystem::path file = Files::Resolve(path);
    const std::optional<float> seconds = MeasureOggVorbis(file);
    if (!seconds) throw AssetError(fmt::format("The sound '{}' is not an Ogg Vorbis file.", path));

    auto clip = std::make_shared<AudioClip>(path, file, *seconds);
    if (Host().audio) Host().audio->Prepare(*clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Find(std::string_view name) {
    return Assets::Load<AudioClip>(fmt::format("{}Sounds/{}.ogg", Assets::kResources, name));
}

bool AudioClip::IsStreamed() const {
    // A clip of exactly 10 seconds is not streamed.
    return mSeconds > kLongestDecodedClip;
}

}  // namespace Engine
