// Placeholder bodies of the receive handlers: each ignores its packet. They
// are weak, so that the receive code's own definition of a handler, anywhere
// in the module, takes its place without this file changing.
#include "data/ZKNetRcv.h"

// The weak attribute is a GCC and Clang extension. The linker prefers one ordinary definition to a
// weak one whatever the link order, and reports two ordinary ones as duplicates. Since the body
// may be replaced at link time, the compiler does not inline it into callers or reason from its
// emptiness. An archive member is not pulled in merely to replace a weak body that already
// satisfies the reference, so a replacement kept in a static library must be linked in for some
// other reason.
#define ZK_PENDING_HANDLER __attribute__((weak))

// The packet comes by non-const reference and is left as it came: the empty body takes nothing out
// of it. It calls no other handler either, so while this body stands, none of the handlers below
// is reached through it.
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildAlly(FSMessagePacket&) {}
// The pointer is not read, so this body accepts whatever the caller passes, null included. A body
// that takes its place gets a start address with no length beside it, and must know from the
// message layout how far it may read.
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_All(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_New(const char*) {}
// An out-of-class definition must match a member declared in the class. If the header drops this
// declaration or changes its parameters, this line stops compiling and has to change with it.
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_Delete(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_GuildAllyRelation(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_ApplyBrandNewResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_DisbandResult(const char*) {}
// With a void return, the caller gets no sign that the message was dropped, so a missing reaction
// to it does not show up as an error.
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_InviteResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_InviteJoin(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_Expel(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_Resign(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_AlterBulletin(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_LevelUp(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_CoferTitle(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_CoferRank(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_Abdicate(const char*) {}
// A single BYTE comes in by value here instead of a pointer. Parameter types are part of the
// symbol the linker matches, so a body taking const char* would be a different overload and would
// leave this one in force.
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_OpenUI(BYTE) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_RoleGuildDatum(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_PartDatum(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_BriefDatumUpdate(const char*) {}
// The BYTE comes first and the pointer second, and a replacement must keep that order to be the
// same function. No Ally handler below takes this pair.
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_Coffer(BYTE, const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_SOSResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Guild_MemberSOS(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_RescureGuildMemberResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_BuyGuildSOSResult(const char*) {}
// RCV is in capitals here, unlike the names around it. C++ names are case-sensitive, so a body
// spelled Rcv_KingAlly would not replace this one.
ZK_PENDING_HANDLER void FZKNetRcv::RCV_KingAlly(FSMessagePacket&) {}
// Handlers can be replaced one at a time: each line is a symbol of its own, so defining this one
// elsewhere leaves the following ones ignoring their messages.
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeState(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeSignUpResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeGameResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeSignInResult(const char*) {}
// SeverArrange is part of the symbol and recurs in the Ally handler, so a replacement must repeat
// it letter for letter.
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeSeverArrange(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeCountDownMsg(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeStartFightInfo(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeInsFightInfo(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeSwitchToDeath(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeGetReward(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeCountToStart(const char*) {}
// The Ally group below has no handler of this name, so the two groups are not strict mirrors.
// Compare them name by name before carrying a change from one to the other.
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeSomeoneBeKilled(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeWinWithoutBattle(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeLoseWithoutBattle(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeQualified(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeBetMoneyResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeUpdateBetInfo(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildChallengeGetExtraPrice(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildAppointmentGetReward(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildAppointmentState(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildAppointmentInvitation(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildAppointmentSignInNotice(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildAppointmentLoseWithoutBattle(const char*) {}
// From here many names repeat the Guild ones, but the functions are independent: a body written
// for the Guild name does not serve this one.
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeState(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeSignUpResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeGameResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeSignInResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeSeverArrange(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeCountDownMsg(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeStartFightInfo(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeInsFightInfo(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeSwitchToDeath(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeGetReward(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeCountToStart(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeWinWithoutBattle(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeLoseWithoutBattle(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeFlagMsg(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeUpdateFlag(const char*) {}
// The prefix is AllyCha, not AllyChallenge as in the neighbouring lines, so a search for the
// longer prefix misses this handler.
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChaEvaluateData(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeUpdatePointInfo(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeFinalList(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyChallengeSecPassedStart(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_GuildGoThroughStageLeftTime(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AllyGoThroughStageLeftTime(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_All(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_New(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_Delete(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_ApplyBrandNewResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_DisbandResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_InviteResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_InviteJoin(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_Expel(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_Resign(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_AlterBulletin(const char*) {}
// This is a function apart from Rcv_Ally_AlterBulletin, and replacing one does not affect the
// other. The Rcv_Guild_ names above have just the Alter form.
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_Bulletin(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_LevelUp(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_CoferTitle(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_CoferRank(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_Abdicate(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_OpenUI(BYTE) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_RoleAllyDatum(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_PartDatum(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_BriefDatumUpdate(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_Donate(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_GetFlag(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_Ally_UpLoadFlag(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv051_81_DonateMsg(const char*) {}
// This name and the next differ only in the digits 82 and 85, so each needs its own replacement
// body.
ZK_PENDING_HANDLER void FZKNetRcv::Rcv051_82_WarehousePower(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv051_85_WarehousePower(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AWH_StoreMoney(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AWH_TakeOutMoney(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AWH_StoreItem(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::Rcv_AWH_TakeOutItem(const char*) {}
// It takes the packet object, while the Auction handlers after it take pointers. Defining those
// alone does not connect them to this one, since the empty body passes nothing on.
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Auction(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Auction_Message(const char*) {}
// The first parameter is bool, not BYTE as in Rcv_Guild_Coffer. The two are distinct types in the
// symbol, so they are not interchangeable in a replacement.
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Auction_ItemData(bool, const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Auction_UseCurrentData(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Auction_UpdateSellingItem(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Auction_CurrentSellingItem(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Auction_SellingResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Auction_CancelItemResult(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Auction_ItemSuccellfullySelled(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Auction_BuyingSuccessful(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Auction_Clean(const char*) {}
// As with the Auction group, one handler takes the packet object and the ones after it take
// pointers. They stay idle behind this body unless other code calls them directly.
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Henshin(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Henshin_PutInFailed(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Henshin_PutIn(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Henshin_TakeOutFailed(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Henshin_TakeOut(const char*) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_Henshin_CeletialData(const char*) {}

// From here to the end all handlers have the same signature, so the compiler cannot notice two
// bodies written under each other's names. Such a swap would compile and link without complaint.
ZK_PENDING_HANDLER void FZKNetRcv::RCV_VORN_AchieveMisc(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_ComuMisc(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_GM(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Mate(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Rank(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_SceneInfo(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Move(FSMessagePacket&) {}
// If a line like this is removed while the module holds no other definition of the handler, code
// that still refers to it fails at link time with an undefined symbol.
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Login(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_SystemMisc(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_AreaInfo(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_PlayerInfo(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_NPC(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_EventMisc(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_LifeSkill(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_OtherMisc(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_CoMount(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_BasicAttack(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_KungfuAttack(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Totem(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Status(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_InnerKungfuAttack(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Activity(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV62_GuildAction(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Arena(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV012_SysSetup(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_CHAT_CARD(FSMessagePacket&) {}
// The names further down that begin with RCV_ItemMisc_ are separate functions with the same
// parameter type. This body does not hand the packet on to them.
ZK_PENDING_HANDLER void FZKNetRcv::RCV_ItemMisc(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_PetBank(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Pet(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_TeamMisc(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_CreditTrade(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_TradeMisc(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_AhieveValue(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_HangRank(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Emotion(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_ComuMisc_Mail(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_DisplayEquip(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_CalTired(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_UpgradeWugon(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_MinerStone(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Synthesis(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Inlay(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_ItemMisc_Ground(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_ItemMisc_Item(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_ItemMisc_Equipment(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_WogonState(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Mount(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_ValueItem(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_TranCall(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Trade_Bag(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Trade_SafeTrade(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Trade_Bank(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Trade_NpcShop(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Trade_Delivery(FSMessagePacket&) {}
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Trade_Treasure(FSMessagePacket&) {}
// A replacement for this or another handler belongs in a different source file, because a second
// body here would be a redefinition. It must not be inline: inline functions are normally emitted
// as weak symbols too, which gives them no precedence over the empty body.
ZK_PENDING_HANDLER void FZKNetRcv::RCV_Trade_TradeCode(FSMessagePacket&) {}
