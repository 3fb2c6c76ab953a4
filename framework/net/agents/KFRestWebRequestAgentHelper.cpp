/*
 * Sends JSON requests whose method and token are read from the user data. The overload without a
 * body passes an empty one to the other, which checks the handlers and the method before it calls
 * Send.
 */
#include "framework/net/agents/KFRestWebRequestAgentHelper.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "framework/net/agents/RequestUserData.h"

namespace KF {

ENGINE_COMPONENT(KFRestWebRequestAgentHelper);

void KFRestWebRequestAgentHelper::Request(const std::string& webRequestUri, const App::WebFormInfo& userData) {
    Request(webRequestUri, {}, userData);
}

void KFRestWebRequestAgentHelper::Request(const std::string& webRequestUri, const std::string& postData,
                                          const App::WebFormInfo& userData) {
    if (!CheckHandlers()) return;
    const std::string method = UserDataEntry(userData.UserData, "requestType");
    const bool hasBody = method == "PUT" || method == "POST";
    // A missing "requestType" arrives here as empty text, so it ends in the same error as an
    // unknown method.
    if (!hasBody && method != "GET" && method != "DELETE") return Engine::Log::Error("Undefined requestType");

    const std::string token = UserDataEntry(userData.UserData, "token");
    Send({webRequestUri, method, {{"Content-Type", "application/json"}, {"token", token}}, hasBody ? postData : ""});
}

}  // namespace KF
