#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/platform/ParamMap.h"

namespace KF {

/// Analytics events with fixed names, for levels, a new player's first steps, pages and user properties.
class AnalyticsBase {
public:
    static std::shared_ptr<AnalyticsBase> Create();
    virtual ~AnalyticsBase() = default;

    virtual void SendEvent(int id);
    /// The map may be null.
    virtual void SendEvent(const std::string& eventName, ParamMap* param);
    virtual void OnEvent(const std::string& eventName, ParamMap* param);
    virtual void OnEventUserProperty(const std::string& eventName, const std::string& param);
    virtual void SendEvent(int id, const std::string& key, const std::string& value);
    virtual void SendEvent(const std::string& eventName, const std::string& key, const std::string& value);
    virtual std::string EventIdToName(int id) const;

    virtual void LevelStart(const std::string& levelName);
    virtual void LevelEnd(const std::string& levelName);
    virtual void LevelEnd(const std::string& levelName, int64_t time, bool success);
    virtual void DimensionName(const std::string& evetName, const std::string& name);
    virtual void DimensionTime(const std::string& evetName, const std::string& time);
    /// Each of the first ten steps is sent with the path that led to it.
    virtual void NewPlayerStep(const std::string& stepName);
    virtual void OnPageStart(const std::string& viewName);
    virtual void OnPageEnd(const std::string& viewName);
    virtual void UserFunnel(const std::string& viewName);

    // Properties of one kind gather until a call with `isUpdate` sends them together.
    virtual void UserSet(const std::string& property, const std::string& vaule, bool isUpdate);
    virtual void UserSetOnce(const std::string& property, const std::string& vaule, bool isUpdate);
    virtual void UserAddDic(const std::string& property, int vaule, bool isUpdate);
    virtual void UserPublic(const std::string& property, const std::string& vaule, bool isUpdate);

private:
    int m_NewPlayerStepMaX = 10;
    std::string m_NewPlayerStepStr;
    int m_NewPlayerStepIndex = 1;
    std::optional<ParamMap> userSetDic;
    std::optional<ParamMap> userSetOnceDic;
    std::optional<ParamMap> userAddDic;
    std::optional<ParamMap> userPublicDic;
};

}  // namespace KF
