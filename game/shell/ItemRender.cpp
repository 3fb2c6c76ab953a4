/*
 * Connects a node's button or toggle to one callback, which gets whatever data is stored at the
 * time of the click. A node with neither control is accepted and gets no connection.
 */
#include "game/shell/ItemRender.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace KF::Main {

using namespace Engine;

ItemRender::ItemRender(Node& tf) : mNode(tf) {
    if (auto* button = tf.GetComponent<Button>()) {
        button->Clicked().Connect(this, &ItemRender::OnClickButton);
    } else if (auto* toggle = tf.GetComponent<Toggle>()) {
        toggle->ValueChanged().Connect(this, &ItemRender::OnClickToggle);
    }
}

void ItemRender::OnClickButton() {
    if (callback) callback(data);
}

void ItemRender::OnClickToggle(bool set) {
    if (set) OnClickButton();
}

}  // namespace KF::Main
