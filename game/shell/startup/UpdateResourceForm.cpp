/*
 * Shows a download's progress as a slider and a line of text.
 */
#include "game/shell/startup/UpdateResourceForm.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"

namespace KF::Main {

ENGINE_COMPONENT(UpdateResourceForm);

void UpdateResourceForm::SetProgress(float progress, const std::string& description) {
    // Both nodes are switched on with each call, so the layout may start with them hidden until
    // there is progress to show.
    m_DescriptionText->GetNode().SetActive(true);
    m_ProgressSlider->GetNode().SetActive(true);
    m_ProgressSlider->SetValue(progress);
    m_DescriptionText->SetText(description);
}

void UpdateResourceForm::ListFields(Engine::Fields& fields) {
    fields("m_DescriptionText", m_DescriptionText);
    fields("m_ProgressSlider", m_ProgressSlider);
}

}  // namespace KF::Main
