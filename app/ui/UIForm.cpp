/*
 * Answers for a form's short name, derived anew on each call, and its group.
 */
#include "app/ui/UIForm.h"

#include "app/ui/UIGroup.h"
#include "engine/io/Asset.h"

namespace App {

std::string UIForm::Name() const {
    return Engine::Assets::NameOf(mAssetName);
}

UIGroup& UIForm::GetUIGroup() const {
    return *mGroup;
}

}  // namespace App
