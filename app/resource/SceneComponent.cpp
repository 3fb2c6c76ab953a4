/*
 * Loads a layout for each requested scene name, instantiates it and tells the outcome by event.
 * The name goes into mScenes before the load starts and stays there unless the load fails.
 */
#include "app/resource/SceneComponent.h"

#include "app/core/Managers.h"
#include "app/event/EventComponent.h"
#include "app/resource/ResourceComponent.h"
#include "engine/layout/Layout.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(SceneComponent);

void SceneComponent::LoadScene(const std::string& sceneAssetName, std::any userData) {
    // Refusing here keeps the name in the set, since it belongs to the earlier request.
    if (!mScenes.insert(sceneAssetName).second) {
        return FireFailure(sceneAssetName, "The scene is there already.", userData);
    }
    // Copies are captured because the name is a reference that may be gone when the load ends.
    const auto onLoaded = [=, this](const std::shared_ptr<Layout>& layout) {
        layout->Instantiate().SetName(layout->Template().Name());
        LoadSceneSuccessEventArgs success;
        success.SceneAssetName = sceneAssetName;
        success.UserData = userData;
        FireEvent(Managers::Get<EventComponent>(), this, std::move(success));
    };
    const auto onFailed = [=, this](const std::string& message) {
        // Erased before the event, so that a listener can ask for the scene again.
        mScenes.erase(sceneAssetName);
        FireFailure(sceneAssetName, message, userData);
    };
    Managers::Get<ResourceComponent>().LoadAsset<Layout>(this, sceneAssetName, onLoaded, onFailed);
}

void SceneComponent::FireFailure(std::string sceneAssetName, std::string errorMessage, std::any userData) {
    LoadSceneFailureEventArgs failure;
    failure.SceneAssetName = std::move(sceneAssetName);
    failure.ErrorMessage = std::move(errorMessage);
    failure.UserData = std::move(userData);
    FireEvent(Managers::Get<EventComponent>(), this, std::move(failure));
}

}  // namespace App
