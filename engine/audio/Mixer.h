#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace Engine {

/// The open sound device. Its calls may block, so it lives on DeviceOutput's thread. Without a device, or given a file
/// that does not decode, it stays silent.
class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Null when there is nothing to play.
    Mix_Chunk* Decode(const std::string& file);
    void PlayDecoded(int voice, const std::string& file, float volume, bool loop);
    void PlayStreamed(int voice, const std::string& file, float volume, bool loop);
    void SetVolume(int voice, float volume);
    void SetPaused(int voice, bool paused);
    void Stop(int voice);

private:
    static constexpr int kChannelCount = 32;
    static constexpr int kNoChannel = -1;

    int ChannelOf(int voice) const;
    void CloseStream();

    bool mIsOpen = false;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> mDecoded;
    std::array<int, kChannelCount> mChannelVoices{};
    std::shared_ptr<_Mix_Music> mStream;
    int mStreamVoice = 0;
};

}  // namespace Engine
