/*
 * Ranks cards, finds the winner of a trick and works out what a hand may play, then turns cards
 * into text and sprite names. Compare is the base of it all: the sort, the search for the highest
 * card and the duty to beat the trick rest on it. LegalCards wraps FindDiscard, whose empty answer
 * means a free choice. The value 0 can stand for no card because values start at 1.
 */
#include "game/cardgame/rules/CardLogicService.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "game/cardgame/rules/HandCards.h"

namespace KF::Main {
namespace {

bool IsSpade(int card) {
    return CardLogicService::GetCardType(card) == CardType::Spades;
}

/// The cards of one suit that beat every card of that suit in the trick.
std::vector<int> CardsThatHead(std::span<const int> trick, int suit, const HandCards& hand) {
    // With no card of the suit in the trick this is 0, and the whole suit qualifies.
    const int big = CardLogicService::FindBigCard(trick, suit);
    std::vector<int> heading;
    std::ranges::copy_if(hand.TypeCards()[suit], std::back_inserter(heading),
                         [big](int card) { return big == 0 || CardLogicService::Compare(card, big); });
    return heading;
}

std::string TextAt(std::span<const char* const> texts, int index, const char* otherwise) {
    return index >= 0 && index < std::ssize(texts) ? texts[index] : otherwise;
}

}  // namespace

// The two of spades, 50, beats the ace of hearts, 33. Equal ranks of two side suits beat each
// other in neither direction, and that includes two aces, hence the early test of `cardB`.
bool CardLogicService::Compare(int cardA, int cardB) {
    if (IsSpade(cardA) != IsSpade(cardB)) return IsSpade(cardA);
    if (GetCardValue(cardB) == kAceValue) return false;
    return GetCardValue(cardA) == kAceValue || GetCardValue(cardA) > GetCardValue(cardB);
}

// Equal ranks of different suits change places at every comparison, and the computer players pick cards by position,
// so no library sort can stand in for this one.
std::span<int> CardLogicService::SortEasy(std::span<int> cards) {
    // The passes are counted rather than run until nothing moves, because equal ranks swap
    // whenever they meet and such a loop would not end. The five of diamonds and the five of
    // clubs, {5, 21}, come out as {21, 5}.
    for (size_t unsorted = cards.size(); unsorted > 1; --unsorted) {
        for (size_t i = 0; i + 1 < unsorted; ++i) {
            if (!Compare(cards[i], cards[i + 1])) std::swap(cards[i], cards[i + 1]);
        }
    }
    return cards;
}

int CardLogicService::FindBigCard(std::span<const int> cards, int suit) {
    int big = 0;
    for (const int card : cards) {
        if (GetCardType(card) == suit && (big == 0 || Compare(card, big))) big = card;
    }
    return big;
}

int CardLogicService::FindWinner(std::span<const int> trick) {
    const int trump = FindBigCard(trick, CardType::Spades);
    // Without a spade the suit of the first card decides, so a higher card of another side suit
    // cannot win.
    return trump != 0 ? trump : FindBigCard(trick, GetCardType(trick.front()));
}

std::vector<int> CardLogicService::FindDiscard(std::span<const int> trick, const HandCards& hand) {
    if (trick.empty()) return {};
    const int led = GetCardType(trick.front());
    const std::vector<int>& following = hand.TypeCards()[led];
    // A hand without the led suit must overtrump if it can. Against the five of spades, a hand
    // whose one spade is the three gets an empty list and may throw anything.
    if (following.empty()) return CardsThatHead(trick, CardType::Spades, hand);

    // Once a side suit has been trumped, following cannot win, so any card of the suit will do.
    // Otherwise the hand must beat the best card if it can: against a jack, a hand of 5, queen and
    // ace is held to the queen and ace.
    const bool trumped = led != CardType::Spades && std::ranges::any_of(trick, IsSpade);
    if (trumped) return following;
    const std::vector<int> heading = CardsThatHead(trick, led, hand);
    return heading.empty() ? following : heading;
}

std::vector<int> CardLogicService::LegalCards(std::span<const int> trick, const HandCards& hand) {
    std::vector<int> legal = FindDiscard(trick, hand);
    if (legal.empty()) return hand.GetHandCardsArr();
    return legal;
}

std::string CardLogicService::GetCardImgUrl(int card) {
    // In the order of CardType, which serves as the index. A suit outside the list adds no letter.
    constexpr std::array kLetters = {"D", "C", "H", "S"};
    return "Game_Card/" + PrintfCardValue(GetCardValue(card)) + TextAt(kLetters, GetCardType(card), "");
}

std::string CardLogicService::PrintfCardType(int suit) {
    constexpr std::array kSymbols = {"♦", "♣", "♥", "♠", "★"};
    return TextAt(kSymbols, suit, "");
}

std::string CardLogicService::PrintfCardValue(int value) {
    // Indexed by value. GetCardValue stays within 0 to 15, so the "#" appears just for other
    // numbers passed in directly.
    constexpr std::array kValues = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "-", "+"};
    return TextAt(kValues, value, "#");
}

std::string CardLogicService::PrintfCard(int card) {
    return '[' + PrintfCardType(GetCardType(card)) + PrintfCardValue(GetCardValue(card)) + ']';
}

std::string CardLogicService::PrintfCardsArr(std::span<const int> cards) {
    std::string text;
    for (const int card : cards) text += PrintfCard(card);
    return text;
}

}  // namespace KF::Main
