#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Http;
struct HttpRequest;
}  // namespace Engine

namespace App {

using WebForm = std::vector<std::pair<std::string, std::string>>;

/// What an agent is given beside the address and the body.
struct WebFormInfo {
    std::optional<WebForm> Form;
    std::any UserData;
};

/// Carries out the web request component's requests, one at a time. A subclass decides what goes on the wire.
class WebRequestAgentHelperBase : public Engine::Component {
public:
    virtual void Request(const std::string& webRequestUri, const WebFormInfo& userData) = 0;
    virtual void Request(const std::string& webRequestUri, const std::string& postData,
                         const WebFormInfo& userData) = 0;

    /// Raises one of the two signals when the request is done. The component calls it each frame.
    void Check();
    /// Drops the request.
    void Reset() { mHttp.reset(); }
    /// The request under way, or null.
    const Engine::Http* Transfer() const { return mHttp.get(); }
    void Dispose();
    bool IsDisposed() const { return mDisposed; }

    /// With the response's bytes.
    Engine::Signal<const std::string&> completed;
    /// With the error's text.
    Engine::Signal<const std::string&> failed;

protected:
    /// A POST of the form, or a GET without one.
    static Engine::HttpRequest FormRequest(const std::string& uri, const std::optional<WebForm>& form);
    /// A POST of text that is already escaped.
    static Engine::HttpRequest FormPost(const std::string& uri, std::string body);

    /// False, with an error in the log, unless both signals have a listener.
    bool CheckHandlers() const;
    void Send(Engine::HttpRequest request);

    void OnDestroy() override { Dispose(); }

private:
    std::shared_ptr<Engine::Http> mHttp;
    bool mDisposed = false;
};

}  // namespace App
