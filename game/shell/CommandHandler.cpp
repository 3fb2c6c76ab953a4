/*
 * Builds the envelopes for the game's network commands and checks and stores the replies to them.
 * The AddCommand and AddCommonCommand helpers fill in a NetData and pass it to the inherited
 * queueing overload; ExecuteCommand later takes the same kind of envelope with the reply's text.
 * The connection type set on the way out decides on the way back whether the text is kept.
 */
#include "game/shell/CommandHandler.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/KFConstant.h"
#include "framework/core/records/BuildInfo.h"
#include "framework/net/CommandService.h"

namespace KF::Main {

using namespace Engine;

namespace {

struct CommandHandlerSlot {
    std::unique_ptr<CommandHandler> m_instance;
};

/// Empty, with a warning, when the configuration has none.
std::string CommonServerUrl() {
    const KFConfigComponent& config = *GameEntryBase::KFConfig;
    const char* const key = config.IsDebugTestUrl ? KFConstant::Url::CommoTestUrl : KFConstant::Url::CommonUrl;
    if (config.NetConfigs.contains(key)) return config.NetConfigs.at(key);
    Log::Warning("The configuration's netConfigs has no '{}'.", key);
    return {};
}

}  // namespace

CommandHandler& CommandHandler::Instance() {
    std::unique_ptr<CommandHandler>& handler = PerRun<CommandHandlerSlot>().m_instance;
    if (!handler) {
        // The constructor is private, so std::make_unique could not call it. The slot owns the
        // handler, and InitData then makes it the delegate.
        handler.reset(new CommandHandler());
        handler->InitData();
    }
    return *handler;
}

void CommandHandler::ExecuteCommand(NetData& nd, const std::string& data) {
    // The check comes first, so a malformed socket reply throws too, although a socket envelope
    // never stores its text.
    CheckErrorCode(data);
    if (nd.RequestConnectType == ERequestConnectType::RCT_WSocket) return;
    nd.ResponseData = data;
    if (nd.Command == kBuildInfoCommand) nd.DeSerialize<BuildInfo>(data);
}

void CommandHandler::CheckErrorCode(const std::string& data) {
    if (data.empty()) return;
    const Json reply = ParseJson(data);
    const auto error = reply.find(KFConstant::NetKey::Error);
    // A reply without the key passes, and so does any integer: 5 is accepted here, while "5" or
    // null throws.
    if (error != reply.end() && !error->is_number_integer()) throw FieldError("Its \"mError\" is not an integer.");
}

void CommandHandler::AddCommand(std::string command, NetPayload data) {
    const auto envelope = std::make_shared<NetData>(std::move(command), std::move(data), nullptr);
    envelope->RequestConnectType = ERequestConnectType::RCT_WSocket;
    // This reaches the inherited overload, which the using-declaration in the class keeps visible
    // beside the two-argument one.
    AddCommand(envelope);
}

void CommandHandler::AddCommonCommand(std::string command, NetData::CallBack callBack) {
    const auto envelope = std::make_shared<NetData>(std::move(command), nullptr, std::move(callBack));
    envelope->UrlStr = CommonServerUrl();
    AddCommand(envelope);
}

void CommandHandler::RestarTimer() {
    CommandService::Instance().InitData();
}

void CommandHandler::TestProperties() {
    AddCommonCommand("properties", [](CallBackStatus, const std::any&) {});
}

}  // namespace KF::Main
