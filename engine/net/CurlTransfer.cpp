#include "engine/net/CurlTransfer.h"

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

}  // namespace

CurlTransfer::CurlTransfer(std::shared_ptr<HttpExchange> exchange, bool loopbackOnly)
    : mExchange(std::move(exchange)), mHandle(Curl::Api().EasyInit(), Curl::Api().EasyCleanup) {
    static_assert(sizeof(mErrorText) >= CURL_ERROR_SIZE);
    Curl::Api().EasySetopt(Handle(), CURLOPT_ERRORBUFFER, mErrorText.data());
    Curl::Api().EasySetopt(Handle(), CURLOPT_WRITEFUNCTION, &OnData);
    Curl::Api().EasySetopt(Handle(), CURLOPT_WRITEDATA, this);
    SetLimits(loopbackOnly);
    SetMessage();
}

void CurlTransfer::SetLimits(bool loopbackOnly) {
    Curl::Api().EasySetopt(Handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    Curl::Api().EasySetopt(Handle(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Curl::Api().EasySetopt(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
    Curl::Api().EasySetopt(Handle(), CURLOPT_MAXREDIRS, kMostRedirects);
    Curl::Api().EasySetopt(Handle(), CURLOPT_CONNECTTIMEOUT_MS, kConnectMilliseconds);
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
        Curl::Api().EasySetopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Curl::Api().EasySetopt(Handle(), CURLOPT_POSTFIELDS, request.body.data());
    }
    if (request.method != "GET" && request.method != "POST") {
        Curl::Api().EasySetopt(Handle(), CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    // To libcurl "Name:" leaves a header out and "Name;" sends it empty.
    mHeaders.reset(Curl::Api().SlistAppend(nullptr, "Expect:"), Curl::Api().SlistFreeAll);
    for (const auto& [name, value] : request.headers) {
        Curl::Api().SlistAppend(mHeaders.get(), (name + (value.empty() ? ";" : ": ")).append(value).c_str());
    }
    Curl::Api().EasySetopt(Handle(), CURLOPT_HTTPHEADER, mHeaders.get());
}

bool CurlTransfer::IsLoopback(const std::string& url) {
    const std::shared_ptr<CURLU> parsed(Curl::Api().Url(), Curl::Api().UrlCleanup);
    char* text = nullptr;
    if (Curl::Api().UrlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (Curl::Api().UrlGet(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const std::string host = text;
    Curl::Api().Free(text);

    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

/// Comes before each new host, so it also sees where a redirect leads.
int CurlTransfer::OnResolve(void* /*resolver*/, void* /*reserved*/, void* handle) {
    const char* url = nullptr;
    Curl::Api().EasyGetinfo(handle, CURLINFO_EFFECTIVE_URL, &url);
    return url && IsLoopback(url) ? 0 : 1;
}

size_t CurlTransfer::OnData(char* data, size_t size, size_t count, void* self) {
    return static_cast<CurlTransfer*>(self)->Receive({data, size * count}) ? size * count : 0;
}

bool CurlTransfer::Receive(std::string_view data) {
    const HttpRequest& request = mExchange->request;
    if ((mExchange->received += std::ssize(data)) > request.longestReply) return false;
    if (!request.saveTo.empty())
        return OpenFile() && std::fwrite(data.data(), 1, data.size(), mFile.get()) == data.size();
    mExchange->reply += data;
    return true;
}

bool CurlTransfer::OpenFile() try {
    if (mFile) return true;
    Descriptor opened = NoLinks::OpenFile(mExchange->request.saveTo, O_TRUNC);
    std::FILE* const file = fdopen(opened.Get(), "wb");
    if (!file) return false;
    opened.Release();
    mFile.reset(file, [](std::FILE* open) { std::fclose(open); });
    return true;
} catch (const std::system_error&) {
    return false;
}

void CurlTransfer::Finish(int result) {
    if (result == CURLE_OK && !mExchange->request.saveTo.empty()) {
        if (!OpenFile() || std::fflush(mFile.get()) != 0 || fsync(fileno(mFile.get())) != 0) result = CURLE_WRITE_ERROR;
    }
    mFile.reset();
    mExchange->error = Describe(result);
    mExchange->done = true;
}

std::string CurlTransfer::Describe(int result) {
    long status = 0;
    Curl::Api().EasyGetinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400 || (result == CURLE_OK && status / 100 != 2)) return fmt::format("HTTP status {}", status);
    if (result == CURLE_OK) return {};
    if (mExchange->received > mExchange->request.longestReply) return "The reply is too long.";
    return mErrorText.front() ? mErrorText.data() : Curl::Api().EasyStrerror(static_cast<CURLcode>(result));
}

}  // namespace Engine
