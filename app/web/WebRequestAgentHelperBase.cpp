/*
 * Holds one HTTP transfer and reports its end through one of two signals. A subclass builds the
 * request and passes it to Send; Check then polls it, and Reset or Dispose drops it without a
 * signal.
 */
#include "app/web/WebRequestAgentHelperBase.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace App {

using namespace Engine;

void WebRequestAgentHelperBase::Check() {
    if (!mHttp || !mHttp->IsDone()) return;
    // Taken out of the member before the signal, so that a listener can send the next request
    // without this one's end clearing it.
    const std::shared_ptr<Http> http = std::move(mHttp);
    if (http->Error().empty()) {
        completed.Emit(http->TakeReply());
    } else {
        failed.Emit(http->Error());
    }
}

void WebRequestAgentHelperBase::Dispose() {
    if (!std::exchange(mDisposed, true)) Reset();
}

HttpRequest WebRequestAgentHelperBase::FormRequest(const std::string& uri, const std::optional<WebForm>& form) {
    if (!form) return {uri};
    std::string body;
    for (const auto& [name, value] : *form) {
        // The pairs (a, 1) and (b, 2) become "a=1&b=2"; repeated names are kept, in their order.
        body +=
            fmt::format("{}{}={}", body.empty() ? "" : "&", Http::EscapeFormText(name), Http::EscapeFormText(value));
    }
    return FormPost(uri, std::move(body));
}

HttpRequest WebRequestAgentHelperBase::FormPost(const std::string& uri, std::string body) {
    return {uri, "POST", {{"Content-Type", "application/x-www-form-urlencoded"}}, std::move(body)};
}

bool WebRequestAgentHelperBase::CheckHandlers() const {
    if (completed.HasListeners() && failed.HasListeners()) return true;
    Log::Error("Web request agent helper handler is invalid.");
    return false;
}

void WebRequestAgentHelperBase::Send(HttpRequest request) {
    mHttp = std::make_shared<Http>(std::move(request));
}

}  // namespace App
