#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace App {
class UIComponent;
class UIForm;
}  // namespace App

namespace KF {

class KFFormBase;
class KFUIFormInfoBase;

/// Opens and finds forms by their table row. An empty group name stands for all groups.
class UIExtensionBase {
public:
    static bool HasUIForm(const App::UIComponent& ui, const KFUIFormInfoBase& info, std::string_view uiGroupName = {});
    static bool IsLoadingUIForm(const App::UIComponent& ui, const KFUIFormInfoBase& info);
    /// Null unless it is open.
    static KFFormBase* GetUIForm(const App::UIComponent& ui, const KFUIFormInfoBase& info,
                                 std::string_view uiGroupName = {});
    static std::vector<App::UIForm*> GetUIForms(const App::UIComponent& ui, const KFUIFormInfoBase& info);
    /// The serial id; no value when the row allows one instance only and that is loading or open.
    static std::optional<int> OpenUIForm(App::UIComponent& ui, const KFUIFormInfoBase& info, std::any userData = {});

    static std::string AssetOf(const KFUIFormInfoBase& info);

private:
    static App::UIForm* Find(const App::UIComponent& ui, const KFUIFormInfoBase& info, std::string_view uiGroupName);
};

}  // namespace KF
