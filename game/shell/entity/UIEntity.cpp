/*
 * Moves an entity into a form while it shows, and adds the sorting order of the form's canvas to
 * that of its own drawables. OnInit records the drawables' orders, OnShow attaches and lifts them,
 * and Despawn detaches and puts the recorded orders back.
 */
#include "game/shell/entity/UIEntity.h"

#include "app/entity/EntityComponent.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/scene/EntityExtensionBase.h"
#include "game/shell/GameEntry.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(UIEntity);

void UIEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    for (Drawable* drawable : GetNode().GetComponentsInChildren<Drawable>()) {
        mParts.push_back({drawable, drawable->SortingOrder()});
    }
}

void UIEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    UIData = EntityData::From<UIEntityData>(userData);
    // A form that is gone or hidden by now has no place for the entity, which hides again without
    // being attached.
    if (!UIData || !UIData->Parent || !UIData->Parent->GetNode().IsActiveInHierarchy()) {
        EntityExtensionBase::HideEntity(*GameEntry::Entity, *this);
        return;
    }
    Node& form = UIData->Parent->GetNode();
    GetNode().SetParent(&form);
    GetNode().SetLayer(Layer::UI);
    UIData->Parent->AttachEntity.emplace_back(this);
    changeOrder = form.GetComponentInParent<Canvas>()->SortingOrder();
    Lift();
}

void UIEntity::Despawn() {
    GetNode().SetParent(&GetEntity().GroupNode());
    if (UIData && UIData->Parent) std::erase(UIData->Parent->AttachEntity, Handle<UIEntity>(this));
    EntityExtensionBase::HideEntity(*GameEntry::Entity, *this);
    // With 0 added, Lift puts back the recorded orders.
    changeOrder = 0;
    Lift();
}

void UIEntity::OnHide(bool isShutdown, const std::any& userData) {
    Entity::OnHide(isShutdown, userData);
    if (UIData) UIData->Parent = nullptr;
}

void UIEntity::Lift() {
    for (const auto& [drawable, ownOrder] : mParts) {
        // Worked out from the recorded order, so repeated lifts do not add up: an own order of 3
        // under a canvas at 200 gives 203 each time.
        if (drawable) drawable->SetSortingOrder(ownOrder + changeOrder);
    }
}

}  // namespace KF::Main
