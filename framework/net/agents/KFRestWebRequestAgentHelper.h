#pragma once

#include "app/web/WebRequestAgentHelperBase.h"

namespace KF {

/// An agent for JSON services. The user data's "requestType" is the method, and its "token" goes as a header.
class KFRestWebRequestAgentHelper : public App::WebRequestAgentHelperBase {
public:
    void Request(const std::string& webRequestUri, const App::WebFormInfo& userData) override;
    void Request(const std::string& webRequestUri, const std::string& postData,
                 const App::WebFormInfo& userData) override;
};

}  // namespace KF
