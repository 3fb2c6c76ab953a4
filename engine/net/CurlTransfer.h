#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

struct curl_slist;

namespace Engine {

struct HttpExchange;

/// One exchange as libcurl carries it out, on the network's thread.
class CurlTransfer {
public:
    CurlTransfer(std::shared_ptr<HttpExchange> exchange, bool loopbackOnly);

    static bool IsLoopback(const std::string& url);

    void* Handle() const { return mHandle.get(); }
    const HttpExchange& Exchange() const { return *mExchange; }
    /// Marks the exchange done, given libcurl's result.
    void Finish(int result);

private:
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnResolve(void* resolver, void* reserved, void* handle);

    void SetLimits(bool loopbackOnly);
    void SetMessage();
    bool Receive(std::string_view data);
    void Keep(std::string_view data);
    bool OpenFile();
    std::string CanNotWrite() const;
    std::string Describe(int result);

    std::shared_ptr<HttpExchange> mExchange;
    std::shared_ptr<curl_slist> mHeaders;
    std::array<char, 256> mErrorText{};
    /// Why the transfer was stopped from this side, when it was.
    std::string mFailure;
    std::shared_ptr<std::FILE> mFile;
    std::shared_ptr<void> mHandle;
};

}  // namespace Engine
