/*
 * Turns form ids into names and back by scanning one table of pairs. Both directions read the same
 * rows and take the first match, so an id and its name convert back and forth as long as neither
 * appears twice. An id outside the table still gets a text, its number, but that number is not
 * accepted back as a name.
 */
#include "game/shell/UIFormId.h"

namespace KF::Main {
namespace {

// Nothing derives these texts from the enum, so a new enumerator needs a row here. One left out
// still compiles: NameOf then gives its digits, and FormIdOf does not find its name.
constexpr std::pair<UIFormId, std::string_view> kFormNames[] = {
    {UIFormId::ConfirmForm, "ConfirmForm"},
    {UIFormId::MsgDialog, "MsgDialog"},
    {UIFormId::ConnectingForm, "ConnectingForm"},
    {UIFormId::ConnectNetworkForm, "ConnectNetworkForm"},
    {UIFormId::LoginForm, "LoginForm"},
    {UIFormId::HomeForm, "HomeForm"},
    {UIFormId::RewardForm, "RewardForm"},
    {UIFormId::UpgradeForm, "UpgradeForm"},
    {UIFormId::GameForm, "GameForm"},
    {UIFormId::GameBidForm, "GameBidForm"},
    {UIFormId::GameRoundResultForm, "GameRoundResultForm"},
    {UIFormId::GameRoundFinalResultForm, "GameRoundFinalResultForm"},
    {UIFormId::GameCardRecord, "GameCardRecord"},
    {UIFormId::RecordBuyForm, "RecordBuyForm"},
    {UIFormId::RemoveAdBuyForm, "RemoveAdBuyForm"},
    {UIFormId::RecordTryFreeForm, "RecordTryFreeForm"},
    {UIFormId::SkinTryFreeForm, "SkinTryFreeForm"},
    {UIFormId::NoADsTryFreeForm, "NoADsTryFreeForm"},
    {UIFormId::FortuneForm, "FortuneForm"},
    {UIFormId::FortuneEffectForm, "FortuneEffectForm"},
    {UIFormId::SettingForm, "SettingForm"},
    {UIFormId::GameSettingForm, "GameSettingForm"},
    {UIFormId::OnlinePrepareForm, "OnlinePrepareForm"},
    {UIFormId::RoomForm, "RoomForm"},
    {UIFormId::NameForm, "NameForm"},
    {UIFormId::HeadForm, "HeadForm"},
    {UIFormId::RateForm, "RateForm"},
    {UIFormId::BonusForm, "BonusForm"},
    {UIFormId::RouletteForm, "RouletteForm"},
    {UIFormId::ShopForm, "ShopForm"},
    {UIFormId::ShopConfirmForm, "ShopConfirmForm"},
    {UIFormId::BigShopForm, "BigShopForm"},
    {UIFormId::ShopPreviewForm, "ShopPreviewForm"},
    {UIFormId::IAPConfirmForm, "IAPConfirmForm"},
    {UIFormId::GuideForm, "GuideForm"},
    {UIFormId::DailyChallengeForm, "DailyChallengeForm"},
    {UIFormId::DailyChallengeHelpForm, "DailyChallengeHelpForm"},
    {UIFormId::MissionForm, "MissionForm"},
    {UIFormId::AssetEffectForm, "AssetEffectForm"},
    {UIFormId::CheckOfflineForm, "CheckOfflineForm"},
    {UIFormId::Zedi7Form, "Zedi7Form"},
    {UIFormId::Zedi7HelpForm, "Zedi7HelpForm"},
};

}  // namespace

// HomeForm gives "HomeForm"; an id cast from 10401, which has no row, gives "10401".
std::string NameOf(UIFormId id) {
    for (const auto& [form, name] : kFormNames) {
        if (form == id) return std::string(name);
    }
    return std::to_string(static_cast<int>(id));
}

// Whole names are compared with their case, so "homeform" and "10200" both give no value.
std::optional<UIFormId> FormIdOf(std::string_view name) {
    for (const auto& [form, formName] : kFormNames) {
        if (formName == name) return form;
    }
    return std::nullopt;
}

}  // namespace KF::Main
