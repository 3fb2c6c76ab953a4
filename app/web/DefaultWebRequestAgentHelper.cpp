/*
 * Turns a form or a raw body into an HTTP request, and sends it only when both signals have a
 * listener.
 */
#include "app/web/DefaultWebRequestAgentHelper.h"

#include "engine/net/Http.h"

namespace App {

ENGINE_COMPONENT(DefaultWebRequestAgentHelper);

void DefaultWebRequestAgentHelper::Request(const std::string& webRequestUri, const WebFormInfo& userData) {
    if (CheckHandlers()) Send(FormRequest(webRequestUri, userData.Form));
}

void DefaultWebRequestAgentHelper::Request(const std::string& webRequestUri, const std::string& postData,
                                           const WebFormInfo& /*userData*/) {
    // An empty body still goes out as a POST.
    if (CheckHandlers()) Send({webRequestUri, "POST", {{"Content-Type", "application/octet-stream"}}, postData});
}

}  // namespace App
