#pragma once

#include <string>

#include "framework/platform/ParamMap.h"

/// How values are spelled in the texts that pass between the game and the shell.
namespace KF::ShellText {

/// "True" or "False".
std::string FromBool(bool value);
std::string FromParams(const ParamMap& params);

}  // namespace KF::ShellText
