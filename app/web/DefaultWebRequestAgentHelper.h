#pragma once

#include "app/web/WebRequestAgentHelperBase.h"

namespace App {

/// Posts a body as it is, and makes nothing of the user data.
class DefaultWebRequestAgentHelper : public WebRequestAgentHelperBase {
public:
    void Request(const std::string& webRequestUri, const WebFormInfo& userData) override;
    void Request(const std::string& webRequestUri, const std::string& postData, const WebFormInfo& userData) override;
};

}  // namespace App
