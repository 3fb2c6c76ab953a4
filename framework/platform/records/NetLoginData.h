/*
 * Holds one login answer, set by the two-argument constructor or through ListFields, and read
 * through const accessors.
 */
#pragma once

#include <string>

#include "framework/core/KFModelBase.h"
#include "framework/platform/records/CallBackStatus.h"

namespace KF {

/// The account that a login gave.
class NetLoginData : public KFModelBase {
public:
    NetLoginData() = default;
    // Fills only what OpenId() and NickName() return; PlayerName() and PlayerId() stay empty.
    NetLoginData(std::string openId, std::string nickName) : openid(std::move(openId)), name(std::move(nickName)) {}

    void ListFields(Engine::Fields& fields) override;

    const std::string& OpenId() const { return openid; }
    const std::string& NickName() const { return name; }
    const std::string& Icon() const { return iconurl; }
    // Reads mNickName, a different field from the `name` behind NickName().
    const std::string& PlayerName() const { return mNickName; }
    const std::string& PlayerId() const { return mUid; }
    // Kept as an int and cast on each read; mState is separate.
    CallBackStatus Type() const { return static_cast<CallBackStatus>(mType); }

    CallBackStatus mState{};

private:
    std::string openid;
    std::string name;
    std::string iconurl;
    std::string mNickName;
    std::string mUid;
    int mType = 0;
};

}  // namespace KF
