#pragma once

#include "app/web/WebRequestAgentHelperBase.h"

namespace KF {

/// The agent of the command protocol: a body goes as an escaped form post, with the user data's "lib-encoding" as a
/// header.
class KFWebRequestAgentHelper : public App::WebRequestAgentHelperBase {
public:
    void Request(const std::string& webRequestUri, const App::WebFormInfo& userData) override;
    void Request(const std::string& webRequestUri, const std::string& postData,
                 const App::WebFormInfo& userData) override;

private:
    void SendWithEncoding(Engine::HttpRequest request, const std::any& userData);
};

}  // namespace KF
