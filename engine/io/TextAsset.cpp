/*
 * Reads a file whole into a TextAsset by its path, or loads one by name from the resources folder.
 */
#include "engine/io/TextAsset.h"

#include "engine/io/Files.h"

namespace Engine {

std::shared_ptr<TextAsset> TextAsset::Read(const std::string& path) {
    return std::make_shared<TextAsset>(Assets::NameOf(path), Files::Read(path));
}

std::shared_ptr<TextAsset> TextAsset::Find(std::string_view name) {
    return Assets::Load<TextAsset>(std::string(Assets::kResources).append(name));
}

}  // namespace Engine
