#pragma once

#include "engine/animation/clips/ClipPlayer.h"
#include "engine/text/Text.h"
#include "game/shell/KFForm.h"

namespace KF::Main {

struct FortuneEffectFormData {
    /// Of the slot, from 0.
    int Index = 0;
    int Value = 0;
};

/// Celebrates a claim: the charm appears, a light carries its luck to the table's fortune button, and the value rises
/// from there in a bubble. It is opened with a FortuneEffectFormData, and closes itself.
class FortuneEffectForm : public KFForm {
public:
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnOpen(const std::any& userData) override;

private:
    void SendLight();
    void RaiseBubble();
    void Finish();

    Engine::Handle<Engine::Node> Image_FortuneBg;
    /// The charm's show, and the burst at the button.
    Engine::Handle<Engine::ClipPlayer> Skeleton;
    Engine::Handle<Engine::ClipPlayer> Skeleton2;
    /// One for each slot.
    std::vector<std::shared_ptr<Engine::ClipSet>> SkeletonDataArray;
    /// Where the light starts, where it lands, and where the bubble comes to rest.
    Engine::Handle<Engine::Node> Trans_1;
    Engine::Handle<Engine::Node> Trans_2;
    Engine::Handle<Engine::Node> Trans_3;
    Engine::Handle<Engine::Node> Effect;
    Engine::Handle<Engine::Node> Image_Bubble;
    Engine::Handle<Engine::Text> Text_Value;
};

}  // namespace KF::Main
