/*
 * Shows one stored boolean as a sliding switch and flips it on a tap. The stored value is the only
 * state: a tap writes it, then redraws from it, and only the music and sound keys go on to mute or
 * unmute their group.
 */
#include "game/forms/settings/SwitchNode.h"

#include "app/setting/SettingComponent.h"
#include "engine/ui/controls/Button.h"
#include "game/data/SettingKey.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/shell/GameEntry.h"
#include "game/shell/SoundExtension.h"
#include "game/shell/UiManager.h"

namespace KF::Main {

using namespace Engine;

SwitchNode::SwitchNode(Node& node, std::string_view key)
    : ItemRender(node),
      mTextOn(node.At<Text>("TextOn")),
      mTextOff(node.At<Text>("TextOff")),
      mTfSwith(node.At("ImgSwitch")),
      mBgImage1(node.At<Image>("Image")),
      mBgImage2(node.At<Image>("Image2")),
      mSwitchKey(key),
      mTfSwithX(std::abs(mTfSwith->GetTransform().LocalPosition().x)) {
    // The last initializer above reads the knob through mTfSwith, which works because that member
    // is declared before mTfSwithX.
    node.Require<Button>().Clicked().Connect(this, &SwitchNode::OnBtnClick);
}

void SwitchNode::RefreshSwitch() {
    const bool isOff = GameEntry::Setting->GetBool(mSwitchKey);
    mTextOn->GetNode().SetActive(!isOff);
    mBgImage2->GetNode().SetActive(!isOff);
    mTextOff->GetNode().SetActive(isOff);
    mBgImage1->GetNode().SetActive(isOff);
    Transform& knob = mTfSwith->GetTransform();
    // The distance is kept without its sign, so the widget may be laid out in either position. A
    // knob placed at -30 or 30 stores 30, and then stands at -30 for off and 30 for on.
    knob.SetLocalPosition({isOff ? -mTfSwithX : mTfSwithX, knob.LocalPosition().y, 0});
}

void SwitchNode::OnBtnClick() {
    SoundExtension::PlaySound(SoundId::kClick);
    // The new value, the opposite of the stored one. It is written before RefreshSwitch, which
    // reads the store again.
    const bool isOff = !GameEntry::Setting->GetBool(mSwitchKey);
    GameEntry::Setting->SetBool(mSwitchKey, isOff);
    RefreshSwitch();
    if (mSwitchKey == SettingKey::kMusicMuted) MuteMusic(isOff);
    if (mSwitchKey == SettingKey::kSoundMuted) MuteSound(isOff);
}

// Unmuting also starts a track, chosen by the open screen: home is asked first, then the table.
// With neither open the group is unmuted and nothing is played.
void SwitchNode::MuteMusic(bool mute) {
    SoundExtension::Mute(SoundExtension::MusicGroupName, mute);
    StatisticsService::Instance().OnEvent(mute ? StatId::kMusicOff : StatId::kMusicOn);
    if (mute) return;
    if (UiManager::Instance().HasForm(UIFormId::HomeForm)) {
        SoundExtension::PlaySound(SoundId::kHomeMusic);
    } else if (UiManager::Instance().HasForm(UIFormId::GameForm)) {
        SoundExtension::PlaySound(SoundId::kTableMusic);
    }
}

void SwitchNode::MuteSound(bool mute) {
    SoundExtension::Mute(SoundExtension::SoundGroupName, mute);
    StatisticsService::Instance().OnEvent(mute ? StatId::kSoundOff : StatId::kSoundOn);
}

}  // namespace KF::Main
