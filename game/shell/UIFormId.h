/*
 * Declares the numeric ids by which forms are opened and looked up, and the conversions between an
 * id and its name. The numbers are keys into a data table, so renumbering one means changing its
 * row as well.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KF::Main {

/// The rows of the UIFormInfo table.
enum class UIFormId {
    ConfirmForm = 10000,
    MsgDialog = 10001,
    ConnectingForm = 10002,
    ConnectNetworkForm = 10003,
    LoginForm = 10100,
    HomeForm = 10200,
    RewardForm = 10201,
    UpgradeForm = 10202,
    GameForm = 10300,
    GameBidForm = 10301,
    GameRoundResultForm = 10302,
    GameRoundFinalResultForm = 10303,
    GameCardRecord = 10304,
    RecordBuyForm = 10305,
    RemoveAdBuyForm = 10306,
    RecordTryFreeForm = 10307,
    SkinTryFreeForm = 10308,
    NoADsTryFreeForm = 10309,
    FortuneForm = 10310,
    FortuneEffectForm = 10311,
    SettingForm = 10400,
    // 10401 is not in use, so the ids can not be walked by counting up.
    GameSettingForm = 10402,
    OnlinePrepareForm = 10500,
    RoomForm = 10501,
    NameForm = 10601,
    HeadForm = 10602,
    RateForm = 10700,
    BonusForm = 10800,
    RouletteForm = 10801,
    ShopForm = 10901,
    ShopConfirmForm = 10902,
    BigShopForm = 10903,
    ShopPreviewForm = 10904,
    IAPConfirmForm = 10905,
    GuideForm = 11000,
    DailyChallengeForm = 11100,
    DailyChallengeHelpForm = 11101,
    MissionForm = 11200,
    AssetEffectForm = 11201,
    CheckOfflineForm = 11202,
    Zedi7Form = 12000,
    Zedi7HelpForm = 12001,
};

/// The enumerator's name, or the number when it has none.
std::string NameOf(UIFormId id);
// Case-sensitive. There is no value for an unknown name, nor for the digits that NameOf gives an
// id without one.
std::optional<UIFormId> FormIdOf(std::string_view name);

}  // namespace KF::Main
