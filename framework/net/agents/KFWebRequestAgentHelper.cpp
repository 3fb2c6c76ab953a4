/*
 * Builds form requests and passes them to SendWithEncoding, which may add an encoding header
 * before Send. Without post data the request comes from the user data's form, otherwise from the
 * escaped text. Both paths start only if CheckHandlers agrees.
 */
#include "framework/net/agents/KFWebRequestAgentHelper.h"

#include "engine/net/Http.h"
#include "framework/core/KFConstant.h"
#include "framework/net/agents/RequestUserData.h"

namespace KF {

using namespace Engine;

ENGINE_COMPONENT(KFWebRequestAgentHelper);

void KFWebRequestAgentHelper::Request(const std::string& webRequestUri, const App::WebFormInfo& userData) {
    if (CheckHandlers()) SendWithEncoding(FormRequest(webRequestUri, userData.Form), userData.UserData);
}

void KFWebRequestAgentHelper::Request(const std::string& webRequestUri, const std::string& postData,
                                      const App::WebFormInfo& userData) {
    if (CheckHandlers()) SendWithEncoding(FormPost(webRequestUri, Http::EscapeFormText(postData)), userData.UserData);
}

void KFWebRequestAgentHelper::SendWithEncoding(HttpRequest request, const std::any& userData) {
    const std::string encoding = UserDataEntry(userData, KFConstant::NetKey::AcceptEncoding);
    // The header goes only with a POST, and an absent entry reads as empty, so no blank header is
    // sent.
    if (request.method == "POST" && !encoding.empty()) {
        request.headers.emplace_back(KFConstant::NetKey::AcceptEncoding, encoding);
    }
    Send(std::move(request));
}

}  // namespace KF
