#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/web/WebRequestComponent.h"
#include "framework/core/KFInstance.h"

namespace KF {

class NetData;

/// A plain GET whose result goes straight to the caller.
struct CustomWebRequest {
    std::string URL;
    std::function<void(const App::WebRequestSuccessEventArgs&)> OnSucceed;
    std::function<void(const App::WebRequestFailureEventArgs&)> OnFail;

    /// Each calls its callback at most once.
    void Succeed(const App::WebRequestSuccessEventArgs& args);
    void Fail(const App::WebRequestFailureEventArgs& args);
};

/// Puts envelopes on the wire and turns each finished request into a reply text for the command service. The web
/// request component's agents must be KFWebRequestAgentHelpers.
class NetService : public KFInstance<NetService> {
public:
    void InitData() override;

    /// Empty for the configured one. With the debug-test flag it is always the test server.
    void SetServerUrl(const std::string& url);
    const std::string& ServerUrl() const { return mServerUrl; }

    void HttpUrl(NetData& netData);
    /// "command" or "command#body", whose result nobody hears of.
    void HttpUrl(const std::string& url);
    void CustomRequest(CustomWebRequest request);

    void OnWebRequestSuccess(const App::WebRequestSuccessEventArgs& e);
    void OnWebRequestFailure(const App::WebRequestFailureEventArgs& e);

private:
    void ChooseServerUrl(const std::string& url);

    std::string mServerUrl = "http://127.0.0.1:7008/";
    std::map<int, CustomWebRequest> mCustomWebRequestDict;
    std::set<int> mNetRequestDict;
};

}  // namespace KF
