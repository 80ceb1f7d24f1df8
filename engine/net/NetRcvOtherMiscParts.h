// The miscellaneous family's parts: the handlers of its sub ids, one file a
// concern (NetRcvOtherMiscPlay.cpp instances, challenges and notices,
// NetRcvOtherMiscEffects.cpp effects on players, NetRcvOtherMiscQuiz.cpp
// the picture quiz, martial-art deletion, exchanges and flags,
// NetRcvOtherMiscBanner.cpp the guild-war banner and the links,
// NetRcvOtherMiscCards.cpp the information card, the pet-look ranking and
// the massacre board, NetRcvOtherMiscAccount.cpp the account services), and
// the ways they show texts.
#pragma once

#include "Core.h"

#include "net/NetRcvFamily.h"

namespace ZkOtherMiscRcv
{
// Instances, challenges and notices (NetRcvOtherMiscPlay.cpp).
bool InstanceAsk(FZkGameMgr& Mgr, FPacketReader& In);      // 4
bool InstanceFailed(FZkGameMgr& Mgr, FPacketReader& In);   // 5
bool RebirthPoint(FZkGameMgr& Mgr, FPacketReader& In);     // 6
bool PlayerBusy(FZkGameMgr& Mgr, FPacketReader& In);       // 7
bool ChallengeTime(FZkGameMgr& Mgr, FPacketReader& In);    // 8, 9
bool ChallengeMinutes(FZkGameMgr& Mgr, FPacketReader& In); // 37
bool FunctionClosed(FZkGameMgr& Mgr, FPacketReader& In);   // 51
bool NoSuchPlayer(FZkGameMgr& Mgr, FPacketReader& In);     // 60
bool LuckyDraw(FZkGameMgr& Mgr, FPacketReader& In);        // 62
bool ResetResult(FZkGameMgr& Mgr, FPacketReader& In);      // 63
bool ActivityEnding(FZkGameMgr& Mgr, FPacketReader& In);   // 64
bool ActivityValue(FZkGameMgr& Mgr, FPacketReader& In);    // 76

// Effects on players (NetRcvOtherMiscEffects.cpp).
bool PlayerEffect(FZkGameMgr& Mgr, FPacketReader& In);      // 10
bool EveryPlayerEffect(FZkGameMgr& Mgr, FPacketReader& In); // 61

// The quiz, deletion, exchanges and flags (NetRcvOtherMiscQuiz.cpp).
bool KarmaExchange(FZkGameMgr& Mgr, FPacketReader& In);    // 17
bool DeletionLockCode(FZkGameMgr& Mgr, FPacketReader& In); // 18
bool DeletionResult(FZkGameMgr& Mgr, FPacketReader& In);   // 19
bool EventFlags(FZkGameMgr& Mgr, FPacketReader& In);       // 20
bool EscapeCount(FZkGameMgr& Mgr, FPacketReader& In);      // 22
bool QuizAnnounced(FZkGameMgr& Mgr, FPacketReader& In);    // 27
bool QuizPicture(FZkGameMgr& Mgr, FPacketReader& In);      // 28
bool QuizResult(FZkGameMgr& Mgr, FPacketReader& In);       // 29

// The banner and the links (NetRcvOtherMiscBanner.cpp).
bool GuildWarBanner(FZkGameMgr& Mgr, FPacketReader& In); // 32
bool BannerOnce(FZkGameMgr& Mgr, FPacketReader& In);     // 33
bool BannerStop(FZkGameMgr& Mgr, FPacketReader& In);     // 34
bool ForumLinks(FZkGameMgr& Mgr, FPacketReader& In);     // 35
bool SocialLinks(FZkGameMgr& Mgr, FPacketReader& In);    // 69

// Cards, rankings and boards (NetRcvOtherMiscCards.cpp).
bool MassacreBoard(FZkGameMgr& Mgr, FPacketReader& In);     // 36
bool InfoCard(FZkGameMgr& Mgr, FPacketReader& In);          // 39
bool PetSurfaceRanking(FZkGameMgr& Mgr, FPacketReader& In); // 65
bool PlayerCloset(FZkGameMgr& Mgr, FPacketReader& In);      // 66
bool GMFilterWords(FZkGameMgr& Mgr, FPacketReader& In);     // 67
bool GMFilterWord(FZkGameMgr& Mgr, FPacketReader& In);      // 68

// The account services (NetRcvOtherMiscAccount.cpp).
bool PrisonTime(FZkGameMgr& Mgr, FPacketReader& In);      // 14
bool BetaGift(FZkGameMgr& Mgr, FPacketReader& In);        // 15
bool BonusList(FZkGameMgr& Mgr, FPacketReader& In);       // 16
bool SmallMapFlag(FZkGameMgr& Mgr, FPacketReader& In);    // 30
bool GameMgrByte(FZkGameMgr& Mgr, FPacketReader& In);     // 31
bool UIByte(FZkGameMgr& Mgr, FPacketReader& In);          // 71
bool WeaponPointItem(FZkGameMgr& Mgr, FPacketReader& In); // 77
bool GiftCountDown(FZkGameMgr& Mgr, FPacketReader& In);   // 78
bool ExpStoreState(FZkGameMgr& Mgr, FPacketReader& In);   // 79
bool ExpStoreTaken(FZkGameMgr& Mgr, FPacketReader& In);   // 80
bool ExpStoreBought(FZkGameMgr& Mgr, FPacketReader& In);  // 81
bool ExpStoreData(FZkGameMgr& Mgr, FPacketReader& In);    // 82
bool ShopFlags(FZkGameMgr& Mgr, FPacketReader& In);       // 83

// A red HUD line (5 seconds unless said), a HUD line of a colour, and a
// chat line of kind 0, of a Big5 literal or a made text.
void Chat(const FString& Text);
} // namespace ZkOtherMiscRcv

// The answers of the instance entry question.
ENGINE_API void RCV_OtherMisc_OnEnterInstanceYes();
ENGINE_API void RCV_OtherMisc_OnEnterInstanceNo();
