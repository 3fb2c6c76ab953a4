#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/time/Timer.h"
#include "framework/core/KFInstance.h"
#include "framework/net/NetData.h"

namespace KF {

/// Sends envelopes and matches the replies to them. The callback of one that was accepted runs exactly once, on the
/// service's tick: with its reply, or as a failure when there is an error or no usable reply in time.
class CommandService : public KFInstance<CommandService> {
public:
    /// In milliseconds: up to this age an envelope whose key is pending counts as a duplicate.
    static constexpr int Timeout = 5000;

    /// Starts the tick, or starts it afresh.
    void InitData() override;

    void AddCommand(const std::shared_ptr<NetData>& netData) { AddExecuteCommand(netData); }
    void AddExecuteCommand(const std::shared_ptr<NetData>& netData);
    /// A reply's text, for the next tick.
    void AddExecuteCommand(std::string data);

    static std::string GetKey(const NetData& httpData);
    /// Registers the envelope as pending; false when it is refused as a duplicate.
    bool CheckCommand(const std::shared_ptr<NetData>& httpData);
    void RemoveCommand(const NetData& httpData);

    /// The pending envelope that a reply answers, with its ErrorCode and ResponseData set; null when there is none.
    std::shared_ptr<NetData> GetNetDateFromList(const std::string& rootData);
    /// Whether a reply answers several envelopes at once, which is not supported.
    static bool CheckIsArray(const std::string& data);
    static std::vector<std::shared_ptr<NetData>> GetNetDateArrayFromList(const std::string& /*data*/) { return {}; }

    /// The tick.
    void ExecuteCommand();
    /// Fails the first envelope that is overdue.
    void CommandCheckAll();

private:
    static void ReadReply(NetData& netData, const Engine::Json& message);
    void Complete(std::shared_ptr<NetData> netData);

    std::vector<std::string> mCommands;
    Engine::OrderedMap<std::string, std::shared_ptr<NetData>> mCommandList;
    /// Paused while there is nothing to answer or to wait for, so that an idle service asks for no frames.
    Engine::Timer mTick;
};

}  // namespace KF
