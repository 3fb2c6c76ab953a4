/*
 * Describes, as lists of steps, the ways through the game that bring its forms to the screen so
 * that each can be left alone there. Every walk begins at the home screen, and each step counts on
 * the state the ones before it have left, so the order within a walk matters. Small helpers build
 * the common sequences, and FormWalks gives out the finished walks by name. The lists may be built
 * where no game is running, so the game's services are touched only inside the functions that
 * steps carry.
 */
#include "tools/bench/window/FormWalks.h"

#include "framework/core/KFNotification.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/services/StatId.h"
#include "game/services/StatisticsService.h"
#include "game/services/missions/MissionService.h"
#include "game/services/player/PlayerService.h"
#include "tools/drive/CommandError.h"
#include "tools/drive/Inspector.h"
#include "tools/drive/StandIn.h"

namespace Bench {
namespace {

using namespace KF::Main;
using Steps = std::vector<Step>;

/// A free try starts its ad by itself after these, and the shell's ad then covers it.
constexpr double kTryCountdownSeconds = 5;

// Puts the parts one after another, so a walk can mix steps written in braces with the lists that
// the helpers return. An empty part adds nothing.
Steps Join(std::initializer_list<Steps> parts) {
    Steps steps;
    for (const Steps& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

/// Waits for the form, and leaves it alone.
Steps See(const std::string& name) {
    // The name may carry a suffix for the state the form is in. The wait uses the form alone, and
    // LeaveAlone gets the full name: "GameBidForm-record" waits for GameBidForm.
    return {Expect{FormOf(name)}, LeaveAlone{name}};
}

// Opens a form, leaves it alone and closes it again, which puts the walk back where it was. The
// close button is given relative to the form: "ShopPreviewForm-back" with "CloseBtn" taps
// ShopPreviewForm/CloseBtn.
Steps Visit(const std::string& button, const std::string& name, const std::string& closeButton) {
    return Join({{Tap{button}}, See(name), {Tap{FormOf(name) + "/" + closeButton}}});
}

// A reference to the player's live data, so setters called on it change the running game. Call it
// only from within a Change.
UserData& Record() {
    return PlayerService::Instance().Data;
}

/// One who has played: the challenge and the dice are offered, and the guide has nothing left to show.
Steps AsRegular() {
    // The events are recorded first and the game then started again, so that it comes up with them
    // already in its statistics.
    return {Change{[] {
                StatisticsService& statistics = StatisticsService::Instance();
                statistics.OnEvent(StatId::kLocalGameStart);
                statistics.OnEvent(StatId::kHomeBonusClick);
                statistics.OnEvent(StatId::kHomeRouletteClick);
            }},
            Restart{}};
}

// Turns the error that Find throws for a path it can not find into false, so that a condition can
// ask about a form that has yet to appear. Other exceptions pass through.
bool IsShown(std::string_view path) {
    try {
        Drive::Inspector::Find(path);
        return true;
    } catch (const Drive::CommandError&) {
        return false;
    }
}

/// Two cards on the table, and the player's turn.
Steps PlayToMidTrick() {
    // Both conditions are needed: cards already on the table do not mean that it is the player's
    // turn, and at the player's turn the table may still be empty.
    return {PlayTo{[] {
                return !Drive::StandIn::PlayableCards().empty() &&
                       GameService::Instance().CurGame().TabCards().size() >= 2;
            }},
            Pause{0.5}};
}

FormWalk Home() {
    // The new player's home screen must come first, before anything is recorded. Then only the
    // started local game is recorded, not the clicks that AsRegular adds, so the guide still has
    // something to show after the restart. AsRegular follows once the guide and the bonus have
    // been seen.
    return {.steps = Join({
                {LeaveAlone{"HomeForm-new"}, Tap{"HomeForm/Toggle3"}},
                Visit("HomeForm/BtnSetting", "SettingForm", "BtnClose"),
                Visit("HomeForm/UIHead", "HeadForm", "BtnClose"),
                Visit("HomeForm/Name", "NameForm", "CloseButton"),
                {Change{[] { StatisticsService::Instance().OnEvent(StatId::kLocalGameStart); }}, Restart{}},
                See("GuideForm"),
                {Tap{"GuideForm/MaskUp"}},
                See("BonusForm"),
                {Tap{"BonusForm/GetButton"}},
                See("RewardForm"),
                {Tap{"RewardForm/CloseButton"}, Expect{"AssetEffectForm"}, LeaveAlone{"AssetEffectForm", true}},
                {Pause{3}, Tap{"BonusForm/GetButton"}, SkipAd{}, Expect{"MsgDialog"}, LeaveAlone{"MsgDialog", true}},
                AsRegular(),
                {LeaveAlone{"HomeForm"}},
                // Nothing leads to the login screen.
                {Change{[] {
                    // Put last, so that no later step has to find its way back from the login
                    // screen.
                    KF::KFNotification::Push(nullptr, Notification::EventId_ProcedureState,
                                             Notification::ProcedureStateLogin);
                }}},
                See("LoginForm"),
            })};
}

FormWalk Shop() {
    // The numbers in a path such as BigShopForm/1 stand for entries of the tab that is open, so
    // the tap on a tab has to come before the entries meant on it. The same form is left alone
    // once for each tab, under a name of its own.
    return {.steps = Join({
                {Tap{"HomeForm/BtnShop"}},
                See("BigShopForm-tables"),
                Visit("BigShopForm/1/ViewButton", "ShopPreviewForm", "CloseBtn"),
                {Tap{"BigShopForm/TabButton2"}, LeaveAlone{"BigShopForm-backs"}},
                Visit("BigShopForm/3/ViewButton", "ShopPreviewForm-back", "CloseBtn"),
                Visit("BigShopForm/1/BuyButton", "RewardForm-skin", "CloseButton"),
                {Tap{"BigShopForm/TabButton3"}, LeaveAlone{"BigShopForm-features"}},
                Visit("BigShopForm/2/BuyButton", "IAPConfirmForm", "CloseBtn"),
                {Tap{"BigShopForm/CloseButton"}},
                // Nor does anything lead to the tabbed shop.
                {Change{[] { Record().SetGold(50000); }}, Open{"ShopForm"}, LeaveAlone{"ShopForm"}},
                {Tap{"ShopForm/Tab2"}, LeaveAlone{"ShopForm-2"}},
                {Tap{"ShopForm/Tab3"}, LeaveAlone{"ShopForm-3"}},
                {Tap{"ShopForm/Tab4"}, LeaveAlone{"ShopForm-4"}},
                Visit("ShopForm/1/BtnGoldBuy", "ShopConfirmForm", "BtnCloseConfim"),
                {Tap{"ShopForm/BtnClose"}},
            })};
}

FormWalk Extras() {
    // Closing a reward brings up AssetEffectForm, as the home walk expects, so three seconds pass
    // before the form beneath is left alone.
    return {.steps = Join({
                AsRegular(),
                {Tap{"HomeForm/BtnRoulette"}},
                See("RouletteForm"),
                {Tap{"RouletteForm/SpinButton"}, Expect{"RewardForm"}, Pause{0.6}, Tap{"RewardForm/CloseButton"}},
                {Pause{3}, LeaveAlone{"RouletteForm-spent"}, Tap{"RouletteForm/CloseButton"}},
                {Change{[] {
                    // Set before the missions are opened, so that the first of them has a reward
                    // to collect: the next step taps its Get button.
                    MissionService::Instance().SetProgress(MissionRecordType::kGameEnd, 12);
                    MissionService::Instance().SetProgress(MissionRecordType::kMinutePlayed, 25);
                }}},
                {Tap{"HomeForm/BtnMission"}, Tap{"MissionForm/0/Get"}, Pause{0.5}, Tap{"RewardForm/CloseButton"}},
                {Pause{3}, LeaveAlone{"MissionForm"}},
                {Tap{"MissionForm/Permanent/TagButton"}, LeaveAlone{"MissionForm-career"}, Tap{"MissionForm/BtnClose"}},
                {Tap{"HomeForm/Zedi7Btn"}},
                See("Zedi7Form-guide"),
                {Tap{"Zedi7Form/GuideMaskUpBtn"}, Tap{"Zedi7Form/GuideMaskUpBtn"}, Pause{2.5}},
                {LeaveAlone{"Zedi7Form-won"}},
                {Tap{"Zedi7Form/Zedi7ItemNode2/Btn"}, Tap{"Zedi7Form/AButton"}},
                {LeaveAlone{"Zedi7Form"}},
                Visit("Zedi7Form/RuleBtn", "Zedi7HelpForm", "CloseBtn"),
                {Tap{"Zedi7Form/CloseBtn"}},
            })};
}

FormWalk LocalGame() {
    // One local game from the first bid to the rating. What is obtained on the way stays for the
    // rest of it: the second bid is left alone as GameBidForm-record because the card record has
    // been won by then.
    return {
        .steps = Join({
            {Tap{"HomeForm/Toggle3"}, Tap{"HomeForm/BtnLocal"}},
            See("GameBidForm"),
            {Tap{"GameBidForm/BtnAdd"}, Tap{"GameBidForm/BtnConfirm"}},
            PlayToMidTrick(),
            {LeaveAlone{"GameForm"}, Tap{"GameForm/BtnSetting"}},
            See("GameSettingForm"),
            Visit("GameSettingForm/BtnHome", "ConfirmForm", "BtnNo"),
            {Tap{"GameSettingForm/BtnClose"}, Tap{"GameForm/Button_Fortune"}},
            See("FortuneForm"),
            {Tap{"FortuneForm/Item_1/Button_Get"}, Expect{"FortuneEffectForm"}, LeaveAlone{"FortuneEffectForm", true}},
            {Tap{"GameForm/BtnRecord"}},
            See("RecordBuyForm"),
            // The shell's ad runs its time, and the record is the reward.
            {Tap{"RecordBuyForm/Ad"}},
            See("GameCardRecord"),
            // The scores go on to the next deal by themselves.
            {PlayUntil{"GameRoundResultForm"}, LeaveAlone{"GameRoundResultForm", true}},
            See("GameBidForm-record"),
            // A lead that nobody can catch, as only a win is followed by the question of a rating.
            {Change{[] {
                // RoundScore gives a const reference, so the cast is what lets this step write to
                // the live sheet. It has to happen before the game is played out, as the result is
                // drawn from these scores.
                const_cast<ScoreSheet&>(GameService::Instance().RoundScore())[0][0] = 60;
                // Leaves the player just short of the next level, so that the end of this game
                // brings up the UpgradeForm expected below.
                Record().SetExp(99);
            }}},
            {PlayUntil{"RewardForm"}, Pause{0.6}, LeaveAlone{"RewardForm-game"}, Tap{"RewardForm/CloseButton"}},
            See("UpgradeForm"),
            {Tap{"UpgradeForm/CloseButton"}, Pause{1.5}},
            See("GameRoundFinalResultForm"),
            {Tap{"GameRoundFinalResultForm/HomeButton"}},
            See("RateForm"),
            {Tap{"RateForm/Star3"}, Pause{1}, LeaveAlone{"RateForm-thanks"}, Tap{"RateForm/ThanksNode/BtnClose"}},
        })};
}

FormWalk OnlineGame() {
    // After the tap on BtnMatch the player does nothing more. The later states come by themselves,
    // so the steps must wait for them in the order in which the game reaches them.
    return {.steps = Join({
                {Tap{"HomeForm/BtnOnline"}},
                See("RoomForm"),
                {Tap{"RoomForm/Enter"}},
                See("OnlinePrepareForm"),
                // The search ends by itself.
                {Tap{"OnlinePrepareForm/BtnMatch"}, Expect{"ConnectingForm"}, LeaveAlone{"ConnectingForm", true}},
                // A full table starts by itself.
                {Hear{"GP_MatchSuccess"}, LeaveAlone{"OnlinePrepareForm-full", true}},
                // The bid is made for a player who waits too long.
                {Expect{"GameBidForm"}, LeaveAlone{"GameBidForm-online", true}},
                {Hear{"GameSetAutoDiscard"}, LeaveAlone{"GameForm-auto"}},
            })};
}

FormWalk Challenge() {
    // The restart breaks off the challenge while it is being played. The form opened after it then
    // shows the attempt as spent, which is left alone under its own name.
    return {.steps = Join({
                AsRegular(),
                {Tap{"HomeForm/BtnChallenge"}},
                See("DailyChallengeForm"),
                {Tap{"DailyChallengeForm/StartBtn"}},
                See("DailyChallengeHelpForm"),
                {Tap{"DailyChallengeHelpForm/CloseBtn"}, Hear{"Super8GameBid"}, Pause{0.4},
                 LeaveAlone{"GameForm-challenge"}},
                {Restart{}, Tap{"HomeForm/BtnChallenge"}},
                See("DailyChallengeForm-spent"),
                {Tap{"DailyChallengeForm/CloseBtn"}},
            })};
}

FormWalk Offers() {
    // This walk and Offline are the ones that bring a configuration; it has to be there from the
    // launch, since the banners and free tries depend on it. SkinTryFreeForm comes up when the
    // shop is closed and RecordTryFreeForm when a local game is started. The Gone step keeps the
    // walk from opening the next form while the skin offer is still up.
    return {.config = R"({"shell": {"ads": "all", "remoteConfig": {"ABtest_CloseAD": "1"}}})",
            .steps = Join({
                AsRegular(),
                {LeaveAlone{"HomeForm-banner"}, Tap{"HomeForm/BtnShop"}},
                See("BigShopForm-banner"),
                // A free try counts down to its ad, and closes after it.
                {Tap{"BigShopForm/CloseButton"}, Expect{"SkinTryFreeForm"},
                 LeaveAlone{"SkinTryFreeForm", true, kTryCountdownSeconds}, Gone{"SkinTryFreeForm"}},
                // No screen opens this one.
                {Open{"RemoveAdBuyForm"}, LeaveAlone{"RemoveAdBuyForm"}, Tap{"RemoveAdBuyForm/BtnClose"}},
                {Tap{"HomeForm/BtnLocal"}, Expect{"RecordTryFreeForm"},
                 LeaveAlone{"RecordTryFreeForm", true, kTryCountdownSeconds}},
                PlayToMidTrick(),
                {LeaveAlone{"GameForm-banner"}},
                {PlayUntil{"NoADsTryFreeForm"}, LeaveAlone{"NoADsTryFreeForm"}, Tap{"NoADsTryFreeForm/RemoveBtn"}},
            })};
}

FormWalk Offline() {
    // Without a network the challenge button leads to ConnectNetworkForm instead of the challenge.
    // The remote setting is a string, "true", and goes with the AutoBtn that the walk later waits
    // for.
    return {.config = R"({"network": "none", "shell": {"remoteConfig": {"auto_btn_show_bool": "true"}}})",
            .steps = Join({
                AsRegular(),
                Visit("HomeForm/BtnChallenge", "ConnectNetworkForm", "OkBtn"),
                {Tap{"HomeForm/BtnLocal"}},
                {PlayTo{[] { return IsShown("GameForm/AutoBtn") && !Drive::StandIn::PlayableCards().empty(); }},
                 Pause{0.4}},
                Visit("GameForm/AutoBtn", "CheckOfflineForm", "OkBtn"),
            })};
}

/// The longest name, the highest level, a fortune in gold, and other skins.
FormWalk Veteran() {
    // The data is changed first and the game restarted, so that every form is built from it. The
    // skins are then bought in the shop like any player's, which is why each purchase has a reward
    // to close before the next tap.
    return {
        .steps = Join({
            AsRegular(),
            {Change{[] {
                 Record().SetName("Wilhelmina W");
                 Record().SetLevel(50);
                 // Ten digits, to fill the places that show gold, and still below 2147483647, the
                 // largest 32-bit signed number.
                 Record().SetGold(1'999'999'999);
                 Record().SetIconId(4);
             }},
             Restart{}, Tap{"HomeForm/BtnShop"}},
            {Tap{"BigShopForm/TabButton2"}, Tap{"BigShopForm/5/BuyButton"}, Pause{0.5}, Tap{"RewardForm/CloseButton"}},
            {Tap{"BigShopForm/TabButton1"}, Tap{"BigShopForm/3/BuyButton"}, Pause{0.5}, Tap{"RewardForm/CloseButton"}},
            {LeaveAlone{"BigShopForm-veteran"}, Tap{"BigShopForm/CloseButton"}},
            See("HomeForm-veteran"),
            Visit("HomeForm/BtnOnline", "RoomForm-veteran", "CloseButton"),
            {Tap{"HomeForm/BtnLocal"}},
            PlayToMidTrick(),
            {LeaveAlone{"GameForm-veteran"}},
            {PlayUntil{"RewardForm"}, Pause{0.6}, Tap{"RewardForm/CloseButton"}, Pause{3}},
            See("GameRoundFinalResultForm-veteran"),
        })};
}

}  // namespace

// Cuts the name at its first dash: "GameBidForm-record" gives "GameBidForm". Without a dash find
// returns npos, and substr then gives the whole name.
std::string FormOf(const std::string& name) {
    return name.substr(0, name.find('-'));
}

// Built once, on the first call, and kept until the program ends, so the reference stays valid.
// The keys are passed to metered-game as arguments, each in a process of its own. The figures of
// all walks end up in one set of counters by name, where a repeated name would replace the earlier
// figure, so a name given to LeaveAlone should not be used twice, not even in different walks.
const std::map<std::string, FormWalk>& FormWalks() {
    static const std::map<std::string, FormWalk> walks{
        {"home", Home()},       {"shop", Shop()},         {"extras", Extras()},
        {"local", LocalGame()}, {"online", OnlineGame()}, {"challenge", Challenge()},
        {"offers", Offers()},   {"offline", Offline()},   {"veteran", Veteran()},
    };
    return walks;
}

}  // namespace Bench
