/*
 * Plays the other side of the game's conversations: the native shell, the command server and the
 * server of resource updates. Each feed starts the sandbox, puts a request or listener in place
 * and then delivers the input as the answer. The server feeds hand the input to the canned network
 * before they ask, because a request is answered as soon as it starts. They then run frames until
 * a callback sets a local flag, so an answer that never comes is a finding too.
 */
#include "app/core/Compression.h"
#include "app/resource/update/ResourceUpdater.h"
#include "desktop/shell/ShellServices.h"
#include "framework/core/KFConstant.h"
#include "framework/core/text/StringUtils.h"
#include "framework/net/CommandService.h"
#include "framework/platform/services/LeaderboardScore.h"
#include "framework/platform/services/RecordCallback.h"
#include "framework/platform/services/SnapshotData.h"
#include "game/data/ShopId.h"
#include "game/platform/PlatformComponent.h"
#include "game/services/AdId.h"
#include "game/services/AdService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/CommandHandler.h"
#include "game/shell/GameEntry.h"
#include "tools/fuzz/Sandbox.h"
#include "tools/fuzz/targets/Targets.h"

namespace Fuzz {
namespace {

using namespace Engine;
using namespace KF;
using namespace KF::Main;

// Sets up requests of several kinds before the input arrives, so that its messages can meet code
// that is waiting for an answer.
void AwaitEveryAnswer(Sandbox& sandbox) {
    sandbox.Do("ads silent");
    sandbox.Do("store silent");
    AdService::Instance().ShowAd(AdId::kRouletteSpin, [](const KFAdData&) {});
    PlayerService::Instance().BuyShopItem(ShopId::kCardRecord);
    PlatformComponent& platform = *GameEntry::Platform;
    platform.AddCustomCallBack("scores", ParsingFor<LeaderboardScores>({}));
    platform.AddCustomCallBack("submission", ParsingFor<ScoreSubmissionDataResult>({}));
    platform.AddCustomCallBack("snapshot", ParsingFor<SnapshotResult>({}));
}

// Lets the input choose the command it answers, so that one target covers several. The first name
// in the list that occurs anywhere in the reply wins, whatever its place in the text, and a reply
// with none of them answers Time.
std::string CommandNamedIn(std::string_view reply) {
    namespace NetKey = KFConstant::NetKey;
    for (const std::string_view command : std::initializer_list<std::string_view>{
             NetKey::FindCondition, NetKey::FindDictionaryApi, NetKey::FindNotice, NetKey::FindMail, NetKey::CheckMail,
             CommandHandler::kBuildInfoCommand}) {
        if (reply.find(command) != std::string_view::npos) return std::string(command);
    }
    return NetKey::Time;
}

// The lengths and hashes are the true ones, so that a comparison with them does not refuse the
// input before its content is read.
App::FileStamp StampOf(std::string_view content, std::string_view zip) {
    return {static_cast<int>(content.size()), App::FileStamp::HashOf(content), static_cast<int>(zip.size()),
            App::FileStamp::HashOf(zip)};
}

}  // namespace

void FeedNativeMessages(Sandbox& sandbox, std::string_view input) {
    sandbox.Start();
    AwaitEveryAnswer(sandbox);
    for (const auto& [method, text] : NamedLines(input)) Desktop::ShellServices::Send(method, text);
    Desktop::ShellServices::Send("SimulateBackgroundAction", "0");
    // Gives the game time to act on the messages before Target::Run searches the log.
    sandbox.Do("wait 0.04");
}

void FeedServerReply(Sandbox& sandbox, std::string_view input) {
    sandbox.Start();
    // Text that looks like JSON is compressed first, and the rest goes out as it is. So {"a":1}
    // tests what reads the unpacked reply, and abc tests the unpacking itself.
    sandbox.AnswerRequestsWith(input.starts_with('{') ? StringUtils::CompressString(input) : std::string(input));
    bool isAnswered = false;
    const auto onAnswer = [&](CallBackStatus, const std::any&) {
        // The exchange returns the old value: the first answer gets false and passes, a second
        // gets true and throws.
        Require(!std::exchange(isAnswered, true), "a command is answered only once");
    };
    const auto command = std::make_shared<NetData>(CommandNamedIn(input), nullptr, onAnswer);
    command->Index = 0;
    // The game's delegate knows one kind of reply, and the framework's own the rest.
    CommandDelegate standard;
    CommandDelegate& own = CommandHandler::Instance();
    CommandDelegate::Delegate = command->Command == CommandHandler::kBuildInfoCommand ? own : standard;
    CommandService::Instance().AddCommand(command);
    sandbox.RunUntil(isAnswered, "a command is answered");
}

void FeedVersionList(Sandbox& sandbox, std::string_view input) {
    sandbox.Start();
    const std::string zip = App::Compression::Compress(input);
    // Every request of the update gets these same bytes, the resource files as well as the list.
    sandbox.AnswerRequestsWith(zip);
    App::ResourceUpdater& updater = App::ResourceUpdater::Get();
    updater.SetUpdatePrefixUri("http://127.0.0.1/");

    const Scope update;
    bool hasEnded = false;
    // Takes any arguments because it ends both the list step and the resource step. The steps are
    // written last first: the list leads to check, check to fetch, and fetch to end. A refused
    // list may go straight to end, which counts as an end as well.
    const auto end = [&](const auto&...) { hasEnded = true; };
    const auto fetch = [&](const auto&) { updater.UpdateResources(update, "Base", end); };
    const auto check = [&](const auto&) { updater.CheckResources(update, fetch); };
    updater.UpdateVersionList(update, StampOf(input, zip), {check, end});
    sandbox.RunUntil(hasEnded, "an update ends");
}

}  // namespace Fuzz
