/*
 * Gives one spelling to the names and numbers that the framework shares with its scene
 * configuration, native shell, server and event bus. Code refers to the constant, while the other
 * side matches its value, so a value can change only together with its counterpart there. Being
 * constexpr at namespace scope, the constants have internal linkage, and many source files can
 * include them without clashing at link time.
 */
#pragma once

/// The framework's named constants.
namespace KF::KFConstant {

/// Keys of the configuration's custom and ad tables.
namespace Config {

// Opens the gate of KFDebug::IsDeBug even when the platform's debug flag is off. Without this key
// the platform's flag decides alone.
constexpr char ShowAllLog[] = "ShowAllLog";
// KFConfigComponent::IsShowNetLog reads it, separately from ShowAllLog: setting one does not set
// the other.
constexpr char ShowNetLog[] = "ShowNetLog";
constexpr char IsGM[] = "IsGM";
// The value starts with a small "i", unlike that of IsGM, and the key in the scene's custom table
// has to be spelt the same way. A key that is not found reads as false, without an error.
constexpr char IsDebug[] = "isDebug";
constexpr char LogLocalWriter[] = "LogLocalWriter";
constexpr char OpenCheckNet[] = "OpenCheckNet";
constexpr char RemoteConfig[] = "RemoteConfig";
constexpr char CanShowVideoView[] = "CanShowVideoView";
constexpr char CanShowBannerView[] = "CanShowBannerView";
constexpr char AdVideoViewNode[] = "AdVideoViewNode";
constexpr char BottomBannerNode[] = "BottomBannerNode";
constexpr char TopBannerNode[] = "TopBannerNode";
/// The initialisation vector for string encryption, unless the custom value "AesIv" gives another.
constexpr char AesIv[] = "ThirteenTricksIV";

}  // namespace Config

/// Keys of the configuration's server addresses.
namespace Url {

constexpr char OnlineUrl[] = "OnlineUrl";
constexpr char TestUrl[] = "TestUrl";
constexpr char CommonUrl[] = "CommonUrl";
// Spelt "Commo" in both the name and the value, so a table entry under "CommonTestUrl" would not
// be found.
constexpr char CommoTestUrl[] = "CommoTestUrl";

}  // namespace Url

namespace Standard {

constexpr char NameSpace[] = "KF.Main";
constexpr char FilePrefix[] = "KF";
constexpr char HFFilePrefix[] = "HF";
constexpr char HFNameSpace[] = "KF.Hotfix";
constexpr char HotfixDll[] = "KF.Hotfix.dll";
constexpr char HotfixPdb[] = "KF.Hotfix.pdb";
// The value is that of HotfixDll with ".bytes" added. The strings are written out separately, so a
// renamed library has to be changed in both, and likewise for the three other pairs here.
constexpr char HotfixDllBytes[] = "KF.Hotfix.dll.bytes";
constexpr char HotfixPdbBytes[] = "KF.Hotfix.pdb.bytes";
constexpr char KFHRuntimeDll[] = "KF.HRuntime.dll";
constexpr char KFHRuntimePdb[] = "KF.HRuntime.pdb";
// Only the constant's name ends in "Byte"; its value ends in ".bytes" like the others.
constexpr char KFHRuntimeDllByte[] = "KF.HRuntime.dll.bytes";
constexpr char KFHRuntimePdbBytes[] = "KF.HRuntime.pdb.bytes";
constexpr char PATH_UI[] = "UI";
constexpr char PATH_Modules[] = "Modules";

}  // namespace Standard

/// The native shell's custom actions.
namespace ActionName {

constexpr char GotoReview[] = "GotoReview";
constexpr char SubmitScore[] = "SubmitScore";
constexpr char LeaderboardScores[] = "LeaderboardScores";
constexpr char CopyTextToClipboard[] = "CopyTextToClipboard";
constexpr char ExitGame[] = "ExitGame";
constexpr char JoinQQGroup[] = "JoinQQGroup";
constexpr char LoadTopScores[] = "LoadTopScores";
constexpr char LoadCurrentPlayerScore[] = "LoadCurrentPlayerScore";
constexpr char LoadPlayerCenteredScores[] = "LoadPlayerCenteredScores";
constexpr char GetLeaderboardPlayIcon[] = "GetLeaderboardPlayIcon";
constexpr char ShowSavedGamesUI[] = "ShowSavedGamesUI";
// The one action whose value differs from its constant's name: the shell is sent "Login", not
// "GPLogin".
constexpr char GPLogin[] = "Login";
constexpr char WriteSnapshot[] = "WriteSnapshot";
constexpr char ResolvedSnapshot[] = "ResolvedSnapshot";
constexpr char LoadSnapshot[] = "LoadSnapshot";
constexpr char LogNormal[] = "LogNormal";
constexpr char LogEvent[] = "LogEvent";
constexpr char LogPerfStart[] = "LogPerfStart";
constexpr char LogPerfStop[] = "LogPerfStop";
constexpr char LogException[] = "LogException";
constexpr char LogExceptionStr[] = "LogExceptionStr";
constexpr char LocalNotification[] = "LocalNotification";
constexpr char PrivacyPolicy[] = "PrivacyPolicy";
constexpr char GetDeviceLevel[] = "GetDeviceLevel";
constexpr char AdBlocking[] = "AdBlocking";
constexpr char CMPPolicy[] = "CMPPolicy";

}  // namespace ActionName

/// The keys of the server's envelope, then its commands.
namespace NetKey {

// The value is "lib-encoding", which is not the standard HTTP header name "Accept-Encoding".
constexpr char AcceptEncoding[] = "lib-encoding";
// Has the same name as the namespace above. Within NetKey, plain ActionName means this string,
// while ActionName::ExitGame still finds the namespace, because lookup before "::" ignores
// variables.
constexpr char ActionName[] = "mCommand";
constexpr char RequestMsg[] = "requestMsg";
constexpr char ResponseMsg[] = "responseMsg";
constexpr char TimeName[] = "mTimestamp";
constexpr char NetData[] = "mData";
constexpr char Error[] = "mError";
constexpr char ChannelIdKey[] = "mChannelId";
constexpr char DeviceIdKey[] = "mDeviceId";
constexpr char PlayerIdKey[] = "mPlayerId";
constexpr char VersionKey[] = "mVersion";
// A key of its own, distinct from TimeName, whose value is "mTimestamp".
constexpr char Time[] = "time";

// From here on each value is the constant's name with a small first letter, except for Lottery,
// which stands for "midAutumnLottery".
constexpr char KeepHeartBeat[] = "keepHeartBeat";
constexpr char Advice[] = "advice";
constexpr char FindMail[] = "findMail";
constexpr char DeleteMail[] = "deleteMail";
constexpr char CheckMail[] = "checkMail";
constexpr char ReceiveAward[] = "receiveAward";
constexpr char ReceiveNotice[] = "receiveNotice";
constexpr char FindNotice[] = "findNotice";
constexpr char UploadData[] = "uploadData";
constexpr char Lottery[] = "midAutumnLottery";
constexpr char FindCondition[] = "findCondition";
constexpr char FindDictionaryApi[] = "findDictionaryApi";
constexpr char FindLeaderBoard[] = "findLeaderBoard";
constexpr char FindCrossFirstRank[] = "findCrossFirstRank";
constexpr char CheckAndEditName[] = "checkAndEditName";

}  // namespace NetKey

namespace Player {

constexpr char UserData[] = "UserData";
constexpr char NeedOffLine[] = "play.needOffLine";

}  // namespace Player

namespace Notification {

/// The channel that every open form listens to.
constexpr int EID_UI_BASE = 90000;
// A finished dictionary load is not announced under this number. KFConfigComponent pushes LANGUAGE
// on EID_UI_BASE, so that is where to listen for new texts.
constexpr int EID_UI_LANGUAGE = 90001;
// A key within a channel, not a channel id: one handler on EID_UI_BASE can tell a language change
// from ORIENTATION by it.
constexpr char LANGUAGE[] = "Language";
constexpr char ORIENTATION[] = "Orientation";

}  // namespace Notification

}  // namespace KF::KFConstant
