/*
 * Passes each setting call on to a helper, which does the storing, and keeps copies of records
 * that could not be read in full. OnCreate makes the helper and loads it, so no setting can be
 * used before that.
 */
#include "app/setting/SettingComponent.h"

#include <fmt/ranges.h>

#include "engine/core/Log.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(SettingComponent);

void SettingComponent::GetAllSettingNames(std::vector<std::string>& results) const {
    // Replaces what the vector held, and leaves it empty when the helper gives no names.
    results = GetAllSettingNames().value_or(std::vector<std::string>());
}

bool SettingComponent::HasSetting(std::string_view name) const {
    return mHelper->HasSetting(std::string(name));
}

bool SettingComponent::RemoveSetting(std::string_view name) {
    return mHelper->RemoveSetting(std::string(name));
}

int SettingComponent::GetInt(std::string_view name, int defaultValue) const {
    return mHelper->GetInt(std::string(name), defaultValue);
}

void SettingComponent::SetInt(std::string_view name, int value) {
    mHelper->SetInt(std::string(name), value);
}

float SettingComponent::GetFloat(std::string_view name, float defaultValue) const {
    return mHelper->GetFloat(std::string(name), defaultValue);
}

void SettingComponent::SetFloat(std::string_view name, float value) {
    mHelper->SetFloat(std::string(name), value);
}

std::string SettingComponent::GetString(std::string_view name, std::string_view defaultValue) const {
    return mHelper->GetString(std::string(name), std::string(defaultValue));
}

void SettingComponent::SetString(std::string_view name, std::string_view value) {
    mHelper->SetString(std::string(name), std::string(value));
}

std::optional<std::string> SettingComponent::GetText(std::string_view name) const {
    return mHelper->GetText(std::string(name));
}

// The copy must come before the removal, as it is read from the setting itself. Once the name is
// gone, RestoreObject finds no record and does not fail on it again.
void SettingComponent::SetAside(std::string_view name, std::string_view problem) {
    const std::string aside = KeepCopy(name, kUnreadableSuffix);
    RemoveSetting(name);
    Log::Warning("The stored record '{}' can not be read ({}). It is kept as '{}'.", name, problem, aside);
}

// Must run before RestoreObject stores the mended record, which overwrites the text copied here.
void SettingComponent::KeepMended(std::string_view name, const FieldMends& mends) {
    const std::string aside = KeepCopy(name, kDamagedSuffix);
    Log::Warning("The damaged members of the stored record '{}' are mended ({}). The record as it was is kept as '{}'.",
                 name, fmt::join(mends, "; "), aside);
}

std::string SettingComponent::KeepCopy(std::string_view name, std::string_view suffix) {
    const auto copy = [&](int number) {
        return number == 1 ? fmt::format("{}{}", name, suffix) : fmt::format("{}{}{}", name, suffix, number);
    };
    // Goes from the oldest down, so that each text is moved before its place is overwritten. With
    // three copies, 2 goes to 3 and 1 to 2, and the former 3 is lost. A missing copy is skipped.
    for (int number = kCopiesKept; number > 1; --number) {
        if (const std::optional<std::string> older = GetText(copy(number - 1))) SetString(copy(number), *older);
    }
    // GetText is used because it gives a setting of any type as text.
    SetString(copy(1), GetText(name).value_or(""));
    return copy(1);
}

void SettingComponent::ListFields(Fields& fields) {
    fields("helper", mHelperName);
}

void SettingComponent::OnCreate() {
    Manager::OnCreate();
    // mHelperName must have been filled through ListFields by now, since it chooses the helper.
    mHelper = AddHelper<SettingHelperBase>(Node::Create("Setting Helper", &GetNode()), mHelperName);
    mHelper->Load();
}

void SettingComponent::OnShutdown() {
    // There is no helper to save if OnCreate never made one.
    if (mHelper) Save();
}

}  // namespace App
