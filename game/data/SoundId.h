/*
 * Names the sound table's row ids for use in code, so a constant and its row must change together.
 */
#pragma once

/// The rows of the SoundInfo table.
namespace KF::Main::SoundId {

constexpr int kClick = 1;
constexpr int kCardDeal = 2;
constexpr int kCardPlay = 3;
constexpr int kTrickWon = 4;
constexpr int kBidOpen = 5;
constexpr int kResultOpen = 6;
constexpr int kSpadeLead = 7;
constexpr int kHomeMusic = 8;
constexpr int kTableMusic = 9;
constexpr int kCardUnfold = 10;
constexpr int kTrickLost = 11;
constexpr int kCollect = 12;
constexpr int kLevelUp = 13;
constexpr int kWheelTick = 14;
// The numbering goes from 14 to 16; no constant here stands for 15.
constexpr int kCoin = 16;
constexpr int kReward = 17;
constexpr int kDiceWin = 18;
constexpr int kDiceThrow = 19;

}  // namespace KF::Main::SoundId
