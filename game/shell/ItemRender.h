#pragma once

#include <any>
#include <functional>

#include "engine/scene/Node.h"

namespace KF::Main {

/// The base of the small views that wrap one node of a form: a seat, a hand card, a head. Its owner holds it by value
/// or unique_ptr, and calls its hooks; nothing else does.
class ItemRender : public Engine::Object {
public:
    /// Hooks the node's button, or else its toggle.
    explicit ItemRender(Engine::Node& tf);

    Engine::Node& GetNode() const { return *mNode; }

    virtual void SetData(std::any itemData) { data = std::move(itemData); }
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    void OnClickButton();
    void OnClickToggle(bool set);

    std::any data;
    /// Called with `data` when the button is clicked or the toggle switched on.
    std::function<void(const std::any&)> callback;

private:
    Engine::Handle<Engine::Node> mNode;
};

}  // namespace KF::Main
