#include "app/ui/UIComponent.h"
#include "app/ui/UIForm.h"
#include "engine/scene/Node.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/core/GameEntryBase.h"
#include "framework/ui/KFFormBase.h"

namespace KF::Main {

using namespace Engine;

/// A dialog's ribbon or close button, which stands out of its panel: it is put out of sight while another dialog
/// lies in front, so that the one behind does not peek out over it and only the front one has a close button.
class HiddenUnderDialog : public Component {
private:
    void OnStart() override {
        mForm = GetNode().GetComponentInParent<KFFormBase>();
        mGroup = GetNode().GetOrAddComponent<CanvasGroup>();
    }

    void OnLateFrame() override {
        const bool covered = IsCovered();
        if (covered == mCovered) return;
        mCovered = covered;
        mGroup->SetAlpha(covered ? 0 : 1);
        mGroup->SetInteractable(!covered);
    }

    bool IsCovered() const {
        if (!mForm || !GameEntryBase::UI) return false;
        for (App::UIForm* form : GameEntryBase::UI->GetAllLoadedUIForms()) {
            const auto* logic = dynamic_cast<const KFFormBase*>(&form->Logic());
            const Node* veil = form->GetNode().Find("Veil");
            if (logic && logic != mForm.Get() && logic->Depth() > mForm->Depth() && veil && veil->IsActiveInHierarchy())
                return true;
        }
        return false;
    }

    Handle<KFFormBase> mForm;
    Handle<CanvasGroup> mGroup;
    bool mCovered = false;
};

ENGINE_COMPONENT(HiddenUnderDialog);

}  // namespace KF::Main
