/*
 * Carries one HttpExchange through a libcurl easy handle. The constructor sets the limits and the
 * message; from then on libcurl drives the object through callbacks. Each piece of the reply goes
 * from OnData through Receive and the optional filter to Keep, which adds it to the reply in
 * memory or writes it to a file. The reason for stopping waits in mFailure, because a callback can
 * tell libcurl just that it failed. Finish then completes the filter and the file, picks the error
 * text and marks the exchange done.
 */
#include "engine/net/CurlTransfer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <system_error>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/io/NoLinks.h"
#include "engine/net/Curl.h"
#include "engine/net/Http.h"

namespace Engine {
namespace {

constexpr long kConnectMilliseconds = 3000;
constexpr long kMostRedirects = 8;
constexpr std::chrono::milliseconds kClockSlack{100};

}  // namespace

// libcurl keeps this object's address and that of mErrorText, so the object must not move while
// the handle lives. mHandle is the last member and so is destroyed first, before the headers and
// buffers it points to.
CurlTransfer::CurlTransfer(std::shared_ptr<HttpExchange> exchange, bool loopbackOnly)
    : mExchange(std::move(exchange)), mHandle(Curl::Api().EasyInit(), Curl::Api().EasyCleanup) {
    static_assert(sizeof(mErrorText) >= CURL_ERROR_SIZE);
    Curl::Api().EasySetopt(Handle(), CURLOPT_ERRORBUFFER, mErrorText.data());
    Curl::Api().EasySetopt(Handle(), CURLOPT_WRITEFUNCTION, &OnData);
    Curl::Api().EasySetopt(Handle(), CURLOPT_WRITEDATA, this);
    Curl::Api().EasySetopt(Handle(), CURLOPT_HEADERFUNCTION, &OnHeader);
    Curl::Api().EasySetopt(Handle(), CURLOPT_HEADERDATA, this);
    SetLimits(loopbackOnly);
    SetMessage();
}

void CurlTransfer::SetLimits(bool loopbackOnly) {
    Curl::Api().EasySetopt(Handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    Curl::Api().EasySetopt(Handle(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Curl::Api().EasySetopt(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
    Curl::Api().EasySetopt(Handle(), CURLOPT_MAXREDIRS, kMostRedirects);
    Curl::Api().EasySetopt(Handle(), CURLOPT_CONNECTTIMEOUT_MS, kConnectMilliseconds);
    const HttpRequest& request = mExchange->request;
    Curl::Api().EasySetopt(Handle(), CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(request.pace.lowestRate));
    Curl::Api().EasySetopt(Handle(), CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.pace.window.count()));
    const auto longest = request.pace.LongestFor(request.longestReply).count();
    Curl::Api().EasySetopt(Handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(std::min<int64_t>(longest, LONG_MAX)));
    // libcurl may otherwise use signals to time out name lookups, which does not suit a program
    // with threads.
    Curl::Api().EasySetopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    // Or ending the transfer would wait for a name server that does not answer.
    Curl::Api().EasySetopt(Handle(), CURLOPT_QUICK_EXIT, 1L);
    if (!loopbackOnly) return;
    Curl::Api().EasySetopt(Handle(), CURLOPT_PROXY, "");
    Curl::Api().EasySetopt(Handle(), CURLOPT_RESOLVER_START_FUNCTION, &OnResolve);
    Curl::Api().EasySetopt(Handle(), CURLOPT_RESOLVER_START_DATA, Handle());
}

void CurlTransfer::SetMessage() {
    const HttpRequest& request = mExchange->request;
    Curl::Api().EasySetopt(Handle(), CURLOPT_URL, request.url.c_str());
    if (request.method == "POST" || !request.body.empty()) {
        // The size lets the body hold zero bytes. libcurl does not copy the body, which stays put
        // in the request that mExchange shares.
        Curl::Api().EasySetopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Curl::Api().EasySetopt(Handle(), CURLOPT_POSTFIELDS, request.body.data());
    }
    if (request.method != "GET" && request.method != "POST") {
        Curl::Api().EasySetopt(Handle(), CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    // To libcurl "Name:" leaves a header out and "Name;" sends it empty.
    mHeaders.reset(Curl::Api().SlistAppend(nullptr, "Expect:"), Curl::Api().SlistFreeAll);
    for (const auto& [name, value] : request.headers) {
        // Appending to a list that has an entry returns the same head, so the result can be
        // dropped.
        Curl::Api().SlistAppend(mHeaders.get(), (name + (value.empty() ? ";" : ": ")).append(value).c_str());
    }
    Curl::Api().EasySetopt(Handle(), CURLOPT_HTTPHEADER, mHeaders.get());
}

bool CurlTransfer::IsLoopback(const std::string& url) {
    // libcurl's own parser, so the host is read from the address as libcurl reads it.
    const std::shared_ptr<CURLU> parsed(Curl::Api().Url(), Curl::Api().UrlCleanup);
    char* text = nullptr;
    if (Curl::Api().UrlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (Curl::Api().UrlGet(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const std::string host = text;
    Curl::Api().Free(text);

    in_addr address{};
    // In host byte order the top byte is the network, so every IPv4 address that starts with 127
    // counts.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

/// Comes before each new host, so it also sees where a redirect leads.
int CurlTransfer::OnResolve(void* /*resolver*/, void* /*reserved*/, void* handle) {
    const char* url = nullptr;
    Curl::Api().EasyGetinfo(handle, CURLINFO_EFFECTIVE_URL, &url);
    // Anything but 0 makes libcurl end the transfer; an address that is missing or can not be
    // parsed does so too.
    return url && IsLoopback(url) ? 0 : 1;
}

size_t CurlTransfer::OnData(char* data, size_t size, size_t count, void* self) {
    // A count other than the one given tells libcurl to stop with a write error.
    return static_cast<CurlTransfer*>(self)->Receive({data, size * count}) ? size * count : 0;
}

size_t CurlTransfer::OnHeader(char* /*data*/, size_t size, size_t count, void* self) {
    static_cast<CurlTransfer*>(self)->mExchange->answered = true;
    return size * count;
}

bool CurlTransfer::Receive(std::string_view data) try {
    const HttpRequest& request = mExchange->request;
    // Counted before the test, so a reply that is too long leaves received above longestReply,
    // which Describe looks for. One of exactly that length passes.
    if ((mExchange->received += std::ssize(data)) > request.longestReply) return false;
    if (request.filter) {
        request.filter->Pass(data, [this](std::string_view kept) { Keep(kept); });
    } else {
        Keep(data);
    }
    return true;
} catch (const std::exception& error) {
    // libcurl is C code, so no exception may pass through it; the text waits here for Describe.
    mFailure = error.what();
    return false;
}

void CurlTransfer::Keep(std::string_view data) {
    if (mExchange->request.saveTo.empty()) {
        mExchange->reply += data;
    } else if (!OpenFile() || std::fwrite(data.data(), 1, data.size(), mFile.get()) != data.size()) {
        throw std::runtime_error(CanNotWrite());
    }
}

bool CurlTransfer::OpenFile() try {
    // The file is opened with the first kept bytes, or by Finish when there were none. Later calls
    // return here.
    if (mFile) return true;
    Descriptor opened = NoLinks::OpenFile(mExchange->request.saveTo, O_TRUNC);
    std::FILE* const file = fdopen(opened.Get(), "wb");
    if (!file) return false;
    // The FILE now closes the descriptor, so opened must let go of it.
    opened.Release();
    mFile.reset(file, [](std::FILE* open) { std::fclose(open); });
    return true;
} catch (const std::system_error&) {
    return false;
}

std::string CurlTransfer::CanNotWrite() const {
    const std::string reason = std::error_code(errno, std::generic_category()).message();
    return fmt::format("'{}' can not be written: {}.", mExchange->request.saveTo.string(), reason);
}

void CurlTransfer::Finish(int result) {
    if (result == CURLE_OK && mExchange->request.filter) {
        try {
            mExchange->request.filter->End();
        } catch (const std::exception& error) {
            mFailure = error.what();
            result = CURLE_WRITE_ERROR;
        }
    }
    if (result == CURLE_OK && !mExchange->request.saveTo.empty()) {
        // fflush hands the buffer to the system and fsync sends it to the disk, in that order; a
        // full disk may show up only here.
        if (!OpenFile() || std::fflush(mFile.get()) != 0 || fsync(fileno(mFile.get())) != 0) {
            mFailure = CanNotWrite();
            result = CURLE_WRITE_ERROR;
        }
    }
    mFile.reset();
    mExchange->error = Describe(result);
    // Last, since the other side may read error and reply once it sees done. The file is closed by
    // then too.
    mExchange->done = true;
}

std::string CurlTransfer::Describe(int result) {
    long status = 0;
    Curl::Api().EasyGetinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    // A status of 400 or more outranks libcurl's result. One such as 304 is an error as well, even
    // though the transfer itself succeeded.
    if (status >= 400 || (result == CURLE_OK && status / 100 != 2)) return fmt::format("HTTP status {}", status);
    if (result == CURLE_OK) return {};
    const HttpRequest& request = mExchange->request;
    if (mExchange->received > request.longestReply) {
        return fmt::format("The reply is longer than the {} bytes expected.", request.longestReply);
    }
    if (!mFailure.empty()) return mFailure;
    curl_off_t connected = 0;
    Curl::Api().EasyGetinfo(Handle(), CURLINFO_CONNECT_TIME_T, &connected);
    // One that never connected keeps libcurl's words, which name the wait.
    if (result == CURLE_OPERATION_TIMEDOUT && connected > 0) {
        curl_off_t taken = 0;
        Curl::Api().EasyGetinfo(Handle(), CURLINFO_TOTAL_TIME_T, &taken);
        // libcurl's clock for the whole starts a little before the one it gives.
        const std::chrono::microseconds longest = request.pace.LongestFor(request.longestReply) - kClockSlack;
        // With the default pace, 64 MiB may take 8192 s plus the 8 s window, so 8199.9 s or more
        // counts as too long. An earlier timeout comes from the low-speed limit.
        if (taken >= longest.count()) return request.pace.TooLong(request.longestReply);
        return mExchange->answered ? request.pace.TooSlow() : request.pace.NoAnswer();
    }
    // mErrorText starts as zeros, so an empty one means that libcurl wrote no details.
    return mErrorText.front() ? mErrorText.data() : Curl::Api().EasyStrerror(static_cast<CURLcode>(result));
}

}  // namespace Engine
