#pragma once

/// The rows of the AdInfo table. The three banners are AdService's own constants.
namespace KF::Main::AdId {

// Interstitials
constexpr int kHomeAfterGame = 103;
constexpr int kRestartGame = 104;
constexpr int kQuitGame = 105;
constexpr int kBidTurn = 106;
constexpr int kDealEndOfThree = 109;
constexpr int kDealEndOfFive = 110;
constexpr int kNewGameOfThree = 111;
constexpr int kNewGameOfFive = 112;

// Rewarded
constexpr int kFreeGold = 301;
constexpr int kRouletteSpin = 302;
constexpr int kShopUnlock = 303;
constexpr int kRemoveAdsOffer = 304;
constexpr int kRecordOffer = 305;
constexpr int kChallengeRetry = 306;
constexpr int kRecordTry = 601;
constexpr int kSkinTry = 602;
constexpr int kNoAdsOpen = 604;
constexpr int kNoAdsAddTime = 605;
constexpr int kFortune = 606;

}  // namespace KF::Main::AdId
