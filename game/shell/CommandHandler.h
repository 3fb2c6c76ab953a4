#pragma once

#include <memory>
#include <string>

#include "framework/net/CommandDelegate.h"
#include "framework/net/NetData.h"

namespace KF::Main {

/// The game's command delegate: it checks each reply and stores it in its envelope. It is in place from its first use.
class CommandHandler : public CommandDelegate {
public:
    /// Asks for the server's BuildInfo.
    static constexpr char kBuildInfoCommand[] = "hotter";

    static CommandHandler& Instance();

    /// ResponseData becomes the reply's text, or a BuildInfo for that command.
    void ExecuteCommand(NetData& nd, const std::string& data) override;
    /// Throws when the reply is not JSON, or its "mError" is not an integer.
    static void CheckErrorCode(const std::string& data);

    using CommandDelegate::AddCommand;
    /// Over the socket, without a callback.
    void AddCommand(std::string command, NetPayload data);
    /// Without data, to the server that all games share.
    void AddCommonCommand(std::string command, NetData::CallBack callBack);
    void RestarTimer();
    void TestProperties();

private:
    CommandHandler() = default;

    void InitData() { Delegate = *this; }
};

}  // namespace KF::Main
