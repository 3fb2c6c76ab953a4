#include "framework/ui/UILocalization.h"

#include "app/localization/LocalizationComponent.h"
#include "engine/fields/Fields.h"
#include "engine/text/Text.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFDebug.h"

namespace KF {

ENGINE_COMPONENT(UILocalization);

void UILocalization::SetKey(std::string key) {
    m_Key = std::move(key);
    SetText();
}

Engine::Text* UILocalization::GetText() {
    if (!m_Text) m_Text = GetNode().GetComponent<Engine::Text>();
    return m_Text.Get();
}

void UILocalization::SetText() {
    if (m_Key.empty()) return KFDebug::Error("Key is null or empty!");
    if (Engine::Text* text = GetText()) text->SetText(GameEntryBase::Localization->GetString(m_Key));
}

void UILocalization::ListFields(Engine::Fields& fields) {
    fields.TextKey("m_Key", m_Key);
}

void UILocalization::OnCreate() {
    GetText();
    SetEnabled(false);
}

}  // namespace KF
