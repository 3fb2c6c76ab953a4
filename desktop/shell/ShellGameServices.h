#pragma once

#include <string>
#include <string_view>

/// Leaderboards and saved games for the one local player, kept in files. An answer's status is a CallBackStatus.
namespace Desktop::ShellGameServices {

/// Carries out a custom action, whose parameters are a JSON object of texts. One of another subject is passed over.
void Perform(std::string_view action, const std::string& parameters);

}  // namespace Desktop::ShellGameServices
