/*
 * Hands a dictionary's asset path to the localisation component for reading; an empty path gives a
 * warning and no read starts.
 */
#include "game/shell/localization/LocalizationExtension.h"

#include "app/localization/LocalizationComponent.h"
#include "engine/core/Log.h"
#include "game/shell/GameEntry.h"

namespace KF::Main {

void LocalizationExtension::LoadDictionary(const std::string& dictionaryName, std::any userData) {
    if (dictionaryName.empty()) {
        Engine::Log::Warning("Dictionary name is invalid.");
        return;
    }
    GameEntry::Localization->ReadData(dictionaryName, std::move(userData));
}

}  // namespace KF::Main
