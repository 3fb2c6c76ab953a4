/*
 * Builds a mixed deck and then swaps weighted cards into the human's places. The mode, the round
 * and the reason kept in GetGoodCard pick one weight list. DrawRows draws table rows by it into
 * mTempList, and FavourHuman moves those cards. The card table must be loaded beforehand, or the
 * deck stays as plainly mixed.
 */
#include <algorithm>

#include "app/table/DataTableComponent.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/math/KFMath.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/rules/CardLogicService.h"
#include "game/data/rows/KFCardInfo.h"
#include "game/services/LocalABGroupManager.h"
#include "game/services/player/PlayerService.h"

namespace KF::Main {
namespace {

Deck MixedDeck() {
    Deck deck{};
    // Index 14 gives suit 1 and value 2, the card 18.
    for (int i = 0; i < kDeckSize; ++i) deck[i] = MakeCard(i / kHandSize, i % kHandSize + 1);
    CardLogicService::Mix(deck);
    return deck;
}

WeightList ListOrKinder(WeightList usual, WeightList kinder) {
    // Draws from 1 to 100, so the usual list has 51 chances in 100 and the kinder one 49.
    return KFMath::RandomRange(1, 101) >= 50 ? usual : kinder;
}

/// A player who has had a reason to give up starts the game with better cards. Each reason counts once.
WeightList FirstDealList(GameService& game) {
    // The checks stand in order of priority and the first match returns, so a second reason is
    // left unspent for a later game. Each branch records its reason, which LaterDealList reads.
    PlayerService& player = PlayerService::Instance();
    if (player.Data.NewGamePlayer()) {
        game.GetGoodCard = GetGoodCard::NewGamePlayer;
        player.Data.SetNewGamePlayer(false);
        player.Save();
        return WeightList::D;
    }
    if (game.RecordFailCount() > 1) {
        game.GetGoodCard = GetGoodCard::RecordFail;
        game.ResetRecordFailCount();
        return ListOrKinder(WeightList::C, WeightList::D);
    }
    // Reads the flag and clears it in one step, so it helps once.
    if (std::exchange(LocalABGroupManager::Instance().IsLastDayGetGoodCard, false)) {
        game.GetGoodCard = GetGoodCard::NextDayGamePlayer;
        return ListOrKinder(WeightList::C, WeightList::D);
    }
    if (game.ContinuousTryGameCount > 1) {
        game.GetGoodCard = GetGoodCard::ContinuousTry;
        game.SetContinuousTryGame(0);
        return WeightList::C;
    }
    if (game.QuitGameCount > 0) {
        game.GetGoodCard = GetGoodCard::Quit;
        game.SetQuitGameCount(0);
        return WeightList::C;
    }
    game.GetGoodCard = GetGoodCard::Default;
    return WeightList::A;
}

/// The help goes on for as long as the player misses their bids.
WeightList LaterDealList(GameService& game) {
    // A bid that is made ends the special help: the reason falls back to Default, and a later miss
    // then gets list B.
    if (game.GetMyLastRoundScore() >= 0) {
        game.GetGoodCard = GetGoodCard::Default;
        return WeightList::A;
    }
    switch (game.GetGoodCard) {
        case GetGoodCard::NewGamePlayer:
        case GetGoodCard::RecordFail: return WeightList::C;
        case GetGoodCard::NextDayGamePlayer:
        case GetGoodCard::ContinuousTry:
        case GetGoodCard::Quit: return ListOrKinder(WeightList::B, WeightList::C);
        default: return WeightList::B;
    }
}

}  // namespace

void CardLogicService::InitData() {
    if (GameEntryBase::DataTable) ReadCardInfo(GameEntryBase::DataTable->GetAllDataRows<KFCardInfo>());
}

void CardLogicService::ReadCardInfo(std::span<const KFCardInfo* const> rows) {
    mCardInfo.clear();
    for (const KFCardInfo* row : rows) {
        // The columns must follow the order of WeightList, whose values index them in DrawRows.
        mCardInfo.push_back(
            {row->Card(),
             {row->WeightA(), row->WeightB(), row->WeightC(), row->WeightD(), row->WeightE(), row->WeightF(),
              row->WeightG(), row->WeightH(), row->WeightI(), row->WeightJ(), row->WeightK(), row->WeightL()}});
    }
}

void CardLogicService::SetCardInfo(std::vector<WeightedCard> cards) {
    mCardInfo = std::move(cards);
}

void CardLogicService::Mix(std::span<int> items) {
    // Each round settles the last open place with a card drawn from those still open, and then
    // leaves it alone.
    for (int count = static_cast<int>(items.size()); count > 1; --count) {
        std::swap(items[KFMath::RandomRange(count)], items[count - 1]);
    }
}

Deck CardLogicService::Shuffle() {
    Deck deck = MixedDeck();
    if (GameService::Instance().Mode() == GameMode::GM_Challenge) {
        WeightDisturbance_Super8(deck);
    } else {
        WeightDisturbance(deck);
    }
    return deck;
}

Deck CardLogicService::Shuffle(WeightList list) {
    Deck deck = MixedDeck();
    FavourHuman(deck, list);
    return deck;
}

void CardLogicService::WeightDisturbance(Deck& deck) {
    GameService& game = GameService::Instance();
    // None marks a game whose first deal has not been weighted. Both functions leave another value
    // behind, so the first-deal rules apply once until it is set back to None.
    FavourHuman(deck, game.GetGoodCard == GetGoodCard::None ? FirstDealList(game) : LaterDealList(game));
}

void CardLogicService::WeightDisturbance_Super8(Deck& deck) {
    constexpr int kFirst = static_cast<int>(WeightList::G);
    const bool firstDeal = GameService::Instance().Round() == 1;
    // The first deal uses G. Later ones draw from 6 to 11, which is G to L, as the upper bound is
    // left out.
    FavourHuman(deck, static_cast<WeightList>(firstDeal ? kFirst : KFMath::RandomRange(kFirst, kWeightListCount)));
}

void CardLogicService::DrawRows(WeightList list) {
    mHistoryWeightList.clear();
    for (const WeightedCard& row : mCardInfo) mHistoryWeightList.push_back(row.weights[static_cast<size_t>(list)]);

    mTempList.clear();
    for (int draw = 0; draw < kHandSize; ++draw) {
        const int row = KFMath::WeightRandom(mHistoryWeightList);
        // A negative index means that no row could be drawn, so fewer than 13 cards may be
        // favoured.
        if (row < 0) continue;
        mTempList.push_back(row);
        // Takes the row out of the later draws, since one card cannot fill two places.
        mHistoryWeightList[row] = 0;
    }
    std::ranges::sort(mTempList);
}

void CardLogicService::FavourHuman(Deck& deck, WeightList list) {
    if (mCardInfo.empty()) return;
    DrawRows(list);
    for (size_t i = 0; i < mTempList.size(); ++i) {
        // A row that names no card moves nothing, so the deck stays whole.
        const auto drawn = std::ranges::find(deck, mCardInfo[mTempList[i]].card);
        // The favoured places are 0, 4, 8 and so on up to 48, one in each round of the table. The
        // card that stood there goes to where the favoured one was.
        if (drawn != deck.end()) std::swap(*drawn, deck[i * kSeatCount]);
    }
}

}  // namespace KF::Main
