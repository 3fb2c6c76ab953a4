#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/KFInstance.h"
#include "game/cardgame/rules/Card.h"

namespace KF::Main {

class HandCards;
class KFCardInfo;

/// The weight columns of the card table. A to D are ever kinder to the human; G to L belong to the daily challenge.
enum class WeightList { A, B, C, D, E, F, G, H, I, J, K, L };

constexpr int kWeightListCount = 12;

/// The rules of a trick, which need no instance, and the shuffle that leans towards the human.
class CardLogicService : public KFInstance<CardLogicService> {
public:
    /// A card with its weight in each list.
    struct WeightedCard {
        int card = 0;
        std::array<float, kWeightListCount> weights{};
    };

    static constexpr int GetCardType(int card) { return card >> 4; }
    static constexpr int GetCardValue(int card) { return card & 15; }
    /// The suit, then the value.
    static constexpr std::pair<int, int> GetCardZoom(int card) { return {GetCardType(card), GetCardValue(card)}; }

    /// True when `cardA` beats `cardB`. Two cards that are not spades are compared by rank alone, whatever their suits.
    static bool Compare(int cardA, int cardB);
    /// Sorts in place, strongest first.
    static std::span<int> SortEasy(std::span<int> cards);
    /// The highest card of the suit, or 0.
    static int FindBigCard(std::span<const int> cards, int suit);
    /// The card that wins a trick of at least one card, given in the order of play.
    static int FindWinner(std::span<const int> trick);
    /// The cards that the hand is held to. Empty when it may play any.
    static std::vector<int> FindDiscard(std::span<const int> trick, const HandCards& hand);
    /// FindDiscard, or the whole hand where that leaves the choice free.
    static std::vector<int> LegalCards(std::span<const int> trick, const HandCards& hand);

    /// The sprite of the card's face.
    static std::string GetCardImgUrl(int card);
    static std::string PrintfCardType(int suit);
    static std::string PrintfCardValue(int value);
    static std::string PrintfCard(int card);
    static std::string PrintfCardsArr(std::span<const int> cards);

    static void Mix(std::span<int> items);

    void InitData() override;
    /// Both replace what InitData read from the card table.
    void ReadCardInfo(std::span<const KFCardInfo* const> rows);
    void SetCardInfo(std::vector<WeightedCard> cards);

    /// The deck of the current game's next deal. Choosing its weights uses up what the player's history had earned.
    Deck Shuffle();
    /// A deck in which the human's cards are drawn by the weights of that list.
    Deck Shuffle(WeightList list);

private:
    void WeightDisturbance(Deck& deck);
    void WeightDisturbance_Super8(Deck& deck);
    void DrawRows(WeightList list);
    void FavourHuman(Deck& deck, WeightList list);

    std::vector<WeightedCard> mCardInfo;
    std::vector<float> mHistoryWeightList;
    std::vector<int> mTempList;
};

}  // namespace KF::Main
