/*
 * Puts a copy of a layout on the screen under the shared canvas scaler, and gives it a canvas with
 * a sorting order of its own. The two templates come from the scene's fields, and their getters
 * dereference them, so both must be set.
 */
#include "game/shell/startup/BuiltinDataComponentGame.h"

#include "engine/fields/Fields.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "framework/core/GameEntryBase.h"

namespace KF::Main {

ENGINE_COMPONENT(BuiltinDataComponentGame);

Engine::Node& BuiltinDataComponentGame::Show(const Engine::Layout& formTemplate) {
    // Among canvases of one order, the one that was made last is on top.
    constexpr int kAboveLoadingLayer = 20100;
    Engine::Node& form = formTemplate.Instantiate(&GameEntryBase::CanvasScaler->GetNode());
    auto& canvas = form.GetOrAddComponent<Engine::Canvas>();
    // The order set next counts for this canvas itself, not the one it is nested in.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(kAboveLoadingLayer);
    return form;
}

void BuiltinDataComponentGame::ListFields(Engine::Fields& fields) {
    fields("m_UpdateResourceFormTemplate", m_UpdateResourceFormTemplate);
    fields("m_ConfirmFormTemplate", m_ConfirmFormTemplate);
}

}  // namespace KF::Main
