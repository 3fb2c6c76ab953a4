#pragma once

#include <memory>

#include "engine/core/Handle.h"

namespace KF {

class NetData;

/// Where envelopes of the socket type go. Without a Delegate they are dropped.
class KFSocketInterface : public Engine::Object {
public:
    static inline Engine::Handle<KFSocketInterface> Delegate;

    virtual void SendMsg(const std::shared_ptr<NetData>& /*netData*/) {}
};

}  // namespace KF
