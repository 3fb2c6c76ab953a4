#include "framework/net/CommandService.h"

#include <nlohmann/json.hpp>

#include "app/web/WebRequestComponent.h"
#include "engine/core/Log.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConstant.h"
#include "framework/core/KFDebug.h"
#include "framework/core/time/KFTimeUtils.h"
#include "framework/net/CommandDelegate.h"
#include "framework/net/KFSocketInterface.h"
#include "framework/net/NetService.h"

namespace KF {

using namespace Engine;
namespace NetKey = KFConstant::NetKey;

namespace {

constexpr float kCommandTickSeconds = 0.016666668f;

/// A reply's "responseMsg"; null when it has none. Throws when the text is not JSON.
Json MessageOfReply(const std::string& text) {
    Json root = ParseJson(text);
    return root.contains(NetKey::ResponseMsg) ? std::move(root[NetKey::ResponseMsg]) : Json();
}

/// A text or number as text; empty when it is missing.
std::string TextInReply(const Json& message, const char* key) {
    const auto value = message.find(key);
    if (value == message.end() || value->is_null()) return {};
    return value->is_string() ? value->get<std::string>() : DumpJson(*value);
}

std::string KeyOfReply(const Json& message) {
    const std::string command = TextInReply(message, NetKey::ActionName);
    const std::string timestamp = TextInReply(message, NetKey::TimeName);
    return command.empty() || timestamp.empty() ? command : command + "_" + timestamp;
}

int64_t AgeOfEnvelope(const NetData& netData) {
    return KFTimeUtils::CurrentTimeMillis() - netData.Time;
}

}  // namespace

void CommandService::InitData() {
    mTick.Cancel();
    mTick = Timer::Register(this, kCommandTickSeconds, [this] { ExecuteCommand(); }, {.looped = true});
}

void CommandService::AddExecuteCommand(const std::shared_ptr<NetData>& netData) {
    if (netData->Queue || !CheckCommand(netData) || netData->RequestStatus != ERequestStatus::RS_MYDATA) return;
    if (netData->RequestConnectType == ERequestConnectType::RCT_Http) {
        NetService::Instance().HttpUrl(*netData);
    } else if (netData->RequestConnectType == ERequestConnectType::RCT_WSocket && KFSocketInterface::Delegate) {
        KFSocketInterface::Delegate->SendMsg(netData);
    }
}

void CommandService::AddExecuteCommand(std::string data) {
    if (data.empty()) return;
    mCommands.push_back(std::move(data));
    mTick.Resume();
}

std::string CommandService::GetKey(const NetData& httpData) {
    if (httpData.Index == 0 || httpData.Command == NetKey::Time) return httpData.Command;
    return fmt::format("{}_{}", httpData.Command, httpData.Index);
}

bool CommandService::CheckCommand(const std::shared_ptr<NetData>& httpData) {
    if (httpData->RequestConnectType == ERequestConnectType::RCT_WSocket) return true;
    const std::string key = GetKey(*httpData);
    if (mCommandList.contains(key) && AgeOfEnvelope(*httpData) <= Timeout) {
        if (!httpData->Asyn) mCommandList.at(key)->Asyn = false;
        return false;
    }
    mCommandList.erase(key);
    mCommandList[key] = httpData;
    mTick.Resume();
    return true;
}

void CommandService::RemoveCommand(const NetData& httpData) {
    mCommandList.erase(GetKey(httpData));
}

std::shared_ptr<NetData> CommandService::GetNetDateFromList(const std::string& rootData) {
    std::shared_ptr<NetData> netData;
    try {
        const Json message = MessageOfReply(rootData);
        const std::string key = KeyOfReply(message);
        if (key.empty() || !mCommandList.contains(key)) return nullptr;
        netData = mCommandList.at(key);
        ReadReply(*netData, message);
    } catch (const std::exception& error) {
        Log::Warning("The server's reply{} can not be used: {}", netData ? " to '" + netData->Command + "'" : "",
                     error.what());
        if (netData) netData->ErrorCode = NetData::kNoAnswer;
    }
    return netData;
}

void CommandService::ReadReply(NetData& netData, const Json& message) {
    const auto data = message.find(NetKey::NetData);
    if (data == message.end()) throw FieldError("It has no \"mData\".");
    const Json error = data->contains(NetKey::Error) ? data->at(NetKey::Error) : Json(0);
    if (!error.is_number_integer() || error != error.get<int>()) throw FieldError("Its \"mError\" is not an integer.");

    netData.ErrorCode = error.get<int>();
    if (netData.ErrorCode != 0) return;
    if (CommandDelegate::Delegate) {
        CommandDelegate::Delegate->ExecuteCommand(netData, DumpJson(*data));
    } else {
        KFDebug::Log("CommandDelegate.Delegate is null");
    }
}

bool CommandService::CheckIsArray(const std::string& data) {
    try {
        return MessageOfReply(data).is_array();
    } catch (const FieldError&) {
        return false;
    }
}

void CommandService::ExecuteCommand() {
    for (const std::string& text : std::exchange(mCommands, {})) {
        if (auto netData = GetNetDateFromList(text)) Complete(std::move(netData));
    }
    CommandCheckAll();
    // With nothing to answer or to wait for, the tick asks for no frames until something comes.
    if (mCommands.empty() && mCommandList.empty()) mTick.Pause();
}

void CommandService::CommandCheckAll() {
    for (const auto& [key, netData] : mCommandList) {
        if (netData->RequestStatus == ERequestStatus::RS_NONE) continue;
        if (static_cast<float>(AgeOfEnvelope(*netData)) <= GameEntryBase::WebRequest->Timeout() * 1000) continue;
        netData->ErrorCode = NetData::kNoAnswer;
        Complete(netData);
        return;
    }
}

/// The envelope leaves the table first, so that its callback may throw, or send it again.
void CommandService::Complete(std::shared_ptr<NetData> netData) {
    RemoveCommand(*netData);
    const bool failed = netData->ErrorCode != 0;
    const bool passesEnvelope = failed || netData->RequestConnectType == ERequestConnectType::RCT_WSocket;
    if (const NetData::CallBack callBack = netData->CallBackFc) {
        Guarded([&] {
            callBack(failed ? CallBackStatus::CALL_FALIED : CallBackStatus::CALL_SUCCESS,
                     passesEnvelope ? std::any(netData) : netData->ResponseData);
        });
    }
    if (failed && CommandDelegate::Delegate) Guarded([&] { CommandDelegate::Delegate->ErrorCommand(*netData); });
}

}  // namespace KF
