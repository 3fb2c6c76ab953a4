#pragma once

#include <any>
#include <functional>
#include <string>

#include "framework/core/KFModelBase.h"
#include "framework/platform/records/CallBackStatus.h"

namespace KF {

enum class ERequestStatus { RS_NONE, RS_MYDATA, RS_URL, RS_END };
enum class ERequestConnectType { RCT_NONE, RCT_Http, RCT_SocketIO, RCT_WSocket };

/// The data of a request: nothing, a text, or any record that lists its fields.
class NetPayload {
public:
    NetPayload(std::nullptr_t = nullptr) {}
    NetPayload(std::string text) : mJson(Engine::ToJson(text)), mText(std::move(text)) {}
    NetPayload(const char* text) : NetPayload(std::string(text)) {}
    template <class T>
    requires requires(T record, Engine::Fields& fields) { record.ListFields(fields); }
    NetPayload(const T& record) : mJson(Engine::ToJson(record)), mText(mJson) {}

    const std::string& Json() const { return mJson; }
    /// A text as it is; anything else as its JSON.
    const std::string& Text() const { return mText; }

private:
    std::string mJson = "{}";
    std::string mText = "{}";
};

/// The envelope of one command to the server, or of one probe of a public site. It is passed around as a shared_ptr.
class NetData : public KFModelBase {
public:
    static constexpr int kNoAnswer = -404;

    /// On success the object is ResponseData; on failure it is the envelope, a std::shared_ptr<NetData>.
    /// It may outlive whoever made it, so it captures Handles.
    using CallBack = std::function<void(CallBackStatus, const std::any&)>;

    NetData(std::string command, NetPayload data, CallBack callBackFc, bool queue = false, bool asyn = true,
            bool isToJson = true);

    /// The same for every envelope of the run.
    static std::string& PlayerId();
    static int& AreaId();
    static bool& isDefaults();

    /// The envelope's text. Sets Time, unless the text was preset.
    std::string Serialize();

    /// ResponseData becomes a T, unless the text is empty.
    template <class T>
    void DeSerialize(std::string_view value) {
        if (!value.empty()) ResponseData = Deserialization<T>(value);
    }

    std::string Command;
    NetPayload RequestData;
    std::any ResponseData;
    CallBack CallBackFc;
    /// Such an envelope is never sent.
    bool Queue;
    bool Asyn;
    /// The base address; empty for the transport's own.
    std::string UrlStr;
    /// In milliseconds: when it was made, or last serialised.
    int64_t Time;
    ERequestStatus RequestStatus = ERequestStatus::RS_MYDATA;
    ERequestConnectType RequestConnectType = ERequestConnectType::RCT_Http;
    /// When it is not empty it is sent as it is.
    std::string SerializedStr;
    std::string ChannelId;
    /// 0 for the configuration's.
    int GameId = 0;
    bool IsToJson;
    int Index;
    /// A plain GET of UrlStr, whose reply is not read.
    bool ThirdPartyUrl = false;

private:
    std::string Envelope(const std::string& data) const;
};

}  // namespace KF
