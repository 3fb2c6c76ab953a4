#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

namespace Engine {
namespace {

constexpr int kMixerRate = 44100;
constexpr int kMixerBufferSamples = 1024;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Without a sound card ALSA prints a page of complaints. The library stays loaded, or it would forget the handler.
void SilenceAlsa() {
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(&IgnoreAlsaError);
}

}  // namespace

Mixer::Mixer() {
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    mIsOpen = Mix_OpenAudio(kMixerRate, MIX_DEFAULT_FORMAT, 2, kMixerBufferSamples) == 0;
    if (mIsOpen) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Mixer::~Mixer() {
    if (!mIsOpen) return;
    CloseStream();
    mDecoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Mixer::Decode(const std::string& file) {
    if (!mIsOpen) return nullptr;
    const auto [entry, isNew] = mDecoded.try_emplace(file);
    if (isNew) entry->second.reset(Mix_LoadWAV(file.c_str()), &Mix_FreeChunk);
    return entry->second.get();
}

void Mixer::PlayDecoded(int voice, const std::string& file, float volume, bool loop) {
    Mix_Chunk* const chunk = Decode(file);
    const int channel = chunk ? Mix_GroupAvailable(-1) : kNoChannel;
    if (channel == kNoChannel) return;
    mChannelVoices.at(channel) = voice;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void Mixer::PlayStreamed(int voice, const std::string& file, float volume, bool loop) {
    if (!mIsOpen) return;
    CloseStream();
    mStream.reset(Mix_LoadMUS(file.c_str()), &Mix_FreeMusic);
    if (!mStream) return;
    mStreamVoice = voice;
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(mStream.get(), loop ? -1 : 0);
}

void Mixer::SetVolume(int voice, float volume) {
    if (voice == mStreamVoice) Mix_VolumeMusic(MixerVolume(volume));
    if (const int channel = ChannelOf(voice); channel != kNoChannel) Mix_Volume(channel, MixerVolume(volume));
}

void Mixer::SetPaused(int voice, bool paused) {
    if (voice == mStreamVoice) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const int channel = ChannelOf(voice); channel != kNoChannel) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Mixer::Stop(int voice) {
    if (voice == mStreamVoice) CloseStream();
    if (const int channel = ChannelOf(voice); channel != kNoChannel) Mix_HaltChannel(channel);
}

int Mixer::ChannelOf(int voice) const {
    const auto found = std::ranges::find(mChannelVoices, voice);
    return found == mChannelVoices.end() ? kNoChannel : static_cast<int>(found - mChannelVoices.begin());
}

void Mixer::CloseStream() {
    Mix_HaltMusic();
    mStream.reset();
    mStreamVoice = 0;
}

}  // namespace Engine
