/*
 * Carries HTTP exchanges over libcurl on one background thread, and reports what sort of
 * connection the machine has. Callers drop exchanges into two boxes guarded by a mutex and wake
 * the thread, which empties both, drives the transfers and sleeps until there is traffic or new
 * post. An exchange counts as in flight from the moment it is posted until its transfer is removed
 * or it is refused. The list of transfers is touched by the thread alone, so it needs no lock.
 */
#include "engine/net/Network.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "engine/core/Environment.h"
#include "engine/core/Strings.h"
#include "engine/net/Curl.h"
#include "engine/net/CurlTransfer.h"
#include "engine/net/Http.h"

namespace Engine {
namespace {

bool LeadsOffTheDevice(const ifaddrs& interface) {
    const bool isUp = (interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    // An interface can be listed without an address, so the pointer is tested before the family is
    // read.
    if (!isUp || !interface.ifa_addr) return false;
    if (interface.ifa_addr->sa_family != AF_INET6) return interface.ifa_addr->sa_family == AF_INET;
    // A system gives an interface a link-local IPv6 address by itself, without any network
    // answering, so such an address proves nothing.
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
}

Reachability ReachabilityOfInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::NotReachable;
    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (!LeadsOffTheDevice(*interface)) continue;
        const std::string_view name = interface->ifa_name;
        // Names such as wwan0 and rmnet0 match; wlan0 and eth0 fail both tests and count as local.
        const bool isModem = name.starts_with("ww") || name.starts_with("rmnet");
        // Relies on the order of Reachability's values: with wwan0 and wlan0 both up, LocalNetwork
        // wins whichever is listed first.
        best = std::max(best, isModem ? Reachability::CarrierData : Reachability::LocalNetwork);
    }
    freeifaddrs(first);
    return best;
}

/// Runs libcurl's multi interface on a thread of its own: loading the library and the certificates, and shaking hands,
/// take longer than a frame may.
class SystemNetwork final : public Network {
public:
    explicit SystemNetwork(NetworkOptions options) : mOptions(options) {}

    Reachability GetReachability() const override {
        return mOptions.reachability ? *mOptions.reachability : ReachabilityOfInterfaces();
    }

    size_t RequestsInFlight() const override { return mInFlight; }

    void Start(std::shared_ptr<HttpExchange> exchange) override {
        const std::string& url = exchange->request.url;
        // An unset option is equal to no value, so without an override a request goes on to
        // libcurl even when the interfaces show no connection.
        if (mOptions.reachability == Reachability::NotReachable ||
            (mOptions.loopbackOnly && !CurlTransfer::IsLoopback(url))) {
            exchange->error = fmt::format("'{}' can not be reached.", Printable(url));
            exchange->done = true;
            return;
        }
        // Counted before it is posted: the thread, or RefusePost within Post, may count it off at
        // once, and the unsigned number would wrap below zero.
        ++mInFlight;
        Post(mStarted, std::move(exchange));
        // A thread that failed to load the library has ended but is still joinable, so loading is
        // tried once. The mutex does not cover mThread, so Start counts on being called from one
        // thread at a time.
        if (!mThread.joinable()) mThread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    // An exchange still waiting in mStarted is cancelled too, since TakePost adds the started ones
    // before it looks for the cancelled. One that has already finished is not found, and nothing
    // happens.
    void Cancel(std::shared_ptr<HttpExchange> exchange) override { Post(mCancelled, std::move(exchange)); }

private:
    using Exchanges = std::vector<std::shared_ptr<HttpExchange>>;
    using Transfers = std::list<CurlTransfer>;

    static constexpr int kLongestSleepMilliseconds = 60'000;

    void Post(Exchanges& box, std::shared_ptr<HttpExchange> exchange) {
        const std::scoped_lock lock(mMutex);
        box.push_back(std::move(exchange));
        // Null until the library has loaded; post left before then waits for the first TakePost.
        // libcurl remembers a wakeup that comes between polls, so the next poll returns at once.
        if (mMulti) Curl::Api().MultiWakeup(mMulti.get());
        // After a failed load nobody empties the boxes, so the post is refused here, on the
        // caller's thread.
        if (!mLibraryProblem.empty()) RefusePost();
    }

    void Run(const std::stop_token& stop) {
        if (LoadLibrary()) Serve(stop);
    }

    bool LoadLibrary() try {
        const Curl& curl = Curl::Api();
        // Made before the lock is taken, so that Post does not wait for the library to load.
        std::shared_ptr<CURLM> multi(curl.MultiInit(), curl.MultiCleanup);
        const std::scoped_lock lock(mMutex);
        mMulti = std::move(multi);
        return true;
    } catch (const std::runtime_error& error) {
        const std::scoped_lock lock(mMutex);
        mLibraryProblem = error.what();
        RefusePost();
        return false;
    }

    /// With the mutex held.
    void RefusePost() {
        for (const auto& exchange : std::exchange(mStarted, {})) {
            exchange->error = mLibraryProblem;
            exchange->done = true;
            --mInFlight;
        }
        mCancelled.clear();
    }

    void Serve(const std::stop_token& stop) {
        // Without this a stop would go unnoticed until the poll times out, up to a minute later.
        const std::stop_callback wake(stop, [this] { Curl::Api().MultiWakeup(mMulti.get()); });
        while (!stop.stop_requested()) {
            TakePost();
            int running = 0;
            Curl::Api().MultiPerform(mMulti.get(), &running);
            FinishTransfers();
            Curl::Api().MultiPoll(mMulti.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
        }
        while (!mTransfers.empty()) Remove(mTransfers.begin());
    }

    void TakePost() {
        std::unique_lock lock(mMutex);
        const Exchanges started = std::exchange(mStarted, {});
        const Exchanges cancelled = std::exchange(mCancelled, {});
        lock.unlock();

        for (const auto& exchange : started) {
            Curl::Api().MultiAddHandle(mMulti.get(), mTransfers.emplace_back(exchange, mOptions.loopbackOnly).Handle());
        }
        for (const auto& exchange : cancelled) {
            const auto transfer = std::ranges::find(mTransfers, exchange.get(), [](auto& t) { return &t.Exchange(); });
            if (transfer != mTransfers.end()) Remove(transfer);
        }
    }

    void FinishTransfers() {
        int left = 0;
        while (const CURLMsg* message = Curl::Api().MultiInfoRead(mMulti.get(), &left)) {
            const auto transfer = std::ranges::find(mTransfers, message->easy_handle, &CurlTransfer::Handle);
            // The result is read before Remove, because taking the handle out of the multi handle
            // invalidates the message.
            transfer->Finish(message->data.result);
            Remove(transfer);
        }
    }

    void Remove(Transfers::iterator transfer) {
        // libcurl has to let go of the handle before the erase destroys the transfer it belongs
        // to.
        Curl::Api().MultiRemoveHandle(mMulti.get(), transfer->Handle());
        mTransfers.erase(transfer);
        --mInFlight;
    }

    const NetworkOptions mOptions;
    std::atomic<size_t> mInFlight;
    std::mutex mMutex;
    /// The thread sets one of these two as it starts.
    std::shared_ptr<CURLM> mMulti;
    std::string mLibraryProblem;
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
