#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <SDL_thread.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"

namespace Engine {
namespace {

/// Queues the game's orders for a thread that owns the Mixer, so that neither opening the device nor decoding can
/// hold up a frame.
class DeviceOutput final : public AudioOutput {
public:
    void Prepare(const AudioClip& clip) override {
        if (!clip.IsStreamed()) Send({.kind = Kind::Decode, .file = clip.File()});
    }

    void Play(int voice, const AudioClip& clip, float volume, bool loop) override {
        Send({clip.IsStreamed() ? Kind::Stream : Kind::Play, voice, volume, loop, clip.File()});
    }

    void SetVolume(int voice, float volume) override { Send({Kind::Volume, voice, volume}); }
    void SetPaused(int voice, bool paused) override { Send({paused ? Kind::Pause : Kind::Resume, voice}); }
    void Stop(int voice) override { Send({Kind::Stop, voice}); }

private:
    enum class Kind { Decode, Play, Stream, Volume, Pause, Resume, Stop };

    struct Order {
        Kind kind = Kind::Stop;
        int voice = 0;
        float volume = 0;
        bool loop = false;
        std::string file;
        std::chrono::steady_clock::time_point given = std::chrono::steady_clock::now();
    };

    /// A device that was slow to open must not play everything that it missed at once.
    static constexpr std::chrono::milliseconds kLatestEffect{500};

    void Send(Order order) {
        // Started late, so that it does not set up SDL at the same moment as the window does.
        if (!mThread.joinable()) {
            mThread = std::jthread([this](const std::stop_token& stop) {
                Serve(stop);
                SDL_TLSCleanup();  // SDL does this itself only for its own threads
            });
        }
        const std::scoped_lock lock(mMutex);
        mOrders.push_back(std::move(order));
        mOrdered.notify_one();
    }

    void Serve(const std::stop_token& stop) {
        Mixer mixer;
        std::vector<Order> orders;
        while (TakeOrders(stop, orders)) {
            for (const Order& order : orders) Carry(order, mixer);
        }
    }

    bool TakeOrders(const std::stop_token& stop, std::vector<Order>& orders) {
        orders.clear();
        std::unique_lock lock(mMutex);
        mOrdered.wait(lock, stop, [this] { return !mOrders.empty(); });
        orders.swap(mOrders);
        return !stop.stop_requested();
    }

    static void Carry(const Order& order, Mixer& mixer) {
        const bool isStale = !order.loop && std::chrono::steady_clock::now() - order.given > kLatestEffect;
        switch (order.kind) {
            case Kind::Decode: mixer.Decode(order.file); break;
            case Kind::Play:
                if (!isStale) mixer.PlayDecoded(order.voice, order.file, order.volume, order.loop);
                break;
            case Kind::Stream: mixer.PlayStreamed(order.voice, order.file, order.volume, order.loop); break;
            case Kind::Volume: mixer.SetVolume(order.voice, order.volume); break;
            case Kind::Pause: mixer.SetPaused(order.voice, true); break;
            case Kind::Resume: mixer.SetPaused(order.voice, false); break;
            case Kind::Stop: mixer.Stop(order.voice); break;
        }
    }

    std::mutex mMutex;
    std::condition_variable_any mOrdered;
    std::vector<Order> mOrders;
    std::jthread mThread;  // last, so that it is joined first
};

}  // namespace

std::shared_ptr<AudioOutput> AudioOutput::ForDevice() {
    return std::make_shared<DeviceOutput>();
}

}  // namespace Engine
