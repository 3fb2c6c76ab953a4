/*
 * Closes itself when its one button is pressed: ListFields binds OkBtn by name, which has to
 * happen before OnInit, since OnInit connects the click without a null test.
 */
#include "engine/fields/Fields.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// Tells the player that there is no network.
class ConnectNetworkForm : public KFForm {
public:
    void ListFields(Engine::Fields& fields) override {
        KFForm::ListFields(fields);
        fields("OkBtn", OkBtn);
    }

protected:
    void OnInit(const std::any& userData) override {
        KFForm::OnInit(userData);
        OkBtn->Clicked().Connect(this, [this] { Close(); });
    }

private:
    Engine::Handle<Engine::Button> OkBtn;
};

ENGINE_COMPONENT(ConnectNetworkForm);

}  // namespace KF::Main
