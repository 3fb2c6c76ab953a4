#pragma once

#include <memory>
#include <span>

#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

namespace KF {

/// Gives mesh renderers one material, each with the main texture it had.
class ShaderHelper : public Engine::Component {
public:
    void ConvertGradientMat(std::span<Engine::Node* const> objects) const;

    void ListFields(Engine::Fields& fields) override;

    std::shared_ptr<Engine::Material> SpriteDefaultMat;
};

}  // namespace KF
