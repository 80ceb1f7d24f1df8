// The network package's network object "ZKNethandle.ZKNetwork": a TCP
// client of the game server, polled by Tick on the game thread. It frames
// every request of the send interface by the send table, hands every
// received message to the receive handler bound to its main id, and reports
// the game connection's results to the engine object.
#pragma once

#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "net/SendTable.h"

#include "NetPartners.h"
#include "TcpConnection.h"

#include <memory>

class UZKNetwork : public UZKNet
{
    DECLARE_CLASS(UZKNetwork, UZKNet, ZKNethandle)

public:
    // The ports of the status connects that are not the game connection.
    enum
    {
        PORT_Echo = 6789,
        PORT_Signal = 7716
    };

    UZKNetwork();
    ~UZKNetwork() override;
    void Destroy() override;

    void SetPartners(const FZKNetPartners& InPartners) { Partners = InPartners; }

    void Tick(FLOAT DeltaTime) override;
    void Init() override;
    BYTE GetConnectState() override;
    void Connect(const char* Address, INT Port) override;
    void ConnectShiftIP(const char* Address, INT Port) override;
    void Disconnect() override;

    // Encodes one request by its table row and queues it on the game
    // connection; dropped (and logged) while that is not open.
    template <ESendSlot Slot, class... TArgs> void Send(TArgs... Args)
    {
        static_assert(sizeof...(TArgs) == ZkSendSlot(Slot).FieldCount, "arguments follow the table row");
        const FSendArg Values[sizeof...(TArgs) + 1] = {FSendArg(Args)..., FSendArg(0)};
        SendEncoded(ZkSendSlot(Slot), Values);
    }
    void SendEncoded(const FSendSlot& Slot, const FSendArg* Args);

    // The send interface.
    // clang-format off
    void Send_Login(const char* AccountID, const char* Password) override;
    void Send_SelectRole(BYTE RoleIndex) override;
    void Send_ExitGame(BYTE Value) override;
    void Send_FileCheckSum(INT FileCount, const INT* Values) override;
    void Send_LoginEcho() override;
    void Send_BackToServerSelect() override;
    void Send_AllowReLogin() override;
    void Send_SpeedCheckFail() override;
    void Send_SimulatorOffline() override;
    void Send_RGPS(DWORD Value) override;
    void Send_SimulatorOn() override;
    void Send_AllyExpAdd() override;
    void Send_MapLoadDone() override;
    void Send_PostLogin() override;
    void Send_AskChildAACountDown() override;
    void Send_Move(BYTE Kind, INT PointCount, const void* Points, BYTE FloorID) override;
    void Send_PetMove(BYTE Kind, const short* Points, BYTE FloorID, INT Unused) override;
    void Send_ItemCommand(BYTE Category, BYTE Action, BYTE BagSlot, BYTE Flag, WORD ItemID, INT Count) override;
    void Send_Mount(BYTE Action, BYTE BagSlot, WORD ItemID) override;
    void Send_TranCallReply(BYTE Type, BYTE Answer, DWORD RequesterID) override;
    void Send_ChangeEquip(const BYTE* Record) override;
    void Send_FreshItem(BYTE Page, BYTE Count, const BYTE* Order) override;
    void Send_UseExchangeCard(BYTE BagSlot, WORD CardItemID, WORD Choice, BYTE Option) override;
    void Send_GetQuest(BYTE BagSlot, WORD ItemID) override;
    void Send_UseSpecialItem(const char* Data, INT Length) override;
    void Send_UseItemWithKey(BYTE KeyBagSlot, WORD KeyItemID, BYTE BagSlot, WORD ItemID, BYTE UseKind) override;
    void Send_ComposeItem(BYTE BagSlot, WORD ItemID, BYTE Mode) override;
    void Send_StoreCardCommand(BYTE Action, DWORD Value1, DWORD Value2, DWORD Value3, DWORD Value4) override;
    void Send_UsePositioner(WORD ItemID) override;
    void Send_ReturnScroll(BYTE Step, BYTE BagSlot, WORD ItemID) override;
    void Send_WorldMapTransfer(BYTE BagSlot, WORD ItemID, BYTE Destination) override;
    void Send_TreaseDrug(BYTE Action, WORD DrugItemID) override;
    void Send_ReviveOtherByItem(DWORD TargetRoleID, BYTE BagSlot, WORD ItemID) override;
    void Send_AutoBuyItem(WORD ItemID) override;
    void Send_RoleEffectSwitch(BYTE Kind, BYTE On) override;
    void Send_Emotion(BYTE Kind, BYTE Value, DWORD Param) override;
    void Send_TeamMisc(BYTE Op, DWORD RoleIDOrAnswer, BYTE Param, BYTE Flag) override;
    void Send_TeleportToTeamMember(DWORD MemberRoleID, BYTE BagSlot, WORD ItemID) override;
    void Send_FightCommand(BYTE Kind, DWORD Param, BYTE Param2) override;
    void Send_PowerUpKungfu(BYTE Action, BYTE Param) override;
    void Send_KungfuAttack(BYTE Kind, WORD SkillID, DWORD TargetID, WORD X, WORD Y) override;
    void Send_MoveForKungfu(INT PointCount, const void* Points, WORD SkillID) override;
    void Send_CoMountReply(BYTE Kind, BYTE Answer) override;
    void Send_PetCommand(BYTE Kind, INT Value1, INT Value2, INT Value3, INT Value4, INT Value5, INT Value6, INT Value7, INT Value8) override;
    void Send_PetItemPacket(BYTE Kind, FSMessagePacket* Packet) override;
    void Send_ReviveByItem(BYTE BagSlot, WORD ItemID) override;
    void Send_ReviveByItemReply(BYTE Kind, BYTE Answer) override;
    void Send_GroundKungfu944(WORD SkillID, WORD X, WORD Y) override;
    void Send_GroundKungfu970(WORD SkillID, WORD X, WORD Y) override;
    void Send_GroundKungfu974(WORD SkillID, WORD X, WORD Y) override;
    void Send_GroundKungfu976(WORD SkillID, BYTE Mode, BYTE Param, WORD X, WORD Y) override;
    void Send_GroundKungfuAlt(WORD SkillID, BYTE Mode, BYTE Param, WORD X, WORD Y) override;
    void Send_EventTrigger(DWORD NpcID, BYTE TriggerType) override;
    void Send_CallToSide(DWORD TargetRoleID, BYTE PayKind, WORD BagSlot, WORD ItemID) override;
    void Send_CallToSideReply(DWORD CallerRoleID, BYTE Answer) override;
    void Send_CallToSideConfirm(DWORD TargetRoleID, BYTE Step, BYTE PayKind, WORD BagSlot, WORD ItemID) override;
    void Send_EventTriggerB(BYTE BlockID, BYTE TriggerType) override;
    void Send_EventClose() override;
    void Send_EventTalkSelect() override;
    void Send_TraceTeleportBlock(BYTE Kind, const BYTE* Block) override;
    void Send_TeleportToRole(BYTE Kind, DWORD RoleID, BYTE Answer) override;
    void Send_TraceTeleportConfirmed(const char* Block) override;
    void Send_ScenarioTransfer(WORD DestinationID, BYTE BagIndex, WORD ItemID) override;
    void Send_ShareQuestReply(BYTE Kind, BYTE Answer, DWORD SharerRoleID) override;
    void Send_ZazenCommand(BYTE Kind, BYTE Param) override;
    void Send_ResourceCollect(BYTE Action, BYTE BagIndex, WORD ItemID) override;
    void Send_EnterInstanceReply(BYTE Answer) override;
    void Send_DeleteKungfu(WORD A, WORD B, BYTE C, WORD Mode) override;
    void Send_XItemPasswordFail(BYTE Kind) override;
    void Send_AskTeamMemberPositions() override;
    void Send_MatineeFinished() override;
    void Send_RookieGuideLessonMark(BYTE Lesson) override;
    void Send_GuildAllyCleared(BYTE Value) override;
    void Send_QuitMassacre() override;
    void Send_LeaveActivityScene() override;
    void Send_PendingRequestReply(DWORD RoleID, BYTE Answer) override;
    void Send_MateConfirm(BYTE Answer) override;
    void Send_MateChanged() override;
    void Send_MateLeaveReply(BYTE Answer) override;
    void Send_Firework(BYTE Kind, WORD ItemID, DWORD TargetID) override;
    void Send_FriendInviteReply(BYTE Answer) override;
    void Send_WorldSyncDone(BYTE Value) override;
    void Send_FriendAdded() override;
    void Send_TraceTeleport(BYTE Kind, DWORD TargetID, BYTE Variant, BYTE Bag, WORD BagSlot, WORD ItemID) override;
    void Send_AskEnemyList() override;
    void Send_RejectBlockedRole(DWORD SenderRoleID) override;
    void Send_AskFateListForCombo() override;
    void Send_InviteFate(DWORD RoleID) override;
    void Send_DeleteFateReply(BYTE Answer, DWORD RequesterRoleID) override;
    void Send_FateCombo() override;
    void Send_GiveFatePresent(DWORD TargetRoleID, BYTE BagSlot, WORD ItemID) override;
    void Send_ContinuousSellItem(BYTE Count) override;
    void Send_GuildListAck() override;
    void Send_CreateGuild(const char* Name) override;
    void Send_GuildInviteReply(BYTE Answer, DWORD InviterRoleID) override;
    void Send_GuildConvene() override;
    void Send_GoToGuildConvener(DWORD ConvenerRoleID) override;
    void Send_BuyGuildConvene() override;
    void Send_ApplyJoinGuild(WORD GuildID) override;
    void Send_GuildApplicantChanged() override;
    void Send_CancelApplyJoinGuild() override;
    void Send_AllyApplicantChanged() override;
    void Send_ApplyJoinAlly(WORD AllyID) override;
    void Send_CancelApplyJoinAlly() override;
    void Send_GuildBattleInviteReply(BYTE Answer, DWORD InviteID, WORD GuildID) override;
    void Send_AskAllyChallengeData() override;
    void Send_AllyListAck() override;
    void Send_CreateAlly(const char* Name, BYTE Mode) override;
    void Send_AllyInviteReply(BYTE Answer, DWORD InviterRoleID) override;
    void Send_AskAllyFlagData(WORD AllyID, BYTE Param) override;
    void Send_TradeCommand(BYTE Family, BYTE Action, BYTE Param1, WORD Param2, INT Param3, INT Param4, INT Param5, const BYTE* Data, INT Param6) override;
    void Send_EventOpenUI(WORD Kind) override;
    void Send_EventOpenUI4() override;
    void Send_DeliveryBox1Received() override;
    void Send_AskTreasureData() override;
    void Send_TreasureReset() override;
    void Send_GoldKeyCommand(BYTE Action, const char* Data) override;
    void Send_CreateChatRoom() override;
    void Send_ChatRoomChanged() override;
    void Send_JoinChatRoom(WORD RoomID, const char* Password) override;
    void Send_RefuseChatRoomInvite(WORD RoomID, const char* ChannelName) override;
    void Send_ConGamePacket(BYTE Kind, const FSMessagePacket* Packet) override;
    void Send_ActivityCommand(BYTE Action, WORD ActivityID, BYTE Param, DWORD TargetID, WORD ButtonCommand, INT Extra1, INT Extra2, INT Extra3) override;
    void Send_ConGameCommand(BYTE Kind, BYTE Action, INT Param1, INT Param2, BYTE Count, INT Cell1, INT Cell2) override;
    void Send_LeaveActivity(BYTE Value) override;
    void Send_ArenaSignUpAck() override;
    void Send_AskNextAuctionItems() override;
    void Send_UseHenshinStone(BYTE BagIndex) override;
    void Send_ReportAchievements(INT Count, const WORD* AchievementIDs) override;
    void Send_SlotMachinePlay(BYTE Mode) override;
    // clang-format on

private:
    void StartGameConnection(const char* Address, INT Port);
    void StartProbe(const char* Address, INT Port);
    void TickProbes();
    void DeliverReceived();
    void ReportConnected();
    void ReportDisconnected();

    FZKNetPartners Partners;
    FTcpConnection Game;
    // A connect that failed before it started; reported by the next tick, so
    // the caller's own steps after Connect come first.
    bool bPendingFailure = false;
    // Raised by every new or closed game connection: delivery stops when a
    // handler replaces the connection it is reading.
    INT Generation = 0;
    // The echo and signal connects: opened, and closed when they are up.
    FTcpConnection Probes[2];
    // The message being delivered (too large for the stack of every tick).
    std::unique_ptr<FSMessagePacket> Incoming;
    std::unique_ptr<FSMessagePacket> Outgoing;
};
