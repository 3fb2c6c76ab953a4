#pragma once

#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/io/Asset.h"
#include "engine/scene/Revision.h"

namespace Engine {

class Shader;
class Texture;

/// A shader and the values of its parameters. Its file is JSON, in which every member may be left out:
///
///     {"shader": "Shaders/Gray", "floats": {"_Power": 0.5}, "colors": {"_Tint": "#FFCC00"},
///      "vectors": {"_Area": [0, 0, 1, 1]}, "textures": {"_MainTex": "Texture/Loading"}}
///
/// Things drawn with different materials never share a draw call.
class Material : public Asset {
public:
    static constexpr std::string_view kExtension = ".mat";
    /// Used by whatever brings no texture of its own.
    static constexpr std::string_view kMainTexture = "_MainTex";

    /// Without a shader it draws as the default does: the texture times the vertex colour.
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});

    static std::shared_ptr<Material> Read(const std::string& path);
    /// By its path under the resources folder, without the extension.
    static std::shared_ptr<Material> Find(std::string_view name);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Shader>& GetShader() const { return mShader; }

    // A parameter that was never set reads as zero or null.
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, const Color& color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    /// By their names; a null one stands for white.
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Textures() const { return mTextures; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

    /// Changes whenever what it draws does, its textures' content included.
    uint64_t ContentRevision() const;

    void Prefetch() override;
    bool IsReady() const override;
    void Wait() override;

private:
    template <class Parameters, class Value>
    void SetParameter(Parameters& parameters, std::string_view name, Value value);

    std::shared_ptr<Shader> mShader;
    std::map<std::string, Vec4, std::less<>> mValues;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> mTextures;
    uint64_t mRevision = Revision::NewContent();
};

}  // namespace Engine
