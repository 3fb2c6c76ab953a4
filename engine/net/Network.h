#pragma once

#include <memory>
#include <optional>

namespace Engine {

struct HttpExchange;

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

struct NetworkOptions {
    /// Reported instead of what the system's interfaces show. With NotReachable every request fails.
    std::optional<Reachability> reachability;
    /// Any address but this machine's own fails at once.
    bool loopbackOnly = false;
};

/// The way out to other machines, handed to the engine by the host. Requests are made through Http. No call blocks.
class Network {
public:
    virtual ~Network() = default;

    /// It sets nothing up until the first request.
    static std::shared_ptr<Network> ForSystem(NetworkOptions options = {});

    /// Whether the device has a connection, not whether that works.
    virtual Reachability GetReachability() const = 0;
    virtual size_t RequestsInFlight() const = 0;

    virtual void Start(std::shared_ptr<HttpExchange> exchange) = 0;
    virtual void Cancel(std::shared_ptr<HttpExchange> exchange) = 0;
};

/// The running engine's; NotReachable when it has no network.
Reachability InternetReachability();

}  // namespace Engine
