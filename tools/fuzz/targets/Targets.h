#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fuzz {

class Sandbox;

/// The preferences file. It must be taken or set aside, and what is taken must outlast the next save.
void FeedPreferences(Sandbox& sandbox, std::string_view input);
/// Lines of a setting's name and its value. The services must load them, change them and save them.
void FeedRecords(Sandbox& sandbox, std::string_view input);
/// The same lines. The whole game must start with them, and stand some taps.
void FeedPlayedRecords(Sandbox& sandbox, std::string_view input);
/// Lines of a key of the remote configuration and its value, likewise.
void FeedRemoteConfig(Sandbox& sandbox, std::string_view input);

/// Each is read as a table of every row class.
void FeedTextTable(Sandbox& sandbox, std::string_view input);
void FeedBinaryTable(Sandbox& sandbox, std::string_view input);
/// Read in all three forms. Its text "Key" is then filled in and laid out.
void FeedDictionary(Sandbox& sandbox, std::string_view input);
void FeedLayout(Sandbox& sandbox, std::string_view input);
/// The file of --config.
void FeedConfig(Sandbox& sandbox, std::string_view input);

/// Lines of an entry point's name and its text, sent while requests of every kind are waiting for an answer.
void FeedNativeMessages(Sandbox& sandbox, std::string_view input);
/// The reply to the command that it names. One that starts as JSON is put into transfer form first.
void FeedServerReply(Sandbox& sandbox, std::string_view input);
/// Downloaded with the right length and hash, and then used for an update.
void FeedVersionList(Sandbox& sandbox, std::string_view input);

/// Each line's first word, and the rest of the line.
std::vector<std::pair<std::string, std::string>> NamedLines(std::string_view text);

}  // namespace Fuzz
