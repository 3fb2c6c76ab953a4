/*
 * Lets tests write cards as short words, which Cards turns into codes for Card and Hand.
 */
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/cardgame/rules/HandCards.h"

namespace Testing {

/// "AS TH 2D" as card codes; T is the ten.
inline std::vector<int> Cards(const std::string& text) {
    std::vector<int> cards;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // The position in each string gives the number: for "TH", T at index 9 gives value 10, and
        // H gives suit 2.
        const auto value = static_cast<int>(std::string_view("A23456789TJQK").find(word[0])) + 1;
        cards.push_back(KF::Main::MakeCard(static_cast<int>(std::string_view("DCHS").find(word[1])), value));
    }
    return cards;
}

inline int Card(const std::string& text) {
    // Throws if the text holds no card.
    return Cards(text).at(0);
}

inline KF::Main::HandCards Hand(const std::string& text) {
    std::vector<int> cards = Cards(text);
    return KF::Main::HandCards(cards);
}

}  // namespace Testing
