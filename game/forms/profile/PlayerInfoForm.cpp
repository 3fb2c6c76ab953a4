#include "engine/fields/Fields.h"
#include "engine/text/Text.h"
#include "engine/ui/graphics/Image.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

/// The nodes of a strip with the player's gold. It has no form id, so nothing opens it.
class PlayerInfoForm : public KFForm {
public:
    void ListFields(Engine::Fields& fields) override {
        KFForm::ListFields(fields);
        fields("CoinNode", CoinNode);
        fields("CoinIcon", CoinIcon);
        fields("CoinLabel", CoinLabel);
        fields("Pos1", Pos1);
        fields("Pos2", Pos2);
    }

private:
    Engine::Handle<Engine::Node> CoinNode;
    Engine::Handle<Engine::Image> CoinIcon;
    Engine::Handle<Engine::Text> CoinLabel;
    Engine::Handle<Engine::Node> Pos1;
    Engine::Handle<Engine::Node> Pos2;
};

ENGINE_COMPONENT(PlayerInfoForm);

}  // namespace KF::Main
