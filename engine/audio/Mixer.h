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
    /// Two channels at the device's rate, one after the other.
    using Samples = std::vector<float>;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Null when there is nothing to play.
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
    class OggReader;
    class Stream;

    static void FillDevice(void* mixer, uint8_t* bytes, int length);
    void Mix(float* out, int frames);
    Channel* ChannelOf(int voice);

    /// SDL's number for it, or 0.
    uint32_t mDevice = 0;
    std::map<std::string, std::shared_ptr<const Samples>> mDecoded;
    /// Shared with the audio thread, under SDL's lock of the device.
    std::array<Channel, kChannelCount> mChannels;
    std::unique_ptr<Stream> mStream;
};

}  // namespace Engine
