#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <span>

#include <SDL.h>
#include <vorbis/vorbisfile.h>

namespace Engine {
namespace {

constexpr int kRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFramesReadAtOnce = 4096;
/// A held sample of this size is heard at full scale.
constexpr float kLoudestHeld = 32767;

int16_t ToHeld(float sample) {
    return static_cast<int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * kLoudestHeld));
}

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Without a sound card ALSA prints a page of complaints. The library stays loaded, or it would forget the handler.
void SilenceAlsa() {
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(&IgnoreAlsaError);
}

class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : mDevice(device) { SDL_LockAudioDevice(mDevice); }
    ~DeviceLock() { SDL_UnlockAudioDevice(mDevice); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID mDevice;
};

}  // namespace

/// An Ogg Vorbis file, read as the device's two channels at its rate, whatever the file has.
class Mixer::OggReader {
public:
    explicit OggReader(const std::string& file) {
        if (ov_fopen(file.c_str(), &mFile) != 0) return;
        mIsOpen = true;
        const vorbis_info* info = ov_info(&mFile, -1);
        mChannels = info ? info->channels : 0;
        const ogg_int64_t frames = ov_pcm_total(&mFile, -1);
        // With room for what a change of rate may add.
        if (frames > 0 && info && info->rate > 0) {
            mFrames = frames * kRate / info->rate + (info->rate == kRate ? 0 : kFramesReadAtOnce);
        }
        if (mChannels > 0) {
            mConverter = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(mChannels), static_cast<int>(info->rate),
                                            AUDIO_F32SYS, kSpeakers, kRate);
        }
    }
    ~OggReader() {
        if (mConverter) SDL_FreeAudioStream(mConverter);
        if (mIsOpen) ov_clear(&mFile);
    }
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    bool IsOpen() const { return mConverter != nullptr; }
    /// At the device's rate, as the file's head gives it, or a little more; 0 when it does not give it.
    size_t Frames() const { return mFrames; }

    /// Fills `out` with up to that many frames. Fewer come only at the end of the file.
    int Read(float* out, int frames) {
        const int wanted = frames * kSpeakers * static_cast<int>(sizeof(float));
        while (!mEnded && SDL_AudioStreamAvailable(mConverter) < wanted) DecodeMore();
        const int got = SDL_AudioStreamGet(mConverter, out, wanted);
        return std::max(got, 0) / (kSpeakers * static_cast<int>(sizeof(float)));
    }

    void Rewind() {
        ov_pcm_seek(&mFile, 0);
        SDL_AudioStreamClear(mConverter);
        mEnded = false;
    }

private:
    void DecodeMore() {
        float** channels = nullptr;
        int section = 0;
        const long frames = ov_read_float(&mFile, &channels, kFramesReadAtOnce, &section);
        if (frames == OV_HOLE) return;  // a gap in the data, after which it goes on
        if (frames <= 0) {
            mEnded = true;
            SDL_AudioStreamFlush(mConverter);
            return;
        }
        mInterleaved.resize(static_cast<size_t>(frames) * mChannels);
        for (long frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < mChannels; ++channel) {
                mInterleaved[frame * mChannels + channel] = channels[channel][frame];
            }
        }
        SDL_AudioStreamPut(mConverter, mInterleaved.data(), static_cast<int>(mInterleaved.size() * sizeof(float)));
    }

    OggVorbis_File mFile{};
    bool mIsOpen = false;
    bool mEnded = false;
    int mChannels = 0;
    size_t mFrames = 0;
    SDL_AudioStream* mConverter = nullptr;
    std::vector<float> mInterleaved;
};

/// The piece of music, decoded on the audio thread a buffer at a time.
class Mixer::Stream {
public:
    Stream(const std::string& file, int voice, float volume, bool loop)
        : voice(voice), volume(volume), loop(loop), mReader(file) {}

    bool IsOpen() const { return mReader.IsOpen(); }

    void MixInto(float* out, int frames) {
        if (paused || mEnded) return;
        mScratch.resize(static_cast<size_t>(frames) * kSpeakers);
        int done = 0;
        bool rewound = false;
        while (done < frames && !mEnded) {
            const int got = mReader.Read(mScratch.data() + done * kSpeakers, frames - done);
            done += got;
            if (done == frames) break;
            // A file that gives nothing even from its start would loop for ever.
            mEnded = !loop || (rewound && got == 0);
            if (!mEnded) mReader.Rewind();
            rewound = true;
        }
        for (int i = 0; i < done * kSpeakers; ++i) out[i] += mScratch[i] * volume;
    }

    const int voice;
    float volume;
    const bool loop;
    bool paused = false;

private:
    OggReader mReader;
    bool mEnded = false;
    std::vector<float> mScratch;
};

Mixer::Mixer(size_t keptBytes) : mKeptBytes(keptBytes) {
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{.freq = kRate,
                         .format = AUDIO_F32SYS,
                         .channels = kSpeakers,
                         .samples = kBufferFrames,
                         .callback = &Mixer::FillDevice,
                         .userdata = this};
    // SDL converts to whatever the device takes.
    mDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (mDevice == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(mDevice, 0);
}

Mixer::~Mixer() {
    if (mDevice == 0) return;
    SDL_CloseAudioDevice(mDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::FillDevice(void* mixer, uint8_t* bytes, int length) {
    static_cast<Mixer*>(mixer)->Mix(reinterpret_cast<float*>(bytes),
                                    length / (kSpeakers * static_cast<int>(sizeof(float))));
}

void Mixer::Mix(float* out, int frames) {
    const size_t wanted = static_cast<size_t>(frames) * kSpeakers;
    std::fill_n(out, wanted, 0.0f);
    for (Channel& channel : mChannels) {
        if (!channel.samples || channel.paused) continue;
        const Samples& samples = *channel.samples;
        const float gain = channel.volume / kLoudestHeld;
        for (size_t done = 0; done < wanted;) {
            if (channel.next == samples.size()) {
                if (!channel.loop) {
                    channel = {};
                    break;
                }
                channel.next = 0;
            }
            const size_t run = std::min(wanted - done, samples.size() - channel.next);
            for (size_t i = 0; i < run; ++i) out[done + i] += static_cast<float>(samples[channel.next + i]) * gain;
            done += run;
            channel.next += run;
        }
    }
    if (mStream) mStream->MixInto(out, frames);
    std::for_each(out, out + wanted, [](float& sample) { sample = std::clamp(sample, -1.0f, 1.0f); });
}

std::shared_ptr<const Mixer::Samples> Mixer::Decode(const std::string& file) {
    if (mDevice == 0) return nullptr;
    const auto [entry, isNew] = mDecoded.try_emplace(file);
    entry->second.used = ++mUses;
    // A file that does not decode keeps its empty entry, so that it is not read again at every play.
    if (!isNew) return entry->second.samples;

    OggReader reader(file);
    if (!reader.IsOpen()) return nullptr;
    MakeRoom(reader.Frames() * kSpeakers * sizeof(int16_t));
    auto samples = std::make_shared<Samples>();
    // Grown by doubling, a clip would hold up to twice the memory that it needs for as long as it is kept.
    samples->reserve(reader.Frames() * kSpeakers);
    std::vector<float> block(kFramesReadAtOnce * kSpeakers);
    for (int frames = 0; (frames = reader.Read(block.data(), kFramesReadAtOnce)) > 0;) {
        std::ranges::transform(std::span(block).first(frames * kSpeakers), std::back_inserter(*samples), ToHeld);
    }
    // An empty clip is nothing to play, and a looping one would never move on.
    if (!samples->empty()) entry->second.samples = std::move(samples);
    return entry->second.samples;
}

void Mixer::MakeRoom(size_t bytes) {
    const auto bytesOf = [](const auto& entry) {
        return entry.second.samples ? entry.second.samples->size() * sizeof(int16_t) : 0;
    };
    size_t kept = std::transform_reduce(mDecoded.begin(), mDecoded.end(), size_t{0}, std::plus(), bytesOf);
    // Freed once the audio thread may go on.
    std::vector<std::shared_ptr<const Samples>> letGo;
    const DeviceLock lock(mDevice);
    while (kept + bytes > mKeptBytes) {
        auto oldest = mDecoded.end();
        for (auto entry = mDecoded.begin(); entry != mDecoded.end(); ++entry) {
            const bool isCandidate = entry->second.samples && !IsPlaying(*entry->second.samples);
            if (isCandidate && (oldest == mDecoded.end() || entry->second.used < oldest->second.used)) oldest = entry;
        }
        if (oldest == mDecoded.end()) break;
        kept -= bytesOf(*oldest);
        letGo.push_back(std::move(oldest->second.samples));
        mDecoded.erase(oldest);
    }
}

bool Mixer::IsPlaying(const Samples& samples) const {
    return std::ranges::any_of(mChannels, [&](const Channel& channel) { return channel.samples.get() == &samples; });
}

void Mixer::PlayDecoded(int voice, const std::string& file, float volume, bool loop) {
    const std::shared_ptr<const Samples> samples = Decode(file);
    if (!samples) return;
    const DeviceLock lock(mDevice);
    const auto free = std::ranges::find_if(mChannels, [](const Channel& channel) { return !channel.samples; });
    if (free != mChannels.end()) *free = {.voice = voice, .samples = samples, .volume = volume, .loop = loop};
}

void Mixer::PlayStreamed(int voice, const std::string& file, float volume, bool loop) {
    if (mDevice == 0) return;
    auto stream = std::make_unique<Stream>(file, voice, volume, loop);
    if (!stream->IsOpen()) stream.reset();
    const DeviceLock lock(mDevice);
    mStream.swap(stream);
}

void Mixer::SetVolume(int voice, float volume) {
    if (mDevice == 0) return;
    const DeviceLock lock(mDevice);
    if (mStream && mStream->voice == voice) mStream->volume = volume;
    if (Channel* channel = ChannelOf(voice)) channel->volume = volume;
}

void Mixer::SetPaused(int voice, bool paused) {
    if (mDevice == 0) return;
    const DeviceLock lock(mDevice);
    if (mStream && mStream->voice == voice) mStream->paused = paused;
    if (Channel* channel = ChannelOf(voice)) channel->paused = paused;
}

void Mixer::Stop(int voice) {
    if (mDevice == 0) return;
    std::unique_ptr<Stream> stopped;
    const DeviceLock lock(mDevice);
    if (mStream && mStream->voice == voice) stopped = std::move(mStream);
    if (Channel* channel = ChannelOf(voice)) *channel = {};
}

Mixer::Channel* Mixer::ChannelOf(int voice) {
    if (voice == 0) return nullptr;
    const auto found = std::ranges::find(mChannels, voice, &Channel::voice);
    return found == mChannels.end() ? nullptr : &*found;
}

}  // namespace Engine
