#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {
class Node;
class SkinnedMeshRenderer;
class Texture;
}  // namespace Engine

namespace KF::MeshRendererUtils {

// These put a part of another model on a skeleton, whose bones are matched to the part's by name. A model is a layout
// in the folder "Model"; a callback comes only when the part is in place.

using Bones = std::vector<Engine::Handle<Engine::Node>>;
using RendererRef = Engine::Handle<Engine::SkinnedMeshRenderer>;

/// Also gives the renderer the texture, and shows it.
void UpdateSkeleton(Bones allBones, RendererRef meshRenderer, const std::string& modelName,
                    const std::string& targetPartName, std::shared_ptr<Engine::Texture> texture,
                    std::function<void()> callback);
void UpdateSkeleton(Bones allBones, bool changeMaterial, RendererRef meshRenderer, const std::string& modelName,
                    const std::string& targetPartName, std::function<void()> callback);
/// At once, from a model at hand. Throws a MissingNodeError when that lacks the part.
void UpdateSkeleton(const Engine::Node& obj, const Bones& allBones, bool changeMaterial,
                    Engine::SkinnedMeshRenderer& meshRenderer, const std::string& targetPartName);
/// Makes a copy of the part under `parent`, at the world's origin.
void CreateSkeleton(Bones allBones, Engine::Handle<Engine::Node> parent, const std::string& modelName,
                    const std::string& targetPartName, std::shared_ptr<Engine::Texture> texture,
                    std::function<void(Engine::Node&)> callback);

}  // namespace KF::MeshRendererUtils
