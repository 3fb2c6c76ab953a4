#pragma once

#include <memory>

#include "app/core/Manager.h"
#include "engine/layout/Layout.h"

namespace KF::Main {

/// The layouts that the version check and the resource update show before the form table is loaded.
class BuiltinDataComponentGame : public App::Manager {
public:
    const Engine::Layout& UpdateResourceFormTemplate() const { return *m_UpdateResourceFormTemplate; }
    const Engine::Layout& ConfirmFormTemplate() const { return *m_ConfirmFormTemplate; }
    /// A copy of one of them on the screen, above the loading layer.
    static Engine::Node& Show(const Engine::Layout& formTemplate);

    void ListFields(Engine::Fields& fields) override;

private:
    std::shared_ptr<Engine::Layout> m_UpdateResourceFormTemplate;
    std::shared_ptr<Engine::Layout> m_ConfirmFormTemplate;
};

}  // namespace KF::Main
