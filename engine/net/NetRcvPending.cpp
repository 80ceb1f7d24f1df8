// The receive handlers of the families not built yet. Each top-level handler
// logs the first message of each pair of ids it is given; the handlers below
// them, reached only through those, do nothing.
#include "data/ZKNetRcv.h"
#include "net/NetRcvFamily.h"

void FZKNetRcv::RCV_KingAlly(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_VORN_Auction(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_VORN_Henshin(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_VORN_AchieveMisc(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_Mate(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_Rank(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_EventMisc(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_LifeSkill(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_CoMount(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_Activity(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV62_GuildAction(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_Arena(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_Pet(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_CreditTrade(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

void FZKNetRcv::RCV_TradeMisc(FSMessagePacket& Packet)
{
    ZkRcvUnhandled(Packet);
}

// The pet bank's messages carry nothing the client uses.
void FZKNetRcv::RCV_PetBank(FSMessagePacket&) {}

// The guild and alliance, auction and transformation handlers of the table's
// slots.
void FZKNetRcv::Rcv_GuildChallengeState(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeSignUpResult(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeGameResult(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeSignInResult(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeSeverArrange(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeCountDownMsg(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeStartFightInfo(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeInsFightInfo(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeSwitchToDeath(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeGetReward(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeCountToStart(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeSomeoneBeKilled(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeWinWithoutBattle(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeLoseWithoutBattle(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeQualified(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeBetMoneyResult(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeUpdateBetInfo(const char*) {}
void FZKNetRcv::Rcv_GuildChallengeGetExtraPrice(const char*) {}
void FZKNetRcv::Rcv_GuildAppointmentGetReward(const char*) {}
void FZKNetRcv::Rcv_GuildAppointmentState(const char*) {}
void FZKNetRcv::Rcv_GuildAppointmentInvitation(const char*) {}
void FZKNetRcv::Rcv_GuildAppointmentSignInNotice(const char*) {}
void FZKNetRcv::Rcv_GuildAppointmentLoseWithoutBattle(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeState(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeSignUpResult(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeGameResult(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeSignInResult(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeSeverArrange(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeCountDownMsg(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeStartFightInfo(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeInsFightInfo(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeSwitchToDeath(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeGetReward(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeCountToStart(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeWinWithoutBattle(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeLoseWithoutBattle(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeFlagMsg(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeUpdateFlag(const char*) {}
void FZKNetRcv::Rcv_AllyChaEvaluateData(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeUpdatePointInfo(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeFinalList(const char*) {}
void FZKNetRcv::Rcv_AllyChallengeSecPassedStart(const char*) {}
void FZKNetRcv::Rcv_GuildGoThroughStageLeftTime(const char*) {}
void FZKNetRcv::Rcv_AllyGoThroughStageLeftTime(const char*) {}
void FZKNetRcv::Rcv_Ally_Donate(const char*) {}
void FZKNetRcv::Rcv_Ally_GetFlag(const char*) {}
void FZKNetRcv::Rcv_Ally_UpLoadFlag(const char*) {}
void FZKNetRcv::Rcv051_81_DonateMsg(const char*) {}
void FZKNetRcv::Rcv051_82_WarehousePower(const char*) {}
void FZKNetRcv::Rcv051_85_WarehousePower(const char*) {}
void FZKNetRcv::Rcv_AWH_StoreMoney(const char*) {}
void FZKNetRcv::Rcv_AWH_TakeOutMoney(const char*) {}
void FZKNetRcv::Rcv_AWH_StoreItem(const char*) {}
void FZKNetRcv::Rcv_AWH_TakeOutItem(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_Message(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_ItemData(bool, const char*) {}
void FZKNetRcv::RCV_VORN_Auction_UseCurrentData(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_UpdateSellingItem(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_CurrentSellingItem(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_SellingResult(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_CancelItemResult(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_ItemSuccellfullySelled(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_BuyingSuccessful(const char*) {}
void FZKNetRcv::RCV_VORN_Auction_Clean(const char*) {}
void FZKNetRcv::RCV_VORN_Henshin_PutInFailed(const char*) {}
void FZKNetRcv::RCV_VORN_Henshin_PutIn(const char*) {}
void FZKNetRcv::RCV_VORN_Henshin_TakeOutFailed(const char*) {}
void FZKNetRcv::RCV_VORN_Henshin_TakeOut(const char*) {}
void FZKNetRcv::RCV_VORN_Henshin_CeletialData(const char*) {}

// The guild and alliance applications and briefs.
void FZKNetRcv::Rcv_Guild_Brief_Read(const char*) {}
void FZKNetRcv::Rcv_ApplyJoinGuild(const char*) {}
void FZKNetRcv::Rcv_QueryApplication(const char*) {}
void FZKNetRcv::Rcv_CancelApplyJoinGuildSuccess(const char*) {}
void FZKNetRcv::Rcv_CheckApplicationAgree(const char*) {}
void FZKNetRcv::Rcv_CheckApplicationReject(const char*) {}
void FZKNetRcv::Rcv_ModifyGuildBrief(const char*) {}
void FZKNetRcv::Rcv_Ally_Brief_Read(const char*) {}
void FZKNetRcv::Rcv_QueryAllyApplication(const char*) {}
void FZKNetRcv::Rcv_ApplyJoinAlly(const char*) {}
void FZKNetRcv::Rcv_CancelApplyJoinAllySuccess(const char*) {}
void FZKNetRcv::Rcv_CheckAllyApplicationAgree(const char*) {}
void FZKNetRcv::Rcv_CheckAllyApplicationReject(const char*) {}

// The handlers that a top-level handler passes its packet on to.
void FZKNetRcv::RCV_AhieveValue(FSMessagePacket&) {}
void FZKNetRcv::RCV_HangRank(FSMessagePacket&) {}
void FZKNetRcv::RCV_Emotion(FSMessagePacket&) {}
void FZKNetRcv::RCV_ComuMisc_Mail(FSMessagePacket&) {}
void FZKNetRcv::RCV_DisplayEquip(FSMessagePacket&) {}
void FZKNetRcv::RCV_CalTired(FSMessagePacket&) {}
void FZKNetRcv::RCV_UpgradeWugon(FSMessagePacket&) {}
void FZKNetRcv::RCV_MinerStone(FSMessagePacket&) {}
void FZKNetRcv::RCV_Synthesis(FSMessagePacket&) {}
void FZKNetRcv::RCV_Inlay(FSMessagePacket&) {}
void FZKNetRcv::RCV_WogonState(FSMessagePacket&) {}
void FZKNetRcv::RCV_TranCall(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_Bag(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_SafeTrade(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_Bank(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_NpcShop(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_Delivery(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_Treasure(FSMessagePacket&) {}
void FZKNetRcv::RCV_Trade_TradeCode(FSMessagePacket&) {}
// The mate data come with the mate handlers: nothing is read.
void FZKNetRcv::RCV_MateIDandName(const char*) {}
void FZKNetRcv::RCV_MateInitmateLevel(const char*) {}
