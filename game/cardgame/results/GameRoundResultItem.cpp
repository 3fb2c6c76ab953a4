/*
 * Fills one row of cells, choosing between score and dash by how far the game has come.
 */
#include "game/cardgame/results/GameRoundResultItem.h"

#include "framework/core/text/KFString.h"
#include "game/cardgame/GameService.h"

namespace KF::Main {

using namespace Engine;

namespace {

constexpr Color kMissedBidColor{1, 0, 0, 1};

// In round 3, deals 1 and 2 are scored, and deal 3 joins them at GS_RoundEnd. At GS_End all of
// them count.
bool IsDealScored(int round) {
    const GameService& game = GameService::Instance();
    if (game.GetGameState() == GameState::GS_End) return true;
    return game.GetGameState() == GameState::GS_RoundEnd ? round <= game.Round() : round < game.Round();
}

}  // namespace

GameRoundResultItem::GameRoundResultItem(Node& tf) : ItemRender(tf), NodeText(tf.At("NodeText")) {
    for (size_t i = 0; i < mTexts.size(); ++i) mTexts[i] = NodeText->At<Text>(fmt::format("Text_{}", i + 1));
    // Taken from the first seat's cell before SetData can turn it red.
    mInitColor = mTexts[1]->GetColor();
    mInitColor.a = 1;
}

void GameRoundResultItem::SetData(int round, const PerSeat<float>& scores) {
    const bool isScored = IsDealScored(round);
    mTexts[0]->SetText(std::to_string(round));
    for (int seat = 0; seat < kSeatCount; ++seat) {
        Text& cell = *mTexts[1 + seat];
        cell.SetText(isScored ? KFString::Format("{0}", scores[seat]) : "-");
        // Set on both paths, because a row is filled again at a refresh and could keep an old red.
        cell.SetColor(isScored && scores[seat] < 0 ? kMissedBidColor : mInitColor);
    }
}

void GameRoundResultItem::SetVisible(bool visible) {
    NodeText->SetActive(visible);
    GetNode().SetActive(visible);
}

}  // namespace KF::Main
