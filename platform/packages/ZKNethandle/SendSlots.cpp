// The send interface: every slot is its table row with its arguments.
#include "ZKNetwork.h"

// Both strings are encoded into the outgoing packet before the call returns, so the caller may
// then reuse its buffers. A login made before the connection is open is dropped, not held back; it
// has to follow the connected report.
void UZKNetwork::Send_Login(const char* AccountID, const char* Password)
{
    Send<ESendSlot::Login>(AccountID, Password);
}

// RoleIndex is a byte, so a caller's INT of 256 would arrive as 0; the range has to be checked
// before the call.
void UZKNetwork::Send_SelectRole(BYTE RoleIndex)
{
    Send<ESendSlot::SelectRole>(RoleIndex);
}

void UZKNetwork::Send_ExitGame(BYTE Value)
{
    Send<ESendSlot::ExitGame>(Value);
}

// Values is passed as a bare pointer with no length of its own, so FileCount has to match the
// number of INTs behind it.
void UZKNetwork::Send_FileCheckSum(INT FileCount, const INT* Values)
{
    Send<ESendSlot::FileCheckSum>(FileCount, Values);
}

// With no arguments the value array in Send still has one element, FSendArg(0), because C++ has no
// zero-length arrays. The static_assert then demands a table row whose FieldCount is 0.
void UZKNetwork::Send_LoginEcho()
{
    Send<ESendSlot::LoginEcho>();
}

void UZKNetwork::Send_BackToServerSelect()
{
    Send<ESendSlot::BackToServerSelect>();
}

void UZKNetwork::Send_AllowReLogin()
{
    Send<ESendSlot::AllowReLogin>();
}

void UZKNetwork::Send_SpeedCheckFail()
{
    Send<ESendSlot::SpeedCheckFail>();
}

void UZKNetwork::Send_SimulatorOffline()
{
    Send<ESendSlot::SimulatorOffline>();
}

void UZKNetwork::Send_RGPS(DWORD Value)
{
    Send<ESendSlot::RGPS>(Value);
}

void UZKNetwork::Send_SimulatorOn()
{
    Send<ESendSlot::SimulatorOn>();
}

void UZKNetwork::Send_AllyExpAdd()
{
    Send<ESendSlot::AllyExpAdd>();
}

void UZKNetwork::Send_MapLoadDone()
{
    Send<ESendSlot::MapLoadDone>();
}

void UZKNetwork::Send_PostLogin()
{
    Send<ESendSlot::PostLogin>();
}

void UZKNetwork::Send_AskChildAACountDown()
{
    Send<ESendSlot::AskChildAACountDown>();
}

// The const void pointer hides the element type of Points: the compiler can't check that the
// caller's layout is the one the table row expects, nor that PointCount fits it.
void UZKNetwork::Send_Move(BYTE Kind, INT PointCount, const void* Points, BYTE FloorID)
{
    Send<ESendSlot::Move>(Kind, PointCount, Points, FloorID);
}

// There is no count as in Send_Move, so Points must hold as many shorts as the row's field reads.
// Unused is passed on all the same: without it three arguments would meet a row of four fields and
// the static_assert would fail.
void UZKNetwork::Send_PetMove(BYTE Kind, const short* Points, BYTE FloorID, INT Unused)
{
    Send<ESendSlot::PetMove>(Kind, Points, FloorID, Unused);
}

// The first four parameters are all bytes. Swapping two of them still compiles, because the
// static_assert compares the number of arguments and not their meaning, so the order has to be
// kept by hand.
void UZKNetwork::Send_ItemCommand(BYTE Category, BYTE Action, BYTE BagSlot, BYTE Flag, WORD ItemID, INT Count)
{
    Send<ESendSlot::ItemCommand>(Category, Action, BagSlot, Flag, ItemID, Count);
}

void UZKNetwork::Send_Mount(BYTE Action, BYTE BagSlot, WORD ItemID)
{
    Send<ESendSlot::Mount>(Action, BagSlot, ItemID);
}

void UZKNetwork::Send_TranCallReply(BYTE Type, BYTE Answer, DWORD RequesterID)
{
    Send<ESendSlot::TranCallReply>(Type, Answer, RequesterID);
}

// Record comes without a length; the caller has to supply as many bytes as the row's field takes.
void UZKNetwork::Send_ChangeEquip(const BYTE* Record)
{
    Send<ESendSlot::ChangeEquip>(Record);
}

// Count and Order belong together: the pointer carries no size, so a Count larger than the array
// can't be noticed here.
void UZKNetwork::Send_FreshItem(BYTE Page, BYTE Count, const BYTE* Order)
{
    Send<ESendSlot::FreshItem>(Page, Count, Order);
}

void UZKNetwork::Send_UseExchangeCard(BYTE BagSlot, WORD CardItemID, WORD Choice, BYTE Option)
{
    Send<ESendSlot::UseExchangeCard>(BagSlot, CardItemID, Choice, Option);
}

void UZKNetwork::Send_GetQuest(BYTE BagSlot, WORD ItemID)
{
    Send<ESendSlot::GetQuest>(BagSlot, ItemID);
}

// The pointer comes before its length here, the reverse of Send_FileCheckSum. Arguments follow the
// table row, not a common convention.
void UZKNetwork::Send_UseSpecialItem(const char* Data, INT Length)
{
    Send<ESendSlot::UseSpecialItem>(Data, Length);
}

// Two pairs of the same types, slot and item, follow each other. Exchanging the pairs would
// compile, so the key's pair must stay first.
void UZKNetwork::Send_UseItemWithKey(BYTE KeyBagSlot, WORD KeyItemID, BYTE BagSlot, WORD ItemID, BYTE UseKind)
{
    Send<ESendSlot::UseItemWithKey>(KeyBagSlot, KeyItemID, BagSlot, ItemID, UseKind);
}

void UZKNetwork::Send_ComposeItem(BYTE BagSlot, WORD ItemID, BYTE Mode)
{
    Send<ESendSlot::ComposeItem>(BagSlot, ItemID, Mode);
}

// The row fixes the number of fields, so all four values are passed whatever Action is; a caller
// with fewer still has to fill in the rest.
void UZKNetwork::Send_StoreCardCommand(BYTE Action, DWORD Value1, DWORD Value2, DWORD Value3, DWORD Value4)
{
    Send<ESendSlot::StoreCardCommand>(Action, Value1, Value2, Value3, Value4);
}

void UZKNetwork::Send_UsePositioner(WORD ItemID)
{
    Send<ESendSlot::UsePositioner>(ItemID);
}

void UZKNetwork::Send_ReturnScroll(BYTE Step, BYTE BagSlot, WORD ItemID)
{
    Send<ESendSlot::ReturnScroll>(Step, BagSlot, ItemID);
}

void UZKNetwork::Send_WorldMapTransfer(BYTE BagSlot, WORD ItemID, BYTE Destination)
{
    Send<ESendSlot::WorldMapTransfer>(BagSlot, ItemID, Destination);
}

void UZKNetwork::Send_TreaseDrug(BYTE Action, WORD DrugItemID)
{
    Send<ESendSlot::TreaseDrug>(Action, DrugItemID);
}

void UZKNetwork::Send_ReviveOtherByItem(DWORD TargetRoleID, BYTE BagSlot, WORD ItemID)
{
    Send<ESendSlot::ReviveOtherByItem>(TargetRoleID, BagSlot, ItemID);
}

void UZKNetwork::Send_AutoBuyItem(WORD ItemID)
{
    Send<ESendSlot::AutoBuyItem>(ItemID);
}

void UZKNetwork::Send_RoleEffectSwitch(BYTE Kind, BYTE On)
{
    Send<ESendSlot::RoleEffectSwitch>(Kind, On);
}

void UZKNetwork::Send_Emotion(BYTE Kind, BYTE Value, DWORD Param)
{
    Send<ESendSlot::Emotion>(Kind, Value, Param);
}

// RoleIDOrAnswer travels as a DWORD in both of its uses. Nothing here checks that it suits Op, so
// that is up to the caller.
void UZKNetwork::Send_TeamMisc(BYTE Op, DWORD RoleIDOrAnswer, BYTE Param, BYTE Flag)
{
    Send<ESendSlot::TeamMisc>(Op, RoleIDOrAnswer, Param, Flag);
}

void UZKNetwork::Send_TeleportToTeamMember(DWORD MemberRoleID, BYTE BagSlot, WORD ItemID)
{
    Send<ESendSlot::TeleportToTeamMember>(MemberRoleID, BagSlot, ItemID);
}

void UZKNetwork::Send_FightCommand(BYTE Kind, DWORD Param, BYTE Param2)
{
    Send<ESendSlot::FightCommand>(Kind, Param, Param2);
}

void UZKNetwork::Send_PowerUpKungfu(BYTE Action, BYTE Param)
{
    Send<ESendSlot::PowerUpKungfu>(Action, Param);
}

// X and Y are unsigned 16-bit numbers: a coordinate of -1 would arrive as 65535, and 65536 as 0.
void UZKNetwork::Send_KungfuAttack(BYTE Kind, WORD SkillID, DWORD TargetID, WORD X, WORD Y)
{
    Send<ESendSlot::KungfuAttack>(Kind, SkillID, TargetID, X, Y);
}

// The count leads and the skill comes last; there is no Kind or FloorID as in Send_Move, so the
// two argument lists can't be exchanged.
void UZKNetwork::Send_MoveForKungfu(INT PointCount, const void* Points, WORD SkillID)
{
    Send<ESendSlot::MoveForKungfu>(PointCount, Points, SkillID);
}

void UZKNetwork::Send_CoMountReply(BYTE Kind, BYTE Answer)
{
    Send<ESendSlot::CoMountReply>(Kind, Answer);
}

// Kind and eight values make nine fields, and with the closing FSendArg(0) the value array in Send
// has ten elements. Values that a Kind has no use for must still be given.
void UZKNetwork::Send_PetCommand(BYTE Kind, INT Value1, INT Value2, INT Value3, INT Value4, INT Value5,
                                 INT Value6, INT Value7, INT Value8)
{
    Send<ESendSlot::PetCommand>(Kind, Value1, Value2, Value3, Value4, Value5, Value6, Value7, Value8);
}

// The caller's packet is an argument to the encoder and is not queued itself: SendEncoded writes
// the request into Outgoing and queues that.
void UZKNetwork::Send_PetItemPacket(BYTE Kind, FSMessagePacket* Packet)
{
    Send<ESendSlot::PetItemPacket>(Kind, Packet);
}

void UZKNetwork::Send_ReviveByItem(BYTE BagSlot, WORD ItemID)
{
    Send<ESendSlot::ReviveByItem>(BagSlot, ItemID);
}

void UZKNetwork::Send_ReviveByItemReply(BYTE Kind, BYTE Answer)
{
    Send<ESendSlot::ReviveByItemReply>(Kind, Answer);
}

// The slots 944, 970 and 974 take the same parameters, so the template argument alone decides
// which row is sent. A wrong slot copied between them would compile.
void UZKNetwork::Send_GroundKungfu944(WORD SkillID, WORD X, WORD Y)
{
    Send<ESendSlot::GroundKungfu944>(SkillID, X, Y);
}

void UZKNetwork::Send_GroundKungfu970(WORD SkillID, WORD X, WORD Y)
{
    Send<ESendSlot::GroundKungfu970>(SkillID, X, Y);
}

void UZKNetwork::Send_GroundKungfu974(WORD SkillID, WORD X, WORD Y)
{
    Send<ESendSlot::GroundKungfu974>(SkillID, X, Y);
}

// Mode and Param stand between the skill and the coordinates, making five fields;
// Send_GroundKungfuAlt has the same list under another slot.
void UZKNetwork::Send_GroundKungfu976(WORD SkillID, BYTE Mode, BYTE Param, WORD X, WORD Y)
{
    Send<ESendSlot::GroundKungfu976>(SkillID, Mode, Param, X, Y);
}

void UZKNetwork::Send_GroundKungfuAlt(WORD SkillID, BYTE Mode, BYTE Param, WORD X, WORD Y)
{
    Send<ESendSlot::GroundKungfuAlt>(SkillID, Mode, Param, X, Y);
}

void UZKNetwork::Send_EventTrigger(DWORD NpcID, BYTE TriggerType)
{
    Send<ESendSlot::EventTrigger>(NpcID, TriggerType);
}

// BagSlot is a WORD here but a byte in Send_ReviveOtherByItem; keeping it in a byte on the way
// would turn 256 into 0.
void UZKNetwork::Send_CallToSide(DWORD TargetRoleID, BYTE PayKind, WORD BagSlot, WORD ItemID)
{
    Send<ESendSlot::CallToSide>(TargetRoleID, PayKind, BagSlot, ItemID);
}

void UZKNetwork::Send_CallToSideReply(DWORD CallerRoleID, BYTE Answer)
{
    Send<ESendSlot::CallToSideReply>(CallerRoleID, Answer);
}

// The list is that of Send_CallToSide with Step put in after the target. Step and PayKind are
// neighbouring bytes, so a swap goes unnoticed by the compiler.
void UZKNetwork::Send_CallToSideConfirm(DWORD TargetRoleID, BYTE Step, BYTE PayKind, WORD BagSlot,
                                        WORD ItemID)
{
    Send<ESendSlot::CallToSideConfirm>(TargetRoleID, Step, PayKind, BagSlot, ItemID);
}

// BlockID is a byte, while the NpcID of Send_EventTrigger is a DWORD: an id of 300 would be cut to
// 44.
void UZKNetwork::Send_EventTriggerB(BYTE BlockID, BYTE TriggerType)
{
    Send<ESendSlot::EventTriggerB>(BlockID, TriggerType);
}

void UZKNetwork::Send_EventClose()
{
    Send<ESendSlot::EventClose>();
}

void UZKNetwork::Send_EventTalkSelect()
{
    Send<ESendSlot::EventTalkSelect>();
}

// Block has no length beside it, so its size is a matter between the caller and the table row.
void UZKNetwork::Send_TraceTeleportBlock(BYTE Kind, const BYTE* Block)
{
    Send<ESendSlot::TraceTeleportBlock>(Kind, Block);
}

void UZKNetwork::Send_TeleportToRole(BYTE Kind, DWORD RoleID, BYTE Answer)
{
    Send<ESendSlot::TeleportToRole>(Kind, RoleID, Answer);
}

void UZKNetwork::Send_TraceTeleportConfirmed(const char* Block)
{
    Send<ESendSlot::TraceTeleportConfirmed>(Block);
}

void UZKNetwork::Send_ScenarioTransfer(WORD DestinationID, BYTE BagIndex, WORD ItemID)
{
    Send<ESendSlot::ScenarioTransfer>(DestinationID, BagIndex, ItemID);
}

void UZKNetwork::Send_ShareQuestReply(BYTE Kind, BYTE Answer, DWORD SharerRoleID)
{
    Send<ESendSlot::ShareQuestReply>(Kind, Answer, SharerRoleID);
}

void UZKNetwork::Send_ZazenCommand(BYTE Kind, BYTE Param)
{
    Send<ESendSlot::ZazenCommand>(Kind, Param);
}

void UZKNetwork::Send_ResourceCollect(BYTE Action, BYTE BagIndex, WORD ItemID)
{
    Send<ESendSlot::ResourceCollect>(Action, BagIndex, ItemID);
}

void UZKNetwork::Send_EnterInstanceReply(BYTE Answer)
{
    Send<ESendSlot::EnterInstanceReply>(Answer);
}

void UZKNetwork::Send_DeleteKungfu(WORD A, WORD B, BYTE C, WORD Mode)
{
    Send<ESendSlot::DeleteKungfu>(A, B, C, Mode);
}

void UZKNetwork::Send_XItemPasswordFail(BYTE Kind)
{
    Send<ESendSlot::XItemPasswordFail>(Kind);
}

// The call returns nothing to wait on. An answer would come in as an ordinary message, handed to
// the receive object by a later Tick.
void UZKNetwork::Send_AskTeamMemberPositions()
{
    Send<ESendSlot::AskTeamMemberPositions>();
}

void UZKNetwork::Send_MatineeFinished()
{
    Send<ESendSlot::MatineeFinished>();
}

void UZKNetwork::Send_RookieGuideLessonMark(BYTE Lesson)
{
    Send<ESendSlot::RookieGuideLessonMark>(Lesson);
}

void UZKNetwork::Send_GuildAllyCleared(BYTE Value)
{
    Send<ESendSlot::GuildAllyCleared>(Value);
}

void UZKNetwork::Send_QuitMassacre()
{
    Send<ESendSlot::QuitMassacre>();
}

void UZKNetwork::Send_LeaveActivityScene()
{
    Send<ESendSlot::LeaveActivityScene>();
}

// RoleID comes first here, but Send_DeleteFateReply and Send_GuildInviteReply take the answer
// first. Arguments given in the wrong order would convert silently, cutting the id to its low
// byte.
void UZKNetwork::Send_PendingRequestReply(DWORD RoleID, BYTE Answer)
{
    Send<ESendSlot::PendingRequestReply>(RoleID, Answer);
}

void UZKNetwork::Send_MateConfirm(BYTE Answer)
{
    Send<ESendSlot::MateConfirm>(Answer);
}

void UZKNetwork::Send_MateChanged()
{
    Send<ESendSlot::MateChanged>();
}

void UZKNetwork::Send_MateLeaveReply(BYTE Answer)
{
    Send<ESendSlot::MateLeaveReply>(Answer);
}

void UZKNetwork::Send_Firework(BYTE Kind, WORD ItemID, DWORD TargetID)
{
    Send<ESendSlot::Firework>(Kind, ItemID, TargetID);
}

void UZKNetwork::Send_FriendInviteReply(BYTE Answer)
{
    Send<ESendSlot::FriendInviteReply>(Answer);
}

void UZKNetwork::Send_WorldSyncDone(BYTE Value)
{
    Send<ESendSlot::WorldSyncDone>(Value);
}

void UZKNetwork::Send_FriendAdded()
{
    Send<ESendSlot::FriendAdded>();
}

// Bag is a byte and BagSlot a WORD, two separate fields next to each other; Variant and Bag are
// both bytes and could be swapped without an error.
void UZKNetwork::Send_TraceTeleport(BYTE Kind, DWORD TargetID, BYTE Variant, BYTE Bag, WORD BagSlot,
                                    WORD ItemID)
{
    Send<ESendSlot::TraceTeleport>(Kind, TargetID, Variant, Bag, BagSlot, ItemID);
}

void UZKNetwork::Send_AskEnemyList()
{
    Send<ESendSlot::AskEnemyList>();
}

void UZKNetwork::Send_RejectBlockedRole(DWORD SenderRoleID)
{
    Send<ESendSlot::RejectBlockedRole>(SenderRoleID);
}

void UZKNetwork::Send_AskFateListForCombo()
{
    Send<ESendSlot::AskFateListForCombo>();
}

void UZKNetwork::Send_InviteFate(DWORD RoleID)
{
    Send<ESendSlot::InviteFate>(RoleID);
}

void UZKNetwork::Send_DeleteFateReply(BYTE Answer, DWORD RequesterRoleID)
{
    Send<ESendSlot::DeleteFateReply>(Answer, RequesterRoleID);
}

void UZKNetwork::Send_FateCombo()
{
    Send<ESendSlot::FateCombo>();
}

void UZKNetwork::Send_GiveFatePresent(DWORD TargetRoleID, BYTE BagSlot, WORD ItemID)
{
    Send<ESendSlot::GiveFatePresent>(TargetRoleID, BagSlot, ItemID);
}

// Count is a byte, so 300 would be sent as 44; a larger number has to be split by the caller.
void UZKNetwork::Send_ContinuousSellItem(BYTE Count)
{
    Send<ESendSlot::ContinuousSellItem>(Count);
}

void UZKNetwork::Send_GuildListAck()
{
    Send<ESendSlot::GuildListAck>();
}

// If the encoder can't fit the fields into a message, the request is dropped with a log line. The
// caller gets no sign of it, so a length limit has to be applied before the call.
void UZKNetwork::Send_CreateGuild(const char* Name)
{
    Send<ESendSlot::CreateGuild>(Name);
}

void UZKNetwork::Send_GuildInviteReply(BYTE Answer, DWORD InviterRoleID)
{
    Send<ESendSlot::GuildInviteReply>(Answer, InviterRoleID);
}

void UZKNetwork::Send_GuildConvene()
{
    Send<ESendSlot::GuildConvene>();
}

void UZKNetwork::Send_GoToGuildConvener(DWORD ConvenerRoleID)
{
    Send<ESendSlot::GoToGuildConvener>(ConvenerRoleID);
}

void UZKNetwork::Send_BuyGuildConvene()
{
    Send<ESendSlot::BuyGuildConvene>();
}

void UZKNetwork::Send_ApplyJoinGuild(WORD GuildID)
{
    Send<ESendSlot::ApplyJoinGuild>(GuildID);
}

void UZKNetwork::Send_GuildApplicantChanged()
{
    Send<ESendSlot::GuildApplicantChanged>();
}

void UZKNetwork::Send_CancelApplyJoinGuild()
{
    Send<ESendSlot::CancelApplyJoinGuild>();
}

void UZKNetwork::Send_AllyApplicantChanged()
{
    Send<ESendSlot::AllyApplicantChanged>();
}

void UZKNetwork::Send_ApplyJoinAlly(WORD AllyID)
{
    Send<ESendSlot::ApplyJoinAlly>(AllyID);
}

void UZKNetwork::Send_CancelApplyJoinAlly()
{
    Send<ESendSlot::CancelApplyJoinAlly>();
}

// The three numbers have different widths, BYTE, DWORD and WORD, yet convert into each other
// implicitly; a mixed-up order would lose high bits instead of failing to compile.
void UZKNetwork::Send_GuildBattleInviteReply(BYTE Answer, DWORD InviteID, WORD GuildID)
{
    Send<ESendSlot::GuildBattleInviteReply>(Answer, InviteID, GuildID);
}

void UZKNetwork::Send_AskAllyChallengeData()
{
    Send<ESendSlot::AskAllyChallengeData>();
}

void UZKNetwork::Send_AllyListAck()
{
    Send<ESendSlot::AllyListAck>();
}

void UZKNetwork::Send_CreateAlly(const char* Name, BYTE Mode)
{
    Send<ESendSlot::CreateAlly>(Name, Mode);
}

void UZKNetwork::Send_AllyInviteReply(BYTE Answer, DWORD InviterRoleID)
{
    Send<ESendSlot::AllyInviteReply>(Answer, InviterRoleID);
}

void UZKNetwork::Send_AskAllyFlagData(WORD AllyID, BYTE Param)
{
    Send<ESendSlot::AskAllyFlagData>(AllyID, Param);
}

// Nine fields go out for any Family and Action. Data is the eighth, ahead of Param6 and not at the
// end, and it has no length that this method could check.
void UZKNetwork::Send_TradeCommand(BYTE Family, BYTE Action, BYTE Param1, WORD Param2, INT Param3, INT Param4,
                                   INT Param5, const BYTE* Data, INT Param6)
{
    Send<ESendSlot::TradeCommand>(Family, Action, Param1, Param2, Param3, Param4, Param5, Data, Param6);
}

void UZKNetwork::Send_EventOpenUI(WORD Kind)
{
    Send<ESendSlot::EventOpenUI>(Kind);
}

void UZKNetwork::Send_EventOpenUI4()
{
    Send<ESendSlot::EventOpenUI4>();
}

void UZKNetwork::Send_DeliveryBox1Received()
{
    Send<ESendSlot::DeliveryBox1Received>();
}

void UZKNetwork::Send_AskTreasureData()
{
    Send<ESendSlot::AskTreasureData>();
}

void UZKNetwork::Send_TreasureReset()
{
    Send<ESendSlot::TreasureReset>();
}

void UZKNetwork::Send_GoldKeyCommand(BYTE Action, const char* Data)
{
    Send<ESendSlot::GoldKeyCommand>(Action, Data);
}

void UZKNetwork::Send_CreateChatRoom()
{
    Send<ESendSlot::CreateChatRoom>();
}

void UZKNetwork::Send_ChatRoomChanged()
{
    Send<ESendSlot::ChatRoomChanged>();
}

// When the request is dropped, SendEncoded logs the slot's name alone, so the password stays out
// of the log.
void UZKNetwork::Send_JoinChatRoom(WORD RoomID, const char* Password)
{
    Send<ESendSlot::JoinChatRoom>(RoomID, Password);
}

void UZKNetwork::Send_RefuseChatRoomInvite(WORD RoomID, const char* ChannelName)
{
    Send<ESendSlot::RefuseChatRoomInvite>(RoomID, ChannelName);
}

// As with Send_PetItemPacket, the packet is input to the encoding; being const here, it can't be
// changed through this pointer.
void UZKNetwork::Send_ConGamePacket(BYTE Kind, const FSMessagePacket* Packet)
{
    Send<ESendSlot::ConGamePacket>(Kind, Packet);
}

// Eight fields, the last three being INTs of one type: their order is the sole thing that tells
// them apart.
void UZKNetwork::Send_ActivityCommand(BYTE Action, WORD ActivityID, BYTE Param, DWORD TargetID,
                                      WORD ButtonCommand, INT Extra1, INT Extra2, INT Extra3)
{
    Send<ESendSlot::ActivityCommand>(Action, ActivityID, Param, TargetID, ButtonCommand, Extra1, Extra2,
                                     Extra3);
}

// Both cells are passed whatever Count says, because the row's field count doesn't vary with it.
void UZKNetwork::Send_ConGameCommand(BYTE Kind, BYTE Action, INT Param1, INT Param2, BYTE Count, INT Cell1,
                                     INT Cell2)
{
    Send<ESendSlot::ConGameCommand>(Kind, Action, Param1, Param2, Count, Cell1, Cell2);
}

void UZKNetwork::Send_LeaveActivity(BYTE Value)
{
    Send<ESendSlot::LeaveActivity>(Value);
}

void UZKNetwork::Send_ArenaSignUpAck()
{
    Send<ESendSlot::ArenaSignUpAck>();
}

void UZKNetwork::Send_AskNextAuctionItems()
{
    Send<ESendSlot::AskNextAuctionItems>();
}

void UZKNetwork::Send_UseHenshinStone(BYTE BagIndex)
{
    Send<ESendSlot::UseHenshinStone>(BagIndex);
}

// A list that passes the message size is dropped whole, so no part of it is sent; a long one has
// to be split into several calls.
void UZKNetwork::Send_ReportAchievements(INT Count, const WORD* AchievementIDs)
{
    Send<ESendSlot::ReportAchievements>(Count, AchievementIDs);
}

// A request made while the connection is down isn't repeated once it is open again; the caller
// would have to ask anew.
void UZKNetwork::Send_SlotMachinePlay(BYTE Mode)
{
    Send<ESendSlot::SlotMachinePlay>(Mode);
}
