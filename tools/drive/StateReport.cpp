/*
 * Gathers the answer to `state` from the clock, the current procedure, the open forms and the
 * game's services. ReportState puts the parts together under keys that stay the same, and a player
 * or game that cannot be reported yet is null.
 */
#include "tools/drive/StateReport.h"

#include <nlohmann/json.hpp>

#include "app/procedure/ProcedureComponent.h"
#include "engine/time/Time.h"
#include "game/cardgame/GameService.h"
#include "game/services/player/PlayerService.h"
#include "game/shell/GameEntry.h"
#include "tools/drive/Inspector.h"

namespace Drive {
namespace {

using namespace Engine;
using KF::Main::GameService;
using KF::Main::PlayerService;

// HasStarted is asked first so that the report does not reach for the instance too early. The
// record's JSON text is parsed again so that it nests as an object and not as a string.
Json ReportPlayer() {
    return PlayerService::HasStarted() ? ParseJson(ToJson(PlayerService::Instance().Data)) : Json();
}

Json ReportHands(const KF::Main::GameBase& game) {
    Json hands = Json::array();
    // Pads the list to one entry for each bid: no hands and four bids give four empty arrays.
    for (const KF::Main::HandCards& hand : game.GetHandCards()) hands.push_back(hand.GetHandCardsArr());
    while (hands.size() < game.TurnBids().size()) hands.push_back(Json::array());
    return hands;
}

Json ReportScores(const KF::Main::GameBase& game) {
    Json rows = Json::array();
    for (const auto& deal : game.RoundScore()) {
        // A new row is null and becomes an array with its first score, so a deal without scores
        // stays null.
        Json& row = rows.emplace_back();
        for (const float score : deal) row.push_back(WidenFloat(score));
    }
    return rows;
}

Json ReportGame() {
    const KF::Main::GameBase& game = GameService::Instance().CurGame();
    // The turn is kept in two places: the bidding index counts during GS_Bid, the discard index in
    // the other states.
    const bool isBidding = game.GetGameState() == KF::Main::GameState::GS_Bid;
    return {{"mode", static_cast<int>(game.Mode())},
            {"room", GameService::Instance().RoomId},
            {"state", ToString(game.GetGameState())},
            {"round", game.Round()},
            {"turn", game.Turn()},
            {"dealer", game.PlayCardIdx()},
            {"toPlay", isBidding ? game.BidIdx() : game.DiscardIdx()},
            {"hands", ReportHands(game)},
            {"table", game.TabCards()},
            {"bids", game.TurnBids()},
            {"tricks", game.TurnScore()},
            {"scores", ReportScores(game)}};
}

}  // namespace

// 1.23456 becomes 1234.56, then 1235, then 1.235.
double ReportedTime() {
    return std::round(Time::SinceStartup() * 1000) / 1000;
}

Json ReportState() {
    const auto& procedures = KF::GameEntryBase::Procedure;
    // Without a procedure component the name is empty, which also keeps ReportGame from being
    // called below.
    const std::string procedure = procedures ? procedures->CurrentProcedureName() : "";
    Json forms = Json::array();
    for (const Inspector::OpenForm& form : Inspector::OpenForms()) forms.push_back(form.name);
    return {{"time", ReportedTime()},
            {"procedure", procedure},
            {"forms", forms},
            {"player", ReportPlayer()},
            {"game", procedure == "ProcedureGame" ? ReportGame() : Json()}};
}

}  // namespace Drive
