#include "engine/net/Network.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "engine/core/Environment.h"
#include "engine/net/CurlTransfer.h"
#include "engine/net/Http.h"

namespace Engine {
namespace {

bool LeadsOffTheDevice(const ifaddrs& interface) {
    const bool isUp = (interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    if (!isUp || !interface.ifa_addr) return false;
    if (interface.ifa_addr->sa_family != AF_INET6) return interface.ifa_addr->sa_family == AF_INET;
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
}

Reachability ReachabilityOfInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::NotReachable;
    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (!LeadsOffTheDevice(*interface)) continue;
        const std::string_view name = interface->ifa_name;
        const bool isModem = name.starts_with("ww") || name.starts_with("rmnet");
        best = std::max(best, isModem ? Reachability::CarrierData : Reachability::LocalNetwork);
    }
    freeifaddrs(first);
    return best;
}

/// Runs libcurl's multi interface on a thread of its own: loading certificates and shaking hands take longer than a
/// frame may.
class SystemNetwork final : public Network {
public:
    explicit SystemNetwork(NetworkOptions options) : mOptions(options) {}

    Reachability GetReachability() const override {
        return mOptions.reachability ? *mOptions.reachability : ReachabilityOfInterfaces();
    }

    size_t RequestsInFlight() const override { return mInFlight; }

    void Start(std::shared_ptr<HttpExchange> exchange) override {
        const std::string& url = exchange->request.url;
        if (mOptions.reachability == Reachability::NotReachable ||
            (mOptions.loopbackOnly && !CurlTransfer::IsLoopback(url))) {
            exchange->error = fmt::format("'{}' can not be reached.", url);
            exchange->done = true;
            return;
        }
        if (!mMulti) {
            mMulti.reset(curl_multi_init(), &curl_multi_cleanup);
            mThread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
        }
        ++mInFlight;
        Post(mStarted, std::move(exchange));
    }

    void Cancel(std::shared_ptr<HttpExchange> exchange) override { Post(mCancelled, std::move(exchange)); }

private:
    using Exchanges = std::vector<std::shared_ptr<HttpExchange>>;
    using Transfers = std::list<CurlTransfer>;

    static constexpr int kLongestSleepMilliseconds = 60'000;

    void Post(Exchanges& box, std::shared_ptr<HttpExchange> exchange) {
        const std::scoped_lock lock(mMutex);
        box.push_back(std::move(exchange));
        curl_multi_wakeup(mMulti.get());
    }

    void Serve(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(mMulti.get()); });
        while (!stop.stop_requested()) {
            TakePost();
            int running = 0;
            curl_multi_perform(mMulti.get(), &running);
            FinishTransfers();
            curl_multi_poll(mMulti.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
        }
        while (!mTransfers.empty()) Remove(mTransfers.begin());
    }

    void TakePost() {
        std::unique_lock lock(mMutex);
        const Exchanges started = std::exchange(mStarted, {});
        const Exchanges cancelled = std::exchange(mCancelled, {});
        lock.unlock();

        for (const auto& exchange : started) {
            curl_multi_add_handle(mMulti.get(), mTransfers.emplace_back(exchange, mOptions.loopbackOnly).Handle());
        }
        for (const auto& exchange : cancelled) {
            const auto transfer = std::ranges::find(mTransfers, exchange.get(), [](auto& t) { return &t.Exchange(); });
            if (transfer != mTransfers.end()) Remove(transfer);
        }
    }

    void FinishTransfers() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(mMulti.get(), &left)) {
            const auto transfer = std::ranges::find(mTransfers, message->easy_handle, &CurlTransfer::Handle);
            transfer->Finish(message->data.result);
            Remove(transfer);
        }
    }

    void Remove(Transfers::iterator transfer) {
        curl_multi_remove_handle(mMulti.get(), transfer->Handle());
        mTransfers.erase(transfer);
        --mInFlight;
    }

    const NetworkOptions mOptions;
    std::shared_ptr<CURLM> mMulti;
    std::atomic<size_t> mInFlight;
    std::mutex mMutex;
    Exchanges mStarted;
    Exchanges mCancelled;
    /// The thread's own.
    Transfers mTransfers;
    std::jthread mThread;  // last, so that it is joined first
};

}  // namespace

std::shared_ptr<Network> Network::ForSystem(NetworkOptions options) {
    return std::make_shared<SystemNetwork>(options);
}

Reachability InternetReachability() {
    return Host().network ? Host().network->GetReachability() : Reachability::NotReachable;
}

}  // namespace Engine
