/*
 * Dresses a skeleton in a skinned part taken from a model. The loading functions capture their
 * arguments in a `use` closure and give it to LoadPart, which loads the model, finds the part with
 * PartOf and runs the closure on it; Rebind then gives the target the mesh, the matching bones
 * and, if wanted, the materials. The overload that takes a node skips the loading. The caller's
 * callback runs last, after the other changes.
 */
#include "framework/ui/models/MeshRendererUtils.h"

#include "app/resource/ResourceComponent.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/files/AssetUtility.h"

namespace KF::MeshRendererUtils {

using namespace Engine;

namespace {

const SkinnedMeshRenderer& PartOf(const Node& model, const std::string& name) {
    for (const auto* part : model.GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
        if (part->GetNode().Name() == name) return *part;
    }
    throw MissingNodeError(fmt::format("The model '{}' has no skinned part '{}'.", model.Name(), name));
}

void Rebind(const SkinnedMeshRenderer& source, const Bones& allBones, bool changeMaterial,
            SkinnedMeshRenderer& target) {
    Bones bones;
    // A skinned mesh refers to its bones by position, so the list follows the source's order: for
    // source bones Hip, Arm and a skeleton listed as Arm, Hip, the target gets the skeleton's Hip,
    // Arm.
    for (const Handle<Node>& wanted : source.Bones()) {
        std::ranges::copy_if(allBones, std::back_inserter(bones), [&](const Handle<Node>& bone) {
            return bone && wanted && bone->Name() == wanted->Name();
        });
    }
    target.SetSharedMesh(source.SharedMesh());
    target.SetBones(std::move(bones));
    if (changeMaterial) target.SetSharedMaterials(source.SharedMaterials());
}

void LoadPart(const std::string& modelName, const std::string& partName,
              std::function<void(const SkinnedMeshRenderer&)> use, App::ResourceComponent::OnFailed onFailed) {
    const std::string assetName = AssetUtility::GetModelAsset(modelName, "Model");
    // The closure holds copies, so it doesn't depend on the strings passed in.
    const auto onLoaded = [=](const std::shared_ptr<Layout>& model) {
        try {
            use(PartOf(model->Template(), partName));
        } catch (const std::exception&) {
            // Whatever PartOf, `use` or the caller's callback throws as a std::exception ends
            // here, logged by the asset's name alone.
            Log::Error("error = {}", assetName);
        }
    };
    GameEntryBase::Resource->LoadAsset<Layout>(GameEntryBase::Resource, assetName, onLoaded, std::move(onFailed));
}

// A failed load passes silently; a part missing from a loaded model is still logged by LoadPart.
void IgnoreMissingModel(const std::string& /*message*/) {}

}  // namespace

void UpdateSkeleton(Bones allBones, RendererRef meshRenderer, const std::string& modelName,
                    const std::string& targetPartName, std::shared_ptr<Texture> texture,
                    std::function<void()> callback) {
    const auto use = [=](const SkinnedMeshRenderer& source) {
        // The target keeps its materials apart from the main texture, and its node is shown once
        // mesh and texture are set.
        Rebind(source, allBones, false, *meshRenderer);
        meshRenderer->OwnMaterial().SetMainTexture(texture);
        meshRenderer->GetNode().SetActive(true);
        if (callback) callback();
    };
    LoadPart(modelName, targetPartName, use, [](const std::string& message) { Log::Error("error = {}", message); });
}

void UpdateSkeleton(Bones allBones, bool changeMaterial, RendererRef meshRenderer, const std::string& modelName,
                    const std::string& targetPartName, std::function<void()> callback) {
    const auto use = [=](const SkinnedMeshRenderer& source) {
        Rebind(source, allBones, changeMaterial, *meshRenderer);
        if (callback) callback();
    };
    LoadPart(modelName, targetPartName, use, IgnoreMissingModel);
}

void UpdateSkeleton(const Node& obj, const Bones& allBones, bool changeMaterial, SkinnedMeshRenderer& meshRenderer,
                    const std::string& targetPartName) {
    // No LoadPart stands in between, so PartOf's error reaches the caller.
    Rebind(PartOf(obj, targetPartName), allBones, changeMaterial, meshRenderer);
}

void CreateSkeleton(Bones allBones, Handle<Node> parent, const std::string& modelName,
                    const std::string& targetPartName, std::shared_ptr<Texture> texture,
                    std::function<void(Node&)> callback) {
    const auto use = [=](const SkinnedMeshRenderer& source) {
        Node& copy = source.GetNode().Clone(&*parent);
        copy.GetTransform().SetPosition({});
        copy.GetTransform().SetRotation({});
        auto& renderer = copy.Require<SkinnedMeshRenderer>();
        // Materials come first: set after the texture, they would replace the material that
        // carries it.
        Rebind(source, allBones, true, renderer);
        renderer.OwnMaterial().SetMainTexture(texture);
        if (callback) callback(copy);
    };
    LoadPart(modelName, targetPartName, use, IgnoreMissingModel);
}

}  // namespace KF::MeshRendererUtils
