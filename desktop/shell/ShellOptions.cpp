/*
 * Lists the shell's options as fields, with the ad fill as a word instead of a number.
 */
#include "desktop/shell/ShellOptions.h"

#include <fmt/format.h>

#include "engine/fields/Fields.h"

namespace Desktop {

using namespace Engine;

void ShellOptions::ListFields(Fields& fields) {
    // Must keep the order of AdFill, since positions are cast both ways: "all" is at 1, the value
    // of AdFill::All.
    static constexpr std::array<std::string_view, 3> kFillNames{"requested", "all", "none"};
    std::string fillName(kFillNames.at(static_cast<size_t>(ads)));
    fields("ads", fillName);
    const auto* match = std::ranges::find(kFillNames, fillName);
    if (match == kFillNames.end())
        throw FieldError(fmt::format("shell.ads: '{}' is not requested, all or none", fillName));
    ads = static_cast<AdFill>(match - kFillNames.begin());

    fields("remoteConfig", remoteConfig);
    fields("notch", notch);
}

}  // namespace Desktop
