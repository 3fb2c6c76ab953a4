#include "framework/net/NetData.h"

#include <fmt/format.h>

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFConfigComponent.h"
#include "framework/core/time/KFTimeUtils.h"
#include "framework/platform/PlatformComponentBase.h"

namespace KF {

using namespace Engine;

namespace {

struct SharedEnvelopeFields {
    bool isDefaults = false;
    std::string PlayerId;
    int AreaId = 0;
    int _currentIndex = 1;
};

}  // namespace

NetData::NetData(std::string command, NetPayload data, CallBack callBackFc, bool queue, bool asyn, bool isToJson)
    : Command(std::move(command)),
      RequestData(std::move(data)),
      CallBackFc(std::move(callBackFc)),
      Queue(queue),
      Asyn(asyn),
      Time(KFTimeUtils::CurrentTimeMillis()),
      ChannelId(GameEntryBase::Platform ? GameEntryBase::Platform->GetChannel() : GameEntryBase::KFConfig->ChannelName),
      IsToJson(isToJson),
      Index(PerRun<SharedEnvelopeFields>()._currentIndex++) {}

std::string& NetData::PlayerId() {
    return PerRun<SharedEnvelopeFields>().PlayerId;
}

int& NetData::AreaId() {
    return PerRun<SharedEnvelopeFields>().AreaId;
}

bool& NetData::isDefaults() {
    return PerRun<SharedEnvelopeFields>().isDefaults;
}

std::string NetData::Serialize() {
    if (!SerializedStr.empty()) return SerializedStr;
    Time = KFTimeUtils::CurrentTimeMillis();
    if (Queue) return {};
    const std::string& data = IsToJson ? RequestData.Json() : RequestData.Text();
    return ThirdPartyUrl ? data : Envelope(data);
}

std::string NetData::Envelope(const std::string& data) const {
    const KFConfigComponent& config = *GameEntryBase::KFConfig;
    return fmt::format(R"({{"mCommand":{},"mTimestamp":"{}","mChannelId":{},"mData":{},"mDeviceId":{},)"
                       R"("mPlayerId":{},"mAreaId":"{}","mVersion":{},"mGameId":{}}})",
                       ToJson(Command), Index, ToJson(ChannelId), data, ToJson(config.DeviceUniqueIdentifier()),
                       ToJson(PlayerId()), AreaId(), ToJson(Device().version), GameId != 0 ? GameId : config.GameId);
}

}  // namespace KF
