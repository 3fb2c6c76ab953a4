#include "framework/net/NetService.h"

#include <nlohmann/json.hpp>

#include "app/event/EventComponent.h"
#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFConstant.h"
#include "framework/core/KFDebug.h"
#include "framework/core/text/StringUtils.h"
#include "framework/net/CommandService.h"
#include "framework/net/agents/RequestUserData.h"

namespace KF {

using namespace Engine;
namespace NetKey = KFConstant::NetKey;

namespace {

constexpr int kRawRequestPriority = 1;

std::string ActionUrl(std::string_view base, std::string_view command) {
    return fmt::format("{}{}.action", base, command);
}

std::string UserDataOfEnvelope(const NetData& netData) {
    return fmt::format(R"({{"mCommand":{},"mTimestamp":"{}","lib-encoding":"libPeltoZip", "ThirdPartyUrl":"{}"}})",
                       ToJson(netData.Command), netData.Index, ToText(netData.ThirdPartyUrl));
}

std::string BodyOfEnvelope(NetData& netData, const std::string& url) {
    const std::string text = netData.Serialize();
    std::string body = fmt::format("{}={}", NetKey::RequestMsg, StringUtils::CompressString(text));
    if (GameEntryBase::KFConfig->IsShowNetLog()) {
        KFDebug::LogD("原始数据= {0}", text);
        KFDebug::LogD("{0}?{1}={2}", url, NetKey::RequestMsg, text);
        KFDebug::LogD("data base64 = {0}", body);
        KFDebug::LogD("postData={0}", body);
    }
    return body;
}

/// The reply that the server would have given to the request with that user data.
std::string MadeUpReply(const std::any& userData, std::string_view data) {
    return fmt::format(R"({{"responseMsg":{{"mCommand":{},"mTimestamp":{},"mData":{} }} }})",
                       ToJson(UserDataEntry(userData, NetKey::ActionName)),
                       ToJson(UserDataEntry(userData, NetKey::TimeName)), data);
}

/// Empty, with a warning, when the bytes are not JSON in transfer form.
std::string ReplyOfServer(const App::WebRequestSuccessEventArgs& response) {
    try {
        const std::string text = StringUtils::DecompressString(response.ResponseBytes);
        if (GameEntryBase::KFConfig->IsShowNetLog()) KFDebug::Log("responseJson：" + text);
        return ParseJson(text).contains(NetKey::ResponseMsg) ? text : R"({"responseMsg":)" + text + "}";
    } catch (const std::exception& error) {
        Log::Warning("The reply of '{}' can not be used: {}", response.WebRequestUri, error.what());
        return {};
    }
}

}  // namespace

void CustomWebRequest::Succeed(const App::WebRequestSuccessEventArgs& args) {
    if (const auto callback = std::exchange(OnSucceed, nullptr)) callback(args);
}

void CustomWebRequest::Fail(const App::WebRequestFailureEventArgs& args) {
    if (const auto callback = std::exchange(OnFail, nullptr)) callback(args);
}

void NetService::InitData() {
    App::EventComponent& events = *GameEntryBase::Event;
    events.Subscribe(App::WebRequestSuccessEventArgs::EventId, {this, &NetService::OnWebRequestSuccess});
    events.Subscribe(App::WebRequestFailureEventArgs::EventId, {this, &NetService::OnWebRequestFailure});
    ChooseServerUrl({});
}

void NetService::SetServerUrl(const std::string& url) {
    ChooseServerUrl(url);
    KFDebug::Log("=[" + mServerUrl + "]=");
}

void NetService::ChooseServerUrl(const std::string& url) {
    const KFConfigComponent& config = *GameEntryBase::KFConfig;
    const char* const key = config.IsDebugTestUrl ? KFConstant::Url::TestUrl : KFConstant::Url::OnlineUrl;
    if (!url.empty() && !config.IsDebugTestUrl) {
        mServerUrl = url;
    } else if (config.NetConfigs.contains(key)) {
        mServerUrl = config.NetConfigs.at(key);
    } else {
        Log::Warning("The configuration's netConfigs has no '{}'.", key);
    }
}

void NetService::HttpUrl(NetData& netData) {
    std::string url = netData.UrlStr.empty() ? mServerUrl : netData.UrlStr;
    App::WebRequestOptions options{.userData = UserDataOfEnvelope(netData)};
    if (!netData.ThirdPartyUrl) {
        url = ActionUrl(url, netData.Command);
        options.postData = BodyOfEnvelope(netData, url);
    }
    mNetRequestDict.insert(GameEntryBase::WebRequest->AddWebRequest(url, std::move(options)));
}

void NetService::HttpUrl(const std::string& url) {
    const std::vector<std::string_view> parts = Split(url, "#");
    const std::string_view command = parts.size() == 2 ? parts[0] : url;
    const std::string body(parts.size() == 2 ? parts[1] : "");
    KFDebug::Log(">>>>" + body);
    App::WebRequestOptions options{.priority = kRawRequestPriority};
    if (!body.empty()) options.postData = body;
    GameEntryBase::WebRequest->AddWebRequest(ActionUrl(mServerUrl, command), std::move(options));
}

void NetService::CustomRequest(CustomWebRequest request) {
    const int serialId = GameEntryBase::WebRequest->AddWebRequest(request.URL);
    mCustomWebRequestDict.emplace(serialId, std::move(request));
}

void NetService::OnWebRequestSuccess(const App::WebRequestSuccessEventArgs& e) {
    if (auto custom = mCustomWebRequestDict.extract(e.SerialId)) return custom.mapped().Succeed(e);
    if (mNetRequestDict.erase(e.SerialId) == 0) return;
    // An empty body is no reply: the envelope stays pending, and the command service fails it when its time is up.
    if (e.ResponseBytes.empty()) return;

    const bool isExternal = UserDataEntry(e.UserData, "ThirdPartyUrl") == "True";
    CommandService::Instance().AddExecuteCommand(isExternal ? MadeUpReply(e.UserData, R"({"mValue":""})")
                                                            : ReplyOfServer(e));
}

void NetService::OnWebRequestFailure(const App::WebRequestFailureEventArgs& e) {
    if (auto custom = mCustomWebRequestDict.extract(e.SerialId)) return custom.mapped().Fail(e);
    if (mNetRequestDict.erase(e.SerialId) == 0) return;

    CommandService::Instance().AddExecuteCommand(
        MadeUpReply(e.UserData, fmt::format(R"({{"mError":{}}})", NetData::kNoAnswer)));
    KFDebug::Log("请求失败" + e.ErrorMessage);
}

}  // namespace KF
