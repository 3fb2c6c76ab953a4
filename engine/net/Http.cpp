/*
 * Checks a request, hands it to the host's network and lets its owner poll the outcome through the
 * shared HttpExchange. A refused request does not reach the network and is done from the start, so
 * callers meet both kinds of failure in the same way. HttpPace turns rates into time limits and
 * words the errors for them.
 */
#include "engine/net/Http.h"

#include <algorithm>

#include <fmt/format.h>
#include <strings.h>

#include "engine/core/Environment.h"
#include "engine/core/Strings.h"
#include "engine/net/Network.h"

namespace Engine {
namespace {

bool IsControlByte(unsigned char byte) {
    return byte < ' ' || byte == 0x7F;
}

/// Why a request can not be sent, or nothing.
std::string RefusalOf(const HttpRequest& request) {
    if (!Http::IsWebAddress(request.url))
        return fmt::format("'{}' is not an http or https address.", Printable(request.url));
    for (const auto& [name, value] : request.headers) {
        // Name and value are checked together; a line break in either would start another header
        // line.
        if (std::ranges::any_of(name + value, IsControlByte))
            return fmt::format("The header '{}' is malformed.", Printable(name));
    }
    return Host().network ? "" : "There is no network.";
}

}  // namespace

std::chrono::milliseconds HttpPace::LongestFor(int64_t bytes) const {
    // A year is as good as for ever, and keeps the clock's arithmetic far from overflowing.
    constexpr double kYear = 365.0 * 24 * 3600 * 1000;
    // A double does not overflow on the product, and a rate below 1 counts as 1. 65536 bytes at
    // 8192 a second take 8000 ms, and a window of 8 s makes that 16 s.
    const double transfer = static_cast<double>(bytes) * 1000 / static_cast<double>(std::max<int64_t>(expectedRate, 1));
    return window + std::chrono::milliseconds(static_cast<int64_t>(std::min(transfer, kYear)));
}

std::string HttpPace::NoAnswer() const {
    return fmt::format("No answer came within {} s.", window.count());
}

std::string HttpPace::TooSlow() const {
    return fmt::format("The reply came too slowly: fewer than {} bytes a second for {} s.", lowestRate, window.count());
}

std::string HttpPace::TooLong(int64_t bytes) const {
    return fmt::format("The reply took longer than the {:.1f} s allowed for {} bytes.",
                       std::chrono::duration<double>(LongestFor(bytes)).count(), bytes);
}

Http::Http(HttpRequest request) : mExchange(std::make_shared<HttpExchange>()) {
    // Has to come before the move below, which takes the request's contents away.
    mExchange->error = RefusalOf(request);
    mExchange->request = std::move(request);
    if (mExchange->error.empty()) {
        Host().network->Start(mExchange);
    } else {
        mExchange->done = true;
    }
}

Http::~Http() {
    // A request that is still under way may outlive the network, hence the second test.
    if (!IsDone() && Host().network) Host().network->Cancel(mExchange);
}

bool Http::IsWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, IsControlByte);
}

std::string Http::EscapeFormText(std::string_view text) {
    constexpr std::string_view kReserved = " !\"#$%&'+,/:;<=>?@[\\]^`{|}";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < ' ' || byte > '~' || kReserved.find(character) != std::string_view::npos) {
            // "a b=c" becomes "a%20b%3dc"; a space is not written as '+'.
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}

}  // namespace Engine
