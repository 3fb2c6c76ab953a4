/*
 * Keeps the numbers and texts by which senders and listeners on the event bus find each other. A
 * number picks the channel and a text tells the events on it apart, so both sides should use these
 * constants and not write the values out. The alias at the end lets code in KF::Main write
 * Notification::GameNextRound for short.
 */
#pragma once

/// The channels of the event bus, each followed by the keys that travel on it.
namespace KF::Main::Constant::Notification {

// The channel numbers all differ, and a new one must differ too, or the listeners of two channels
// would get each other's events.
constexpr int EventId_ProcedureState = 10001;
// Each text here is the same as the name of its constant. Compare keys by their text: == on two
// char arrays compares addresses.
inline constexpr char ProcedureStateLogin[] = "ProcedureStateLogin";
inline constexpr char ProcedureStateMain[] = "ProcedureStateMain";
inline constexpr char ProcedureStateGame[] = "ProcedureStateGame";

constexpr int EventId_Game = 10002;
inline constexpr char GameBid[] = "GameBid";
inline constexpr char Super8GameBid[] = "Super8GameBid";
inline constexpr char GameDiscard[] = "GameDiscard";
inline constexpr char GameShowDiscard[] = "GameShowDiscard";
inline constexpr char GameDiscardCountdown[] = "GameDiscardCountdown";
inline constexpr char GameDealCardsStart[] = "GameDealCardsStart";
inline constexpr char GameDealCardsEnd[] = "GameDealCardsEnd";
inline constexpr char GameChangeScore[] = "GameChangeScore";
// GameBase sends this after a deal that is not the game's last, before the score sheet is shown.
inline constexpr char GameNextRound[] = "GameNextRound";
inline constexpr char GameNewGame[] = "GameNewGame";
// Sent in place of opening the round's score sheet when that is already open.
inline constexpr char GameRefreshResult[] = "GameRefreshResult";
inline constexpr char GameSetAutoDiscard[] = "GameSetAutoDiscard";
inline constexpr char GameBotOffline[] = "GameBotOffline";
inline constexpr char ReOpenTopBanner[] = "ReOpenTopBanner";
inline constexpr char RecoveryCheckNetWork[] = "RecoveryCheckNetWork";

constexpr int EventId_GameTableEntity = 10003;
inline constexpr char GTE_StartDealCards[] = "GTE_StartDealCards";
inline constexpr char GTE_SetCardData[] = "GTE_SetCardData";
inline constexpr char GTE_SetCardClean[] = "GTE_SetCardClean";
inline constexpr char GTE_SetTurnEndPos[] = "GTE_SetTurnEndPos";
inline constexpr char GTE_ClearTabCard[] = "GTE_ClearTabCard";
inline constexpr char GTE_ResetData[] = "GTE_ResetData";
// This key and the next lack the GTE_ prefix but belong to the same channel.
inline constexpr char Open_GameForm[] = "Open_GameForm";
inline constexpr char Esc_Game[] = "Esc_Game";

constexpr int EventId_GamePrepare = 10004;
inline constexpr char GP_ConnectServiceSuccess[] = "GP_ConnectServiceSuccess";
inline constexpr char GP_MatchSuccess[] = "GP_MatchSuccess";

constexpr int EventId_PlayerInfo = 10005;
inline constexpr char Player_RefreshGold[] = "Player_RefreshGold";
inline constexpr char Player_RefreshExp[] = "Player_RefreshExp";
inline constexpr char Player_ChangeName[] = "Player_ChangeName";
inline constexpr char Player_ChangeHead[] = "Player_ChangeHead";

constexpr int EventId_Shop = 10006;
inline constexpr char Shop_Update[] = "Shop_Update";
inline constexpr char Shop_UseItem[] = "Shop_UseItem";

// The numbering jumps from 10006 to 11001 here, so the channels cannot be walked through as one
// unbroken range.
constexpr int EventId_Purchase = 11001;
inline constexpr char Purchase_Refresh[] = "Purchase_Refresh";
inline constexpr char Purchase_ResumptionOfPurchase[] = "Purchase_ResumptionOfPurchase";
inline constexpr char Purchase_SubscribeData[] = "Purchase_SubscribeData";

constexpr int EventId_Guide = 11002;
inline constexpr char Guide_Show[] = "Guide_Show";
inline constexpr char Guide_Check[] = "Guide_Check";
inline constexpr char Guide_Close[] = "Guide_Close";

constexpr int EventId_AB = 11003;
inline constexpr char RefreshAB[] = "RefreshAB";

constexpr int EventId_Mission = 11004;
inline constexpr char Mission_Complete[] = "Mission_Complete";
inline constexpr char Mission_Get[] = "Mission_Get";

constexpr int EventId_Home_Gold = 11005;
inline constexpr char Home_Gold_ShowAssetDepth[] = "Home_Gold_ShowAssetDepth";
inline constexpr char Home_Gold_ResetAssetDepth[] = "Home_Gold_ResetAssetDepth";
inline constexpr char Home_Gold_ForceResetAssetDepth[] = "Home_Gold_ForceResetAssetDepth";

}  // namespace KF::Main::Constant::Notification

namespace KF::Main {
namespace Notification = Constant::Notification;
}
