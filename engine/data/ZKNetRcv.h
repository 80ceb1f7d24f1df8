// The receive object: the handlers that the network module calls with each
// received packet, on the game thread. It holds no data: every handler works
// on the packet it is given and on the game's managers. The handlers' bodies
// belong to the receive code (net/); a main id without a family logs its
// ids once as an unhandled message.
#pragma once

#include "CoreTypes.h"

#include "data/MessagePacket.h"

class ENGINE_API FZKNetRcv
{
public:
    FZKNetRcv() = default;
    FZKNetRcv(const FZKNetRcv&) = default;
    FZKNetRcv& operator=(const FZKNetRcv&) = default;

    // The handler table, in the module's slot order. Slot 0 passes guild and
    // alliance messages on to the slots after it by their sub type, slot 99
    // auction messages to slots 100-109 and slot 110 transformation messages
    // to slots 111-115; the others take the payload of their message.
    virtual void Rcv_GuildAlly(FSMessagePacket& Packet);                       // 0
    virtual void Rcv_Guild_All(const char* Payload);                           // 1
    virtual void Rcv_Guild_New(const char* Payload);                           // 2
    virtual void Rcv_Guild_Delete(const char* Payload);                        // 3
    virtual void Rcv_Guild_GuildAllyRelation(const char* Payload);             // 4
    virtual void Rcv_Guild_ApplyBrandNewResult(const char* Payload);           // 5
    virtual void Rcv_Guild_DisbandResult(const char* Payload);                 // 6
    virtual void Rcv_Guild_InviteResult(const char* Payload);                  // 7
    virtual void Rcv_Guild_InviteJoin(const char* Payload);                    // 8
    virtual void Rcv_Guild_Expel(const char* Payload);                         // 9
    virtual void Rcv_Guild_Resign(const char* Payload);                        // 10
    virtual void Rcv_Guild_AlterBulletin(const char* Payload);                 // 11
    virtual void Rcv_Guild_LevelUp(const char* Payload);                       // 12
    virtual void Rcv_Guild_CoferTitle(const char* Payload);                    // 13
    virtual void Rcv_Guild_CoferRank(const char* Payload);                     // 14
    virtual void Rcv_Guild_Abdicate(const char* Payload);                      // 15
    virtual void Rcv_Guild_OpenUI(BYTE Kind);                                  // 16
    virtual void Rcv_Guild_RoleGuildDatum(const char* Payload);                // 17
    virtual void Rcv_Guild_PartDatum(const char* Payload);                     // 18
    virtual void Rcv_Guild_BriefDatumUpdate(const char* Payload);              // 19
    virtual void Rcv_Guild_Coffer(BYTE Kind, const char* Payload);             // 20
    virtual void Rcv_Guild_SOSResult(const char* Payload);                     // 21
    virtual void Rcv_Guild_MemberSOS(const char* Payload);                     // 22
    virtual void Rcv_RescureGuildMemberResult(const char* Payload);            // 23
    virtual void Rcv_BuyGuildSOSResult(const char* Payload);                   // 24
    virtual void RCV_KingAlly(FSMessagePacket& Packet);                        // 25
    virtual void Rcv_GuildChallengeState(const char* Payload);                 // 26
    virtual void Rcv_GuildChallengeSignUpResult(const char* Payload);          // 27
    virtual void Rcv_GuildChallengeGameResult(const char* Payload);            // 28
    virtual void Rcv_GuildChallengeSignInResult(const char* Payload);          // 29
    virtual void Rcv_GuildChallengeSeverArrange(const char* Payload);          // 30
    virtual void Rcv_GuildChallengeCountDownMsg(const char* Payload);          // 31
    virtual void Rcv_GuildChallengeStartFightInfo(const char* Payload);        // 32
    virtual void Rcv_GuildChallengeInsFightInfo(const char* Payload);          // 33
    virtual void Rcv_GuildChallengeSwitchToDeath(const char* Payload);         // 34
    virtual void Rcv_GuildChallengeGetReward(const char* Payload);             // 35
    virtual void Rcv_GuildChallengeCountToStart(const char* Payload);          // 36
    virtual void Rcv_GuildChallengeSomeoneBeKilled(const char* Payload);       // 37
    virtual void Rcv_GuildChallengeWinWithoutBattle(const char* Payload);      // 38
    virtual void Rcv_GuildChallengeLoseWithoutBattle(const char* Payload);     // 39
    virtual void Rcv_GuildChallengeQualified(const char* Payload);             // 40
    virtual void Rcv_GuildChallengeBetMoneyResult(const char* Payload);        // 41
    virtual void Rcv_GuildChallengeUpdateBetInfo(const char* Payload);         // 42
    virtual void Rcv_GuildChallengeGetExtraPrice(const char* Payload);         // 43
    virtual void Rcv_GuildAppointmentGetReward(const char* Payload);           // 44
    virtual void Rcv_GuildAppointmentState(const char* Payload);               // 45
    virtual void Rcv_GuildAppointmentInvitation(const char* Payload);          // 46
    virtual void Rcv_GuildAppointmentSignInNotice(const char* Payload);        // 47
    virtual void Rcv_GuildAppointmentLoseWithoutBattle(const char* Payload);   // 48
    virtual void Rcv_AllyChallengeState(const char* Payload);                  // 49
    virtual void Rcv_AllyChallengeSignUpResult(const char* Payload);           // 50
    virtual void Rcv_AllyChallengeGameResult(const char* Payload);             // 51
    virtual void Rcv_AllyChallengeSignInResult(const char* Payload);           // 52
    virtual void Rcv_AllyChallengeSeverArrange(const char* Payload);           // 53
    virtual void Rcv_AllyChallengeCountDownMsg(const char* Payload);           // 54
    virtual void Rcv_AllyChallengeStartFightInfo(const char* Payload);         // 55
    virtual void Rcv_AllyChallengeInsFightInfo(const char* Payload);           // 56
    virtual void Rcv_AllyChallengeSwitchToDeath(const char* Payload);          // 57
    virtual void Rcv_AllyChallengeGetReward(const char* Payload);              // 58
    virtual void Rcv_AllyChallengeCountToStart(const char* Payload);           // 59
    virtual void Rcv_AllyChallengeWinWithoutBattle(const char* Payload);       // 60
    virtual void Rcv_AllyChallengeLoseWithoutBattle(const char* Payload);      // 61
    virtual void Rcv_AllyChallengeFlagMsg(const char* Payload);                // 62
    virtual void Rcv_AllyChallengeUpdateFlag(const char* Payload);             // 63
    virtual void Rcv_AllyChaEvaluateData(const char* Payload);                 // 64
    virtual void Rcv_AllyChallengeUpdatePointInfo(const char* Payload);        // 65
    virtual void Rcv_AllyChallengeFinalList(const char* Payload);              // 66
    virtual void Rcv_AllyChallengeSecPassedStart(const char* Payload);         // 67
    virtual void Rcv_GuildGoThroughStageLeftTime(const char* Payload);         // 68
    virtual void Rcv_AllyGoThroughStageLeftTime(const char* Payload);          // 69
    virtual void Rcv_Ally_All(const char* Payload);                            // 70
    virtual void Rcv_Ally_New(const char* Payload);                            // 71
    virtual void Rcv_Ally_Delete(const char* Payload);                         // 72
    virtual void Rcv_Ally_ApplyBrandNewResult(const char* Payload);            // 73
    virtual void Rcv_Ally_DisbandResult(const char* Payload);                  // 74
    virtual void Rcv_Ally_InviteResult(const char* Payload);                   // 75
    virtual void Rcv_Ally_InviteJoin(const char* Payload);                     // 76
    virtual void Rcv_Ally_Expel(const char* Payload);                          // 77
    virtual void Rcv_Ally_Resign(const char* Payload);                         // 78
    virtual void Rcv_Ally_AlterBulletin(const char* Payload);                  // 79
    virtual void Rcv_Ally_Bulletin(const char* Payload);                       // 80
    virtual void Rcv_Ally_LevelUp(const char* Payload);                        // 81
    virtual void Rcv_Ally_CoferTitle(const char* Payload);                     // 82
    virtual void Rcv_Ally_CoferRank(const char* Payload);                      // 83
    virtual void Rcv_Ally_Abdicate(const char* Payload);                       // 84
    virtual void Rcv_Ally_OpenUI(BYTE Kind);                                   // 85
    virtual void Rcv_Ally_RoleAllyDatum(const char* Payload);                  // 86
    virtual void Rcv_Ally_PartDatum(const char* Payload);                      // 87
    virtual void Rcv_Ally_BriefDatumUpdate(const char* Payload);               // 88
    virtual void Rcv_Ally_Donate(const char* Payload);                         // 89
    virtual void Rcv_Ally_GetFlag(const char* Payload);                        // 90
    virtual void Rcv_Ally_UpLoadFlag(const char* Payload);                     // 91
    virtual void Rcv051_81_DonateMsg(const char* Payload);                     // 92
    virtual void Rcv051_82_WarehousePower(const char* Payload);                // 93
    virtual void Rcv051_85_WarehousePower(const char* Payload);                // 94
    virtual void Rcv_AWH_StoreMoney(const char* Payload);                      // 95
    virtual void Rcv_AWH_TakeOutMoney(const char* Payload);                    // 96
    virtual void Rcv_AWH_StoreItem(const char* Payload);                       // 97
    virtual void Rcv_AWH_TakeOutItem(const char* Payload);                     // 98
    virtual void RCV_VORN_Auction(FSMessagePacket& Packet);                    // 99
    virtual void RCV_VORN_Auction_Message(const char* Payload);                // 100
    virtual void RCV_VORN_Auction_ItemData(bool Flag, const char* Payload);    // 101
    virtual void RCV_VORN_Auction_UseCurrentData(const char* Payload);         // 102
    virtual void RCV_VORN_Auction_UpdateSellingItem(const char* Payload);      // 103
    virtual void RCV_VORN_Auction_CurrentSellingItem(const char* Payload);     // 104
    virtual void RCV_VORN_Auction_SellingResult(const char* Payload);          // 105
    virtual void RCV_VORN_Auction_CancelItemResult(const char* Payload);       // 106
    virtual void RCV_VORN_Auction_ItemSuccellfullySelled(const char* Payload); // 107
    virtual void RCV_VORN_Auction_BuyingSuccessful(const char* Payload);       // 108
    virtual void RCV_VORN_Auction_Clean(const char* Payload);                  // 109
    virtual void RCV_VORN_Henshin(FSMessagePacket& Packet);                    // 110
    virtual void RCV_VORN_Henshin_PutInFailed(const char* Payload);            // 111
    virtual void RCV_VORN_Henshin_PutIn(const char* Payload);                  // 112
    virtual void RCV_VORN_Henshin_TakeOutFailed(const char* Payload);          // 113
    virtual void RCV_VORN_Henshin_TakeOut(const char* Payload);                // 114
    virtual void RCV_VORN_Henshin_CeletialData(const char* Payload);           // 115

    // Deleted by the engine object that made it; declared after the handler
    // table so that the table keeps its slots.
    virtual ~FZKNetRcv();

    // The entry handler of each family of messages that the module calls (the
    // four of them that are slots above are not repeated).
    void RCV_VORN_AchieveMisc(FSMessagePacket& Packet);
    void RCV_ComuMisc(FSMessagePacket& Packet);
    void RCV_GM(FSMessagePacket& Packet);
    void RCV_Mate(FSMessagePacket& Packet);
    void RCV_Rank(FSMessagePacket& Packet);
    void RCV_SceneInfo(FSMessagePacket& Packet);
    void RCV_Move(FSMessagePacket& Packet);
    void RCV_Login(FSMessagePacket& Packet);
    void RCV_SystemMisc(FSMessagePacket& Packet);
    void RCV_AreaInfo(FSMessagePacket& Packet);
    void RCV_PlayerInfo(FSMessagePacket& Packet);
    void RCV_NPC(FSMessagePacket& Packet);
    void RCV_EventMisc(FSMessagePacket& Packet);
    void RCV_LifeSkill(FSMessagePacket& Packet);
    void RCV_OtherMisc(FSMessagePacket& Packet);
    void RCV_CoMount(FSMessagePacket& Packet);
    void RCV_BasicAttack(FSMessagePacket& Packet);
    void RCV_KungfuAttack(FSMessagePacket& Packet);
    void RCV_Totem(FSMessagePacket& Packet);
    void RCV_Status(FSMessagePacket& Packet);
    void RCV_InnerKungfuAttack(FSMessagePacket& Packet);
    void RCV_Activity(FSMessagePacket& Packet);
    void RCV62_GuildAction(FSMessagePacket& Packet);
    void RCV_Arena(FSMessagePacket& Packet);
    void RCV012_SysSetup(FSMessagePacket& Packet);
    void RCV_CHAT_CARD(FSMessagePacket& Packet);
    void RCV_ItemMisc(FSMessagePacket& Packet);
    void RCV_PetBank(FSMessagePacket& Packet);
    void RCV_Pet(FSMessagePacket& Packet);
    void RCV_TeamMisc(FSMessagePacket& Packet);
    void RCV_CreditTrade(FSMessagePacket& Packet);
    void RCV_TradeMisc(FSMessagePacket& Packet);

    // The guild and alliance family's plain members, each taking the payload
    // of its message: applications and briefs, renames and the salary.
    void Rcv_Guild_Brief_Read(const char* Payload);
    void Rcv_ApplyJoinGuild(const char* Payload);
    void Rcv_QueryApplication(const char* Payload);
    void Rcv_CancelApplyJoinGuildSuccess(const char* Payload);
    void Rcv_CheckApplicationAgree(const char* Payload);
    void Rcv_CheckApplicationReject(const char* Payload);
    void Rcv_ModifyGuildBrief(const char* Payload);
    void Rcv_Ally_Brief_Read(const char* Payload);
    void Rcv_QueryAllyApplication(const char* Payload);
    void Rcv_ApplyJoinAlly(const char* Payload);
    void Rcv_CancelApplyJoinAllySuccess(const char* Payload);
    void Rcv_CheckAllyApplicationAgree(const char* Payload);
    void Rcv_CheckAllyApplicationReject(const char* Payload);
    void Rcv_ChangeGuildNameResult(const char* Payload);
    void Rcv051_80_ChangeAllyNameResult(const char* Payload);
    void Rcv051_231_ItemChangeAllyGuildNameResult(const char* Payload);
    void Rcv032_26_ChangeMyNameResult(const char* Payload); // from RCV_OtherMisc
    void Rcv_GainSalary(const char* Payload);
    void Rcv_GainSalaryResult(const char* Payload);
    void Rcv_GainDblSalary(const char* Payload);

    // Handlers that an entry handler passes its packet on to.
    void RCV_AhieveValue(FSMessagePacket& Packet);        // from RCV_VORN_AchieveMisc
    void RCV_HangRank(FSMessagePacket& Packet);           // from RCV_Rank
    void RCV_Emotion(FSMessagePacket& Packet);            // from RCV_ComuMisc
    void RCV_ComuMisc_Mail(FSMessagePacket& Packet);      // from RCV_ComuMisc
    void RCV_DisplayEquip(FSMessagePacket& Packet);       // from RCV_OtherMisc
    void RCV_CalTired(FSMessagePacket& Packet);           // from RCV_OtherMisc
    void RCV_UpgradeWugon(FSMessagePacket& Packet);       // from RCV_OtherMisc
    void RCV_MinerStone(FSMessagePacket& Packet);         // from RCV_LifeSkill
    void RCV_Synthesis(FSMessagePacket& Packet);          // from RCV_LifeSkill
    void RCV_Inlay(FSMessagePacket& Packet);              // from RCV_LifeSkill
    void RCV_ItemMisc_Ground(FSMessagePacket& Packet);    // from RCV_ItemMisc
    void RCV_ItemMisc_Item(FSMessagePacket& Packet);      // from RCV_ItemMisc
    void RCV_ItemMisc_Equipment(FSMessagePacket& Packet); // from RCV_ItemMisc
    void RCV_WogonState(FSMessagePacket& Packet);         // from RCV_ItemMisc_Item
    void RCV_Mount(FSMessagePacket& Packet);              // from RCV_ItemMisc_Item
    void RCV_ValueItem(FSMessagePacket& Packet);          // from RCV_ItemMisc_Item
    void RCV_TranCall(FSMessagePacket& Packet);           // from RCV_ItemMisc_Item
    // The positioner's results (from RCV_TranCall): Data is the teleport-call
    // payload from its step byte. The first form takes Data to lie at
    // payload offset 2 of a received message and reads within that
    // message's length; the second reads only its Length bytes.
    void Rcv_Positioner(const char* Data);
    void Rcv_Positioner(const char* Data, INT Length);
    // The nickname change (from RCV012_SysSetup) and the profile notices
    // (from RCV_CHAT_CARD).
    void RCV_SYSSETUP_ModifyNickResult(const char* Payload);
    void RCV_PROFILE_NoSpeech(const char* Payload);
    void RCV_PROFILE_CITYTOP1(const char* Payload);
    // The game-master replies (from RCV_GM).
    void Rcv_GM_BanTalk(const char* Payload);
    void Rcv_GM_ModifyRoleName(const char* Payload);
    void Rcv_GM_AskRoleServerData(const char* Payload);
    void Rcv_GM_AskRoleID(const char* Payload);
    void Rcv_GM_AskRoleOrgData(const char* Payload);
    void Rcv_GM_Offline(const char* Payload);
    void Rcv_GM_JumpToNpcSide(const char* Payload);
    void Rcv_GM_LockAccount(const char* Payload);
    void Rcv_GM_BanTalkList(const char* Payload);
    void Rcv_GM_AccountLockedList(const char* Payload);
    void Rcv_GM_AskRoleData(const char* Payload);
    void Rcv_GM_AskBankData(const char* Payload);
    void Rcv_GM_AskOrgWarData(const char* Payload);
    void Rcv_GM_AskPetData(const char* Payload);
    void Rcv_GM_AskBotData(const char* Payload);
    void Rcv_GM_AskNPCCon(const char* Payload);
    void Rcv_GM_ResetNPCMsg(const char* Payload);
    // The slot machines (from RCV_OtherMisc subs 70 and 87).
    void RCV_OtherMisc_SlotMachine(const char* Payload);
    void RCV_OtherMisc_SimpleSlotMachine(const char* Payload);
    void RCV_TeamDestFlag(const char* Payload);        // from RCV_TeamMisc
    void RCV_TeamerPosByServer(const char* Payload);   // from RCV_TeamMisc
    void Rcv_TeamMemberSOS(const char* Payload);       // from RCV_TeamMisc
    void Rcv_RestImprisonedTime(const char* Payload);  // from RCV_OtherMisc
    void RCV_Trade_Bag(FSMessagePacket& Packet);       // from RCV_TradeMisc
    void RCV_Trade_SafeTrade(FSMessagePacket& Packet); // from RCV_TradeMisc
    void RCV_Trade_Bank(FSMessagePacket& Packet);      // from RCV_TradeMisc
    void RCV_Trade_NpcShop(FSMessagePacket& Packet);   // from RCV_TradeMisc
    void RCV_Trade_Delivery(FSMessagePacket& Packet);  // from RCV_TradeMisc
    void RCV_Trade_Treasure(FSMessagePacket& Packet);  // from RCV_TradeMisc
    void RCV_Trade_TradeCode(FSMessagePacket& Packet); // from RCV_TradeMisc
    // The mate data inside the own attribute messages (from RCV_PlayerInfo):
    // Data holds Length bytes of the message; false when its fields need
    // more (then the record is unchanged).
    bool RCV_MateIDandName(const char* Data, INT Length);
    bool RCV_MateInitmateLevel(const char* Data, INT Length);
    // The marriage family's handlers (from RCV_Mate), each taking the
    // payload of its message.
    void RCV_Mate_Inviting(const char* Payload);
    void RCV_Mate_ReplyInviting(const char* Payload);
    void RCV_Mate_Message(const char* Payload);
    void RCV_MateData(const char* Payload);
    void RCV_MateGetMarried(const char* Payload);
    void RCV_MateDoveMail(const char* Payload);
    void RCV_MateAskMarried(const char* Payload);
    void RCV_MateDoveMailSuccess(const char* Payload);
};
