/*
 * Loads the scene's layout by name, and gives out its template or instantiates it.
 */
#include "game/shell/StartScene.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "framework/core/files/AssetUtility.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr std::string_view kSceneName = "Builtin";

std::shared_ptr<Layout> SceneLayout() {
    return Assets::Load<Layout>(AssetUtility::GetSceneAsset(kSceneName));
}

}  // namespace

Node& StartScene::Template() {
    return SceneLayout()->Template();
}

void StartScene::Open() {
    // IsLoading searches by a path that begins with this name, so the instance has to carry it.
    SceneLayout()->Instantiate().SetName(std::string(kSceneName));
}

bool StartScene::IsLoading() {
    return Scene::Current().Find("Builtin/UI/UI Form Instances/LoadingLayer") != nullptr;
}

}  // namespace KF::Main
