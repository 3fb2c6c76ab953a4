#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Routine.h"
#include "framework/core/Task.h"
#include "game/shell/UIFormId.h"

namespace App {
class UIForm;
}

namespace Engine {
class CanvasGroup;
class Slider;
}  // namespace Engine

namespace KF::Main {

class KFForm;
class KFUIFormInfo;

/// Opens, closes and finds forms by their id, through their rows in the form table. Game code goes through UiManager.
namespace UIExtension {

/// A request that waits for the group "Third".
struct UIShowData {
    UIFormId Id{};
    std::string AssetName;
    int Priority = 0;
    std::any UserData;
};

/// Null without the table or the row.
const KFUIFormInfo* GetUIFormInfo(UIFormId uiFormId);

/// No value when the form is unknown, is already open and allows one instance, or belongs to the group "Third" while
/// another form of that group shows.
std::optional<int> OpenUIForm(UIFormId uiFormId, std::any userData = {});
/// Completes only after InitEvent, and never when the opening is refused.
Task<Engine::Handle<App::UIForm>> AwaitOpenUIForm(UIFormId uiFormId, std::any userData = {});
void CloseUIForm(KFForm& form);
/// Closes the form or cancels its load, and warns when there is neither.
void CloseUIForm(UIFormId uiFormId);

// An empty group name stands for every group.
bool HasUIForm(UIFormId uiFormId, std::string_view uiGroupName = {});
bool IsLoadingUIForm(UIFormId uiFormId);
KFForm* GetUIForm(UIFormId uiFormId, std::string_view uiGroupName = {});
std::vector<App::UIForm*> GetUIForms(UIFormId uiFormId);

/// The number of open forms in a group; 0 when there is no such group.
int GetIUICount(std::string_view groupName);
/// The same for "Second" and "Third" together.
int GetIUIGroup();

/// The requests that ShowNextForm serves, oldest first. A refused opening is dropped rather than put here.
std::vector<UIShowData>& FormDictionary();
/// After a form of the group "Third" has closed; `assetName` is its node's name.
void ShowNextForm(std::string_view assetName);

/// Subscribes to the form manager's events, for AwaitOpenUIForm.
void InitEvent();
/// Forgets the waiting requests, the form of "Third" and the awaited opening.
void Init();

// Even changes over time, which the caller starts.
Engine::Routine FadeToAlpha(Engine::Handle<Engine::CanvasGroup> canvasGroup, float alpha, float duration);
Engine::Routine SclaeTo(Engine::Handle<Engine::CanvasGroup> canvasGroup, float value, float duration);
Engine::Routine SmoothValue(Engine::Handle<Engine::Slider> slider, float value, float duration);

}  // namespace UIExtension
}  // namespace KF::Main
