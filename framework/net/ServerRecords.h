#pragma once

#include <cstdint>
#include <string>

#include "engine/fields/Fields.h"

namespace KF {

/// An item of the reply to "findCondition".
struct KFCondition {
    int mId = 0;
    int mValue = 0;

    void ListFields(Engine::Fields& fields) {
        fields("mId", mId);
        fields("mValue", mValue);
    }
};

/// An item of the reply to "findMail".
struct KFMail {
    std::string mId;
    int mType = 0;
    std::string mContent;
    std::string mTitle;
    std::string mReward;
    std::string mDate;
    int mReceive = 0;

    void ListFields(Engine::Fields& fields) {
        fields("mId", mId);
        fields("mType", mType);
        fields("mContent", mContent);
        fields("mTitle", mTitle);
        fields("mReward", mReward);
        fields("mDate", mDate);
        fields("mReceive", mReceive);
    }
};

/// An item of the reply to "findNotice".
struct NoticeData {
    std::string mId;
    std::string mContent;
    std::string mReward;
    int64_t mDate = 0;
    int mIsReceive = 0;
    std::string mSignature;

    void ListFields(Engine::Fields& fields) {
        fields("mId", mId);
        fields("mContent", mContent);
        fields("mReward", mReward);
        fields("mDate", mDate);
        fields("mIsReceive", mIsReceive);
        fields("mSignature", mSignature);
    }
};

/// A row of the server's ranking.
struct KFRankingData {
    std::string mId;
    int mOrder = 0;
    std::string mIcon;
    std::string mName;
    int mScore = 0;
    int mCrossId = 0;

    const std::string& NickName() const { return mName; }
    void SetNickName(std::string name) { mName = std::move(name); }
    void ListFields(Engine::Fields& fields) {
        fields("mId", mId);
        fields("mOrder", mOrder);
        fields("mIcon", mIcon);
        fields("mName", mName);
        fields("mScore", mScore);
        fields("mCrossId", mCrossId);
    }
};

/// A score on its way to the server.
struct UploadScoreData {
    int mScore = 0;
    int mCrossId = 0;
    int mType = 0;

    void ListFields(Engine::Fields& fields) {
        fields("mScore", mScore);
        fields("mCrossId", mCrossId);
        fields("mType", mType);
    }
};

/// Any data on its way to the server.
template <class T>
struct UploadData {
    int mType = 0;
    T mData{};

    void ListFields(Engine::Fields& fields) {
        fields("mType", mType);
        fields("mData", mData);
    }
};

}  // namespace KF
