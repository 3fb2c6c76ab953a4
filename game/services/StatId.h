/*
 * Names the numeric ids that StatisticsService::OnEvent looks up as table rows, which supply the
 * event's name and its counting limit. Single moments are constants, while moments that repeat per
 * deal, card, bonus step or tab are functions that add an index to a base and so occupy a run of
 * neighbouring ids. The functions check no range, so an index outside the run can give the id of
 * an unrelated event. The ids also key the counts in the player's stored record: a renumbered
 * event loses its count, and a reused number inherits an old one.
 */
#pragma once

/// The rows of the StatisticsInfo table. Where one moment sends two events, the second is named "...Total".
namespace KF::Main::StatId {

// Start-up
constexpr int kProcedureStart = 1;
constexpr int kProcedureLaunch = 2;
constexpr int kProcedureSplash = 3;
constexpr int kProcedurePreload = 4;
constexpr int kProcedureMain = 5;
// StatisticsService::CheckNewDay sends this once per day number since the first start, with that
// number as "ab_date". After an absence several go out in a row.
constexpr int kDayPlayed = 10;
constexpr int kNewPlayerReachedMain = 1352;
constexpr int kPlayerReachedMain = 1353;

// Home
constexpr int kHomeCreated = 101;
constexpr int kHomeLocalClick = 102;
constexpr int kHomeOnlineClick = 201;
constexpr int kHomePlayClick = 604;
constexpr int kHomeBonusClick = 401;
constexpr int kHomeRouletteClick = 501;
constexpr int kHomeSettingClick = 601;
constexpr int kHomeSettingTotal = 1014;
constexpr int kHomeShopClick = 800;
constexpr int kHomeMissionClick = 1330;
constexpr int kHomeHeadClick = 1332;
constexpr int kHomeDiceClick = 1393;
constexpr int kHomeChallengeClick = 1375;
constexpr int kHomeChallengeOffline = 1376;
// Comes from the one-second watch that StatisticsService::CheckNet starts. The watch cancels
// itself after this event, so it reports one recovery at most.
constexpr int kNetworkRecovered = 1377;
constexpr int kHomeFiveDealsChosen = 608;
constexpr int kHomeThreeDealsChosen = 609;

// Profile and rating
constexpr int kNameOpen = 205;
constexpr int kNameChanged = 607;
constexpr int kNameChangedTotal = 1358;
constexpr int kHeadChanged = 1328;
constexpr int kRateOpen = 1337;
constexpr int kRateOpenTotal = 1357;
constexpr int kRateGiven = 1334;
constexpr int kRateStoreReview = 1335;
constexpr int kRateThanksClose = 1336;

// Settings
constexpr int kSettingOpen = 602;
constexpr int kSettingClose = 603;
constexpr int kMusicOn = 1323;
constexpr int kMusicOff = 1324;
constexpr int kSoundOn = 1325;
constexpr int kSoundOff = 1326;
constexpr int kGameSettingClick = 301;
constexpr int kGameSettingOpen = 302;
constexpr int kGameSettingClose = 305;
constexpr int kRestartClick = 303;
constexpr int kRestartConfirm = 304;
constexpr int kQuitClick = 306;
constexpr int kQuitConfirm = 307;
constexpr int kQuitCancel = 1327;
constexpr int kChallengeQuitConfirm = 1383;
constexpr int kChallengeRestart = 1384;
constexpr int kChallengeQuitCancel = 1385;

// Rooms and matching
constexpr int kRoomCreated = 202;
constexpr int kRoomClose = 203;
constexpr int kRoomEnter = 204;
constexpr int kRoomChoice = 223;
constexpr int kConnectStart = 206;
constexpr int kConnectStartTotal = 1015;
constexpr int kConnectProgress = 1017;
constexpr int kConnectSuccess = 208;
constexpr int kConnectFailure = 605;
constexpr int kConnectResultTotal = 1016;
constexpr int kConnectResult = 224;
constexpr int kMatchStart = 207;
constexpr int kPrepareStartClick = 209;
constexpr int kPrepareCountdown = 210;
constexpr int kPrepareChoice = 222;
constexpr int kEntryPaid = 1329;

// At the table
constexpr int kLocalTableOpen = 103;
constexpr int kLocalTableOpenTotal = 1351;
// StatisticsService::CanJumpRecordBuy adds the counts of this event and kOnlineGameStart and wants
// more than six. A count stops at the maximum of its table row, and a maximum below 1 counts
// nothing, so lowering those two maxima can shut off the offer.
constexpr int kLocalGameStart = 1001;
constexpr int kOnlineGameStart = 1002;
constexpr int kDealStart = 1347;
constexpr int kHandDealt = 1354;
constexpr int kBidOpen = 1355;
constexpr int kBidRaise = 1312;
constexpr int kBidLower = 1313;
// The last id before the run of CardPlayed, which starts at 115.
constexpr int kLocalBidConfirm = 114;
constexpr int kBidSuggestionKept = 1201;
constexpr int kBidSuggestionChanged = 1202;
constexpr int kPlayerBid = 1348;
constexpr int kAutoPlayClick = 1362;
constexpr int kAutoPlayShown = 1363;
constexpr int kAutoPlayOn = 1364;
constexpr int kAutoPlayOff = 1365;
constexpr int kScoreSheetClick = 1333;

// Results
constexpr int kSuggestedBidMade = 1349;
constexpr int kOwnBidMade = 1350;
constexpr int kDealAdReady = 1367;
constexpr int kDealAdWatched = 1369;
constexpr int kFinalResultOpen = 1314;
constexpr int kFinalResultOpenTotal = 1356;
constexpr int kLocalFinalResult = 1341;
constexpr int kOnlineFinalResult = 1338;
constexpr int kChallengeFinalResult = 1344;
constexpr int kChallengeFinalResultTotal = 1386;
// The id LocalDealEnd would give for deal 5 (108 + 5), so the end of the game closes the run of
// deal ends.
constexpr int kLocalGameEnd = 113;
// Closes the online run in the same way: OnlineDealEnd would give 215 + 5 for deal 5.
constexpr int kOnlineGameEnd = 220;
constexpr int kChallengeLost = 903;
constexpr int kChallengeWon = 904;
constexpr int kLocalReward = 128;
constexpr int kExpRewardShown = 1359;
constexpr int kLevelUp = 129;
constexpr int kLevelUpTotal = 1360;
constexpr int kNewGameClick = 1311;
constexpr int kNewGameClickTotal = 1361;
constexpr int kLocalNewGame = 1342;
constexpr int kOnlineNewGame = 1339;
constexpr int kChallengeNewGame = 1388;
constexpr int kLocalBackHome = 130;
constexpr int kLocalBackHomeTotal = 1343;
constexpr int kOnlineBackHome = 221;
constexpr int kOnlineBackHomeTotal = 1340;
constexpr int kChallengeBackHome = 1346;
constexpr int kChallengeBackHomeTotal = 1387;

// Daily challenge
constexpr int kChallengeOpen = 900;
constexpr int kChallengeStartClick = 901;
constexpr int kChallengeAdClick = 902;
constexpr int kChallengeAdWatched = 1366;
constexpr int kChallengeStart = 1378;
constexpr int kChallengeFiveDeals = 1381;
constexpr int kChallengeThreeDeals = 1382;
constexpr int kChallengeHelpOpen = 1379;
constexpr int kChallengeClose = 1380;

// Daily bonus and free coins
constexpr int kBonusCreated = 402;
constexpr int kBonusOpen = 1003;
constexpr int kBonusClaim = 403;
constexpr int kBonusPaid = 404;
constexpr int kBonusClose = 405;

// Missions
constexpr int kMissionOpen = 410;
constexpr int kDailyMissionComplete = 411;
constexpr int kPermanentMissionComplete = 412;
constexpr int kDailyMissionClaim = 413;
constexpr int kPermanentMissionClaim = 414;
constexpr int kDailyTabClaim = 1316;
constexpr int kPermanentTabClaim = 1318;

// Roulette
constexpr int kRouletteCreated = 502;
constexpr int kRouletteOpen = 1010;
constexpr int kRouletteSpin = 503;
constexpr int kRouletteSpinTotal = 1012;
constexpr int kRoulettePrize = 504;
constexpr int kRoulettePrizeTotal = 1013;
constexpr int kRouletteAdClick = 505;
constexpr int kRouletteAdClickTotal = 1011;
constexpr int kRouletteAdWatched = 1009;
constexpr int kRouletteClose = 506;

// Dice and fortune
constexpr int kDiceRulesClick = 1394;
constexpr int kDiceRulesClose = 1395;
constexpr int kDiceGuideStep = 1396;
constexpr int kDiceClose = 1397;
constexpr int kDiceShortOfGold = 1398;
constexpr int kDiceRoll = 1399;
constexpr int kFortuneClaim = 1402;

// Shop and offers
constexpr int kShopOpen = 801;
// The base of ShopTab. This id and the three after it must stay consecutive and in tab order, or
// taps are reported for the wrong tab.
constexpr int kShopSubscriptionTab = 1319;
constexpr int kShopCoinsTab = 1320;
constexpr int kShopCardsTab = 1321;
constexpr int kShopBackgroundTab = 1322;
constexpr int kRecordTryOffered = 1101;
constexpr int kRecordTryClose = 1102;
constexpr int kRecordTryAdClick = 1103;
constexpr int kRecordTryAdWatched = 1104;
constexpr int kRecordBuyOpen = 1105;
constexpr int kRecordBuyClick = 1106;
constexpr int kRecordBuyAdClick = 1108;
constexpr int kRecordBuyAdWatched = 1109;
constexpr int kSkinTryOpen = 1371;
constexpr int kSkinTryClose = 1372;
constexpr int kSkinTryAdClick = 1373;
constexpr int kSkinTryAdWatched = 1374;
constexpr int kNoAdsOfferOpen = 1400;
constexpr int kNoAdsGranted = 1401;

// Ads
constexpr int kInterstitialImpression = 700;
constexpr int kInterstitialEnd = 701;
// Sent through StatisticsService::ShowReward, with the same day check before it.
constexpr int kVideoImpression = 702;
constexpr int kVideoRewarded = 703;
constexpr int kVideoRequest = 1301;
constexpr int kVideoLoaded = 1302;
constexpr int kVideoShown = 1303;
constexpr int kVideoLoadFailed = 1304;
constexpr int kVideoFailed = 1305;
constexpr int kInterstitialRequest = 1306;
constexpr int kInterstitialLoaded = 1307;
constexpr int kInterstitialShown = 1308;
constexpr int kInterstitialLoadFailed = 1309;
constexpr int kInterstitialFailed = 1310;

/// The bid screen opens in deal 1 to 5.
constexpr int LocalBidOpen(int deal) {
    // Deals 1 to 5 give 104 to 108; LocalDealEnd goes on from 109.
    return 103 + deal;
}

constexpr int OnlineBidOpen(int deal) {
    // Deals 1 to 5 give 211 to 215. The base itself is kPrepareCountdown, so a deal counted from 0
    // would report the countdown.
    return 210 + deal;
}

/// The score sheet after deal 1 to 4.
constexpr int LocalDealEnd(int deal) {
    // Deals 1 to 4 give 109 to 112.
    return 108 + deal;
}

constexpr int OnlineDealEnd(int deal) {
    // Deals 1 to 4 give 216 to 219, directly after the bids.
    return 215 + deal;
}

/// The player has played a card and holds 12 to 0.
constexpr int CardPlayed(int cardsLeft) {
    // Subtracting makes the ids rise in the order of play: the first card leaves 12 and gives 115,
    // the last leaves 0 and gives 127. Pass the count after the card has left the hand; 13 would
    // give 114, which is kLocalBidConfirm.
    return 127 - cardsLeft;
}

/// Step 0 to 4 of the day's free gold.
constexpr int BonusStepClaim(int step) {
    // Steps 0 to 4 give 1004 to 1008. A step counted from 1 would end on 1009, which is
    // kRouletteAdWatched.
    return 1004 + step;
}

constexpr int BonusStepPaid(int step) {
    // Steps 0 to 4 give 1018 to 1022, so a step's payment id is its claim id plus 14.
    return 1018 + step;
}

/// Tab 0 to 3 of the four-tab shop.
constexpr int ShopTab(int index) {
    // Tab 0 gives 1319 and tab 3 gives 1322, which is kShopBackgroundTab.
    return kShopSubscriptionTab + index;
}

}  // namespace KF::Main::StatId
