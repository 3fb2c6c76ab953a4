/*
 * Reads materials from JSON and keeps their parameters by name, with textures in a map of their
 * own. SetVector and SetTexture go through SetParameter, which takes a new revision and asks for a
 * new picture when a value changes. ContentRevision mixes in the textures' revisions, and loading
 * is passed on to the textures.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/fields/Json.h"
#include "engine/io/Files.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Revision.h"

namespace Engine {
namespace {

// Colours stay text here, so that Read can name the one it cannot parse.
struct MaterialFile {
    std::string shader;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> colors;
    std::map<std::string, std::array<float, 4>> vectors;
    std::map<std::string, std::string> textures;

    void ListFields(Fields& fields) {
        fields("shader", shader);
        fields("floats", floats);
        fields("colors", colors);
        fields("vectors", vectors);
        fields("textures", textures);
    }
};

}  // namespace

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : Asset(std::move(name)), mShader(std::move(shader)) {}

// The try spans the whole body, so a FieldError from the JSON or from a colour becomes an
// AssetError that names the path.
std::shared_ptr<Material> Material::Read(const std::string& path) try {
    const auto file = FromJson<MaterialFile>(Files::Read(path));
    // An empty shader name gives a material with a null shader, without a search.
    auto material =
        std::make_shared<Material>(file.shader.empty() ? nullptr : Shader::Find(file.shader), Assets::NameOf(path));
    for (const auto& [name, value] : file.floats) material->SetFloat(name, value);
    for (const auto& [name, axes] : file.vectors) material->SetVector(name, {axes[0], axes[1], axes[2], axes[3]});
    for (const auto& [name, texture] : file.textures) material->SetTexture(name, Texture::Find(texture));
    for (const auto& [name, text] : file.colors) {
        const std::optional<Color> color = Color::Parse(text);
        if (!color) throw FieldError(fmt::format("'{}' is not a colour.", text));
        material->SetColor(name, *color);
    }
    return material;
} catch (const FieldError& error) {
    throw AssetError(fmt::format("The material '{}' is damaged. {}", path, error.what()));
}

std::shared_ptr<Material> Material::Find(std::string_view name) {
    return Assets::Load<Material>(fmt::format("{}{}{}", Assets::kResources, name, kExtension));
}

template <class Parameters, class Value>
void Material::SetParameter(Parameters& parameters, std::string_view name, Value value) {
    auto found = parameters.find(name);
    // A new name starts at the default, which is also what the getters return for a missing one.
    // Setting it to that value therefore adds an entry but counts as no change.
    if (found == parameters.end()) found = parameters.emplace(name, Value()).first;
    // The new value is stored first and then compared with the old one that exchange returns.
    if (std::exchange(found->second, value) == value) return;
    mRevision = Revision::NewContent();
    Revision::TouchPicture();
}

Vec4 Material::GetVector(std::string_view name) const {
    const auto found = mValues.find(name);
    return found != mValues.end() ? found->second : Vec4();
}

void Material::SetVector(std::string_view name, Vec4 value) {
    SetParameter(mValues, name, value);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto found = mTextures.find(name);
    return found != mTextures.end() ? found->second : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetParameter(mTextures, name, std::move(texture));
}

// The material's own revision would miss a texture whose content changes while it stays assigned.
uint64_t Material::ContentRevision() const {
    uint64_t revision = mRevision;
    for (const auto& [name, texture] : mTextures) {
        if (texture) revision = MixHash(revision, texture->ContentRevision());
    }
    return revision;
}

void Material::Prefetch() {
    for (const auto& [name, texture] : mTextures) {
        if (texture) texture->Prefetch();
    }
}

bool Material::IsReady() const {
    // A null texture has nothing to load and counts as ready, as does a material without textures.
    return std::ranges::all_of(mTextures, [](const auto& entry) { return !entry.second || entry.second->IsReady(); });
}

void Material::Wait() {
    for (const auto& [name, texture] : mTextures) {
        if (texture) texture->Wait();
    }
}

}  // namespace Engine
