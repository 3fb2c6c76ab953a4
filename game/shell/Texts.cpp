/*
 * Looks keys up in the localization component; the formatting overload builds on this.
 */
#include "game/shell/Texts.h"

#include "app/localization/LocalizationComponent.h"
#include "framework/core/GameEntryBase.h"

namespace KF::Main {

const std::string& Localized(std::string_view key) {
    return GameEntryBase::Localization->GetString(key);
}

}  // namespace KF::Main
