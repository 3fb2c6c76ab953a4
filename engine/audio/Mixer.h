#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// The open sound device: clips decoded whole and one piece of music decoded as it plays, mixed on SDL's audio thread.
/// Its calls may block, so it lives on DeviceOutput's thread. Without a device, or given a file that does not decode,
/// it stays silent.
class Mixer {
public:
    /// Two channels at the device's rate, one after the other. Sixteen bits hold all that can be heard of a clip in
    /// half the memory of floats; they are mixed as floats.
    using Samples = std::vector<int16_t>;

    /// About three seconds of sound: the clips of a deal, played again and again, stay decoded.
    static constexpr size_t kKeptBytes = 512 * 1024;

    /// Beside the clip decoded last and those that play, keeps decoded clips only within `keptBytes`.
    explicit Mixer(size_t keptBytes = kKeptBytes);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Null when there is nothing to play. The clips played longest ago that are not playing are let go to make room,
    /// and decoded again when they are next played.
    std::shared_ptr<const Samples> Decode(const std::string& file);
    void PlayDecoded(int voice, const std::string& file, float volume, bool loop);
    void PlayStreamed(int voice, const std::string& file, float volume, bool loop);
    void SetVolume(int voice, float volume);
    void SetPaused(int voice, bool paused);
    void Stop(int voice);

private:
    static constexpr int kChannelCount = 32;

    struct Channel {
        int voice = 0;
        std::shared_ptr<const Samples> samples;
        size_t next = 0;
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };
    struct Decoded {
        std::shared_ptr<const Samples> samples;
        /// When it was last asked for, counted in calls of Decode.
        uint64_t used = 0;
    };
    class OggReader;
    class Stream;

    static void FillDevice(void* mixer, uint8_t* bytes, int length);
    void Mix(float* out, int frames);
    Channel* ChannelOf(int voice);
    /// Lets go of clips until `bytes` more fit within mKeptBytes, or only playing ones are left.
    void MakeRoom(size_t bytes);
    /// Under the device's lock.
    bool IsPlaying(const Samples& samples) const;

    /// SDL's number for it, or 0.
    uint32_t mDevice = 0;
    size_t mKeptBytes;
    std::map<std::string, Decoded> mDecoded;
    uint64_t mUses = 0;
    /// Shared with the audio thread, under SDL's lock of the device.
    std::array<Channel, kChannelCount> mChannels;
    std::unique_ptr<Stream> mStream;
};

}  // namespace Engine
