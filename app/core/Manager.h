#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace App {

/// A component of which the scene holds one, found through Managers. An override of OnCreate or OnDestroy calls this
/// class's. Managers look each other up when they need to, so their order in the scene does not matter.
class Manager : public Engine::Component {
public:
    /// Managers shut down by stage, so that what a procedure or form does on its way out still works.
    enum class Stage { Flow, Views, Services, Events };

    /// Runs OnShutdown, once.
    void Shutdown();
    virtual Stage ShutdownStage() const { return Stage::Services; }

protected:
    void OnCreate() override;
    void OnDestroy() override { Shutdown(); }
    virtual void OnShutdown() {}

    /// Adds the component class of that name to `node`. Throws an AppError when there is none or it is no Helper.
    template <class Helper>
    static Helper& AddHelper(Engine::Node& node, std::string_view className) {
        auto* helper = dynamic_cast<Helper*>(&AddByName(node, className));
        if (!helper) FailWithHelper(className);
        return *helper;
    }

private:
    static Engine::Component& AddByName(Engine::Node& node, std::string_view className);
    [[noreturn]] static void FailWithHelper(std::string_view className);

    bool mIsShutDown = false;
};

}  // namespace App
