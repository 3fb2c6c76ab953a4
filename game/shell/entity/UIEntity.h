#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "framework/core/scene/Entity.h"
#include "framework/core/scene/EntityData.h"
#include "game/shell/entity/AttachEntityUI.h"

namespace KF::Main {

class UIEntityData : public EntityData {
public:
    UIEntityData(AttachEntityUI& parent, int typeId) : EntityData(typeId), Parent(parent) {}

    Engine::Handle<AttachEntityUI> Parent;
};

/// An entity that puts itself inside a form, and lifts its canvases and renderers of every kind into that form's
/// sorting band: one left at its own order would be drawn under the form.
class UIEntity : public Entity {
public:
    /// Leaves the form and hides.
    virtual void Despawn();

    /// The sorting order of the form's canvas, by which the entity's canvases and renderers are lifted while it is
    /// attached; 0 while it is not.
    int changeOrder = 0;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    struct Part {
        Engine::Handle<Engine::Drawable> drawable;
        /// As the layout has it. The form's own moves shift the drawable too, so it can not be worked back to.
        int ownOrder = 0;
    };

    void Lift();

    std::shared_ptr<UIEntityData> UIData;
    std::vector<Part> mParts;
};

}  // namespace KF::Main
