/*
 * Passes analytics events and user properties on to the bridge. The map form of SendEvent makes
 * JSON and hands it to the text form; the other methods forward their arguments unchanged.
 */
#include "framework/core/text/KFString.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/bridge/PlatformInterface.h"

namespace KF {

void PlatformComponentBase::SendEvent(const std::string& eventName, ParamMap* param, bool isShuShu) {
    // Writes into the caller's own map, where the mark stays after the call. A null map cannot be
    // marked, and the flag then has no effect.
    if (param && isShuShu) (*param)["ShuShu"] = "true";
    // A null or empty map sends empty text instead of an empty JSON object. Because the mark is
    // added first, an empty map with the flag set is sent as an object with one entry.
    SendEvent(eventName, param && !param->empty() ? KFString::ToJson(*param) : "");
}

void PlatformComponentBase::SendEvent(const std::string& eventName, const std::string& Jsonparam) {
    Platform().OnEventCount(eventName, Jsonparam);
}

void PlatformComponentBase::OnEventUserProperty(const std::string& eventName, const std::string& param) {
    Platform().OnEventUserProperty(eventName, param);
}

void PlatformComponentBase::OnUserProperty(const std::string& eventName, const std::string& param) {
    Platform().OnUserProperty(eventName, param);
}

void PlatformComponentBase::ShuShuEvent(const std::string& eventName, const std::string& paramJson) {
    Platform().ShuShuEvent(eventName, paramJson);
}

void PlatformComponentBase::ShuShuPublicEvent(const std::string& paramJson) {
    Platform().ShuShuPublicEvent(paramJson);
}

void PlatformComponentBase::ShuShuActionPublicEvent(const std::string& paramJson) {
    Platform().ShuShuActionPublicEvent(paramJson);
}

void PlatformComponentBase::ShuShuUserProperties(const std::string& paramJson) {
    Platform().ShuShuUserProperties(paramJson);
}

}  // namespace KF
