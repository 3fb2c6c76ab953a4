#include "framework/ui/UILocalization.h"

#include "app/localization/LocalizationComponent.h"
#include "engine/fields/Fields.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KFDebug.h"

namespace KF {

ENGINE_COMPONENT(UILocalization);

void UILocalization::SetKey(std::string key) {
    m_Key = std::move(key);
    SetText();
}

Engine::Text* UILocalization::GetText() {
    return m_Text.Get();
}

void UILocalization::SetText() {
    if (m_Key.empty()) return KFDebug::Error("Key is null or empty!");
}

void UILocalization::ListFields(Engine::Fields& fields) {
    fields.TextKey("m_Key", m_Key);
}

void UILocalization::OnCreate() {
    GetText();
    SetEnabled(false);
}

}  // namespace KF
