#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace KF {

class NetData;

/// Turns the server's replies into records. The command service calls the one that has made itself Delegate.
class CommandDelegate : public Engine::Object {
public:
    static inline Engine::Handle<CommandDelegate> Delegate;

    virtual void UpdateDataToServer(const std::any& /*mode*/, bool /*toServer*/) {}
    /// For each reply without an error, before the envelope's callback. When it throws, the envelope fails.
    virtual void ExecuteCommand(NetData& nd, const std::string& data);
    virtual std::shared_ptr<NetData> CreateNetData(const std::string& /*eventName*/, const std::string& /*data*/) {
        return nullptr;
    }
    virtual void AddCommand(const std::shared_ptr<NetData>& nd);
    /// For each failed envelope, after its callback.
    virtual void ErrorCommand(NetData& /*netData*/) {}
};

}  // namespace KF
