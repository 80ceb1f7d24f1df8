// The network package's network object "ZKNethandle.ZKNetwork": a TCP
// client of the game server, polled by Tick on the game thread. It frames
// every request of the send interface by the send table, hands every
// received message to the receive handler bound to its main id, and reports
// the game connection's results to the engine object.
#pragma once

#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "net/SendTable.h"

#include "TcpConnection.h"

#include <memory>

// Where the connection results go: the engine object by default.
class FZKNetListener
{
public:
    virtual ~FZKNetListener() = default;
    virtual void OnConnectZkServer() = 0;
    virtual void OnDisConnectZkServer() = 0;
};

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

    // Replace the engine object's receive object and the engine object as
    // the receiver of messages and of connection results (null: the engine
    // object's again).
    void SetReceiver(FZKNetRcv* InReceiver) { Receiver = InReceiver; }
    void SetListener(FZKNetListener* InListener) { Listener = InListener; }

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

    // clang-format off
    void Send_Login(const char* AccountID, const char* Password) override { Send<ESendSlot::Login>(AccountID, Password); }
    void Send_SelectRole(BYTE RoleIndex) override { Send<ESendSlot::SelectRole>(RoleIndex); }
    void Send_ExitGame(BYTE Value) override { Send<ESendSlot::ExitGame>(Value); }
    void Send_FileCheckSum(INT FileCount, const INT* Values) override { Send<ESendSlot::FileCheckSum>(FileCount, Values); }
    void Send_LoginEcho() override { Send<ESendSlot::LoginEcho>(); }
    void Send_BackToServerSelect() override { Send<ESendSlot::BackToServerSelect>(); }
    void Send_AllowReLogin() override { Send<ESendSlot::AllowReLogin>(); }
    void Send_SpeedCheckFail() override { Send<ESendSlot::SpeedCheckFail>(); }
    void Send_SimulatorOffline() override { Send<ESendSlot::SimulatorOffline>(); }
    void Send_RGPS(DWORD Value) override { Send<ESendSlot::RGPS>(Value); }
    void Send_SimulatorOn() override { Send<ESendSlot::SimulatorOn>(); }
    void Send_AllyExpAdd() override { Send<ESendSlot::AllyExpAdd>(); }
    void Send_MapLoadDone() override { Send<ESendSlot::MapLoadDone>(); }
    void Send_PostLogin() override { Send<ESendSlot::PostLogin>(); }
    void Send_AskChildAACountDown() override { Send<ESendSlot::AskChildAACountDown>(); }
    void Send_Move(BYTE Kind, INT PointCount, const void* Points, BYTE FloorID) override { Send<ESendSlot::Move>(Kind, PointCount, Points, FloorID); }
    void Send_PetMove(BYTE Kind, const short* Points, BYTE FloorID, INT Unused) override { Send<ESendSlot::PetMove>(Kind, Points, FloorID, Unused); }
    void Send_ItemCommand(BYTE Category, BYTE Action, BYTE BagSlot, BYTE Flag, WORD ItemID, INT Count) override { Send<ESendSlot::ItemCommand>(Category, Action, BagSlot, Flag, ItemID, Count); }
    void Send_Mount(BYTE Action, BYTE BagSlot, WORD ItemID) override { Send<ESendSlot::Mount>(Action, BagSlot, ItemID); }
    void Send_TranCallReply(BYTE Type, BYTE Answer, DWORD RequesterID) override { Send<ESendSlot::TranCallReply>(Type, Answer, RequesterID); }
    void Send_ChangeEquip(const BYTE* Record) override { Send<ESendSlot::ChangeEquip>(Record); }
    void Send_FreshItem(BYTE Page, BYTE Count, const BYTE* Order) override { Send<ESendSlot::FreshItem>(Page, Count, Order); }
    void Send_UseExchangeCard(BYTE BagSlot, WORD CardItemID, WORD Choice, BYTE Option) override { Send<ESendSlot::UseExchangeCard>(BagSlot, CardItemID, Choice, Option); }
    void Send_GetQuest(BYTE BagSlot, WORD ItemID) override { Send<ESendSlot::GetQuest>(BagSlot, ItemID); }
    void Send_UseSpecialItem(const char* Data, INT Length) override { Send<ESendSlot::UseSpecialItem>(Data, Length); }
    void Send_UseItemWithKey(BYTE KeyBagSlot, WORD KeyItemID, BYTE BagSlot, WORD ItemID, BYTE UseKind) override { Send<ESendSlot::UseItemWithKey>(KeyBagSlot, KeyItemID, BagSlot, ItemID, UseKind); }
    void Send_ComposeItem(BYTE BagSlot, WORD ItemID, BYTE Mode) override { Send<ESendSlot::ComposeItem>(BagSlot, ItemID, Mode); }
    void Send_StoreCardCommand(BYTE Action, DWORD Value1, DWORD Value2, DWORD Value3, DWORD Value4) override { Send<ESendSlot::StoreCardCommand>(Action, Value1, Value2, Value3, Value4); }
    void Send_UsePositioner(WORD ItemID) override { Send<ESendSlot::UsePositioner>(ItemID); }
    void Send_ReturnScroll(BYTE Step, BYTE BagSlot, WORD ItemID) override { Send<ESendSlot::ReturnScroll>(Step, BagSlot, ItemID); }
    void Send_WorldMapTransfer(BYTE BagSlot, WORD ItemID, BYTE Destination) override { Send<ESendSlot::WorldMapTransfer>(BagSlot, ItemID, Destination); }
    void Send_TreaseDrug(BYTE Action, WORD DrugItemID) override { Send<ESendSlot::TreaseDrug>(Action, DrugItemID); }
    void Send_ReviveOtherByItem(DWORD TargetRoleID, BYTE BagSlot, WORD ItemID) override { Send<ESendSlot::ReviveOtherByItem>(TargetRoleID, BagSlot, ItemID); }
    void Send_AutoBuyItem(WORD ItemID) override { Send<ESendSlot::AutoBuyItem>(ItemID); }
    void Send_RoleEffectSwitch(BYTE Kind, BYTE On) override { Send<ESendSlot::RoleEffectSwitch>(Kind, On); }
    void Send_Emotion(BYTE Kind, BYTE Value, DWORD Param) override { Send<ESendSlot::Emotion>(Kind, Value, Param); }
    void Send_TeamMisc(BYTE Op, DWORD RoleIDOrAnswer, BYTE Param, BYTE Flag) override { Send<ESendSlot::TeamMisc>(Op, RoleIDOrAnswer, Param, Flag); }
    void Send_TeleportToTeamMember(DWORD MemberRoleID, BYTE BagSlot, WORD ItemID) override { Send<ESendSlot::TeleportToTeamMember>(MemberRoleID, BagSlot, ItemID); }
    void Send_FightCommand(BYTE Kind, DWORD Param, BYTE Param2) override { Send<ESendSlot::FightCommand>(Kind, Param, Param2); }
    void Send_PowerUpKungfu(BYTE Action, BYTE Param) override { Send<ESendSlot::PowerUpKungfu>(Action, Param); }
    void Send_KungfuAttack(BYTE Kind, WORD SkillID, DWORD TargetID, WORD X, WORD Y) override { Send<ESendSlot::KungfuAttack>(Kind, SkillID, TargetID, X, Y); }
    void Send_MoveForKungfu(INT PointCount, const void* Points, WORD SkillID) override { Send<ESendSlot::MoveForKungfu>(PointCount, Points, SkillID); }
    void Send_CoMountReply(BYTE Kind, BYTE Answer) override { Send<ESendSlot::CoMountReply>(Kind, Answer); }
    void Send_PetCommand(BYTE Kind, INT Value1, INT Value2, INT Value3, INT Value4, INT Value5, INT Value6, INT Value7, INT Value8) override { Send<ESendSlot::PetCommand>(Kind, Value1, Value2, Value3, Value4, Value5, Value6, Value7, Value8); }
    void Send_PetItemPacket(BYTE Kind, FSMessagePacket* Packet) override { Send<ESendSlot::PetItemPacket>(Kind, Packet); }
    void Send_ReviveByItem(BYTE BagSlot, WORD ItemID) override { Send<ESendSlot::ReviveByItem>(BagSlot, ItemID); }
    void Send_ReviveByItemReply(BYTE Kind, BYTE Answer) override { Send<ESendSlot::ReviveByItemReply>(Kind, Answer); }
    void Send_GroundKungfu944(WORD SkillID, WORD X, WORD Y) override { Send<ESendSlot::GroundKungfu944>(SkillID, X, Y); }
    void Send_GroundKungfu970(WORD SkillID, WORD X, WORD Y) override { Send<ESendSlot::GroundKungfu970>(SkillID, X, Y); }
    void Send_GroundKungfu974(WORD SkillID, WORD X, WORD Y) override { Send<ESendSlot::GroundKungfu974>(SkillID, X, Y); }
    void Send_GroundKungfu976(WORD SkillID, BYTE Mode, BYTE Param, WORD X, WORD Y) override { Send<ESendSlot::GroundKungfu976>(SkillID, Mode, Param, X, Y); }
    void Send_GroundKungfuAlt(WORD SkillID, BYTE Mode, BYTE Param, WORD X, WORD Y) override { Send<ESendSlot::GroundKungfuAlt>(SkillID, Mode, Param, X, Y); }
    void Send_EventTrigger(DWORD NpcID, BYTE TriggerType) override { Send<ESendSlot::EventTrigger>(NpcID, TriggerType); }
    void Send_CallToSide(DWORD TargetRoleID, BYTE PayKind, WORD BagSlot, WORD ItemID) override { Send<ESendSlot::CallToSide>(TargetRoleID, PayKind, BagSlot, ItemID); }
    void Send_CallToSideReply(DWORD CallerRoleID, BYTE Answer) override { Send<ESendSlot::CallToSideReply>(CallerRoleID, Answer); }
    void Send_CallToSideConfirm(DWORD TargetRoleID, BYTE Step, BYTE PayKind, WORD BagSlot, WORD ItemID) override { Send<ESendSlot::CallToSideConfirm>(TargetRoleID, Step, PayKind, BagSlot, ItemID); }
    void Send_EventTriggerB(BYTE BlockID, BYTE TriggerType) override { Send<ESendSlot::EventTriggerB>(BlockID, TriggerType); }
    void Send_EventClose() override { Send<ESendSlot::EventClose>(); }
    void Send_EventTalkSelect() override { Send<ESendSlot::EventTalkSelect>(); }
    void Send_TraceTeleportBlock(BYTE Kind, const BYTE* Block) override { Send<ESendSlot::TraceTeleportBlock>(Kind, Block); }
    void Send_TeleportToRole(BYTE Kind, DWORD RoleID, BYTE Answer) override { Send<ESendSlot::TeleportToRole>(Kind, RoleID, Answer); }
    void Send_TraceTeleportConfirmed(const char* Block) override { Send<ESendSlot::TraceTeleportConfirmed>(Block); }
    void Send_ScenarioTransfer(WORD DestinationID, BYTE BagIndex, WORD ItemID) override { Send<ESendSlot::ScenarioTransfer>(DestinationID, BagIndex, ItemID); }
    void Send_ShareQuestReply(BYTE Kind, BYTE Answer, DWORD SharerRoleID) override { Send<ESendSlot::ShareQuestReply>(Kind, Answer, SharerRoleID); }
    void Send_ZazenCommand(BYTE Kind, BYTE Param) override { Send<ESendSlot::ZazenCommand>(Kind, Param); }
    void Send_ResourceCollect(BYTE Action, BYTE BagIndex, WORD ItemID) override { Send<ESendSlot::ResourceCollect>(Action, BagIndex, ItemID); }
    void Send_EnterInstanceReply(BYTE Answer) override { Send<ESendSlot::EnterInstanceReply>(Answer); }
    void Send_DeleteKungfu(WORD A, WORD B, BYTE C, WORD Mode) override { Send<ESendSlot::DeleteKungfu>(A, B, C, Mode); }
    void Send_XItemPasswordFail(BYTE Kind) override { Send<ESendSlot::XItemPasswordFail>(Kind); }
    void Send_AskTeamMemberPositions() override { Send<ESendSlot::AskTeamMemberPositions>(); }
    void Send_MatineeFinished() override { Send<ESendSlot::MatineeFinished>(); }
    void Send_RookieGuideLessonMark(BYTE Lesson) override { Send<ESendSlot::RookieGuideLessonMark>(Lesson); }
    void Send_GuildAllyCleared(BYTE Value) override { Send<ESendSlot::GuildAllyCleared>(Value); }
    void Send_QuitMassacre() override { Send<ESendSlot::QuitMassacre>(); }
    void Send_LeaveActivityScene() override { Send<ESendSlot::LeaveActivityScene>(); }
    void Send_PendingRequestReply(DWORD RoleID, BYTE Answer) override { Send<ESendSlot::PendingRequestReply>(RoleID, Answer); }
    void Send_MateConfirm(BYTE Answer) override { Send<ESendSlot::MateConfirm>(Answer); }
    void Send_MateChanged() override { Send<ESendSlot::MateChanged>(); }
    void Send_MateLeaveReply(BYTE Answer) override { Send<ESendSlot::MateLeaveReply>(Answer); }
    void Send_Firework(BYTE Kind, WORD ItemID, DWORD TargetID) override { Send<ESendSlot::Firework>(Kind, ItemID, TargetID); }
    void Send_FriendInviteReply(BYTE Answer) override { Send<ESendSlot::FriendInviteReply>(Answer); }
    void Send_WorldSyncDone(BYTE Value) override { Send<ESendSlot::WorldSyncDone>(Value); }
    void Send_FriendAdded() override { Send<ESendSlot::FriendAdded>(); }
    void Send_TraceTeleport(BYTE Kind, DWORD TargetID, BYTE Variant, BYTE Bag, WORD BagSlot, WORD ItemID) override { Send<ESendSlot::TraceTeleport>(Kind, TargetID, Variant, Bag, BagSlot, ItemID); }
    void Send_AskEnemyList() override { Send<ESendSlot::AskEnemyList>(); }
    void Send_RejectBlockedRole(DWORD SenderRoleID) override { Send<ESendSlot::RejectBlockedRole>(SenderRoleID); }
    void Send_AskFateListForCombo() override { Send<ESendSlot::AskFateListForCombo>(); }
    void Send_InviteFate(DWORD RoleID) override { Send<ESendSlot::InviteFate>(RoleID); }
    void Send_DeleteFateReply(BYTE Answer, DWORD RequesterRoleID) override { Send<ESendSlot::DeleteFateReply>(Answer, RequesterRoleID); }
    void Send_FateCombo() override { Send<ESendSlot::FateCombo>(); }
    void Send_GiveFatePresent(DWORD TargetRoleID, BYTE BagSlot, WORD ItemID) override { Send<ESendSlot::GiveFatePresent>(TargetRoleID, BagSlot, ItemID); }
    void Send_ContinuousSellItem(BYTE Count) override { Send<ESendSlot::ContinuousSellItem>(Count); }
    void Send_GuildListAck() override { Send<ESendSlot::GuildListAck>(); }
    void Send_CreateGuild(const char* Name) override { Send<ESendSlot::CreateGuild>(Name); }
    void Send_GuildInviteReply(BYTE Answer, DWORD InviterRoleID) override { Send<ESendSlot::GuildInviteReply>(Answer, InviterRoleID); }
    void Send_GuildConvene() override { Send<ESendSlot::GuildConvene>(); }
    void Send_GoToGuildConvener(DWORD ConvenerRoleID) override { Send<ESendSlot::GoToGuildConvener>(ConvenerRoleID); }
    void Send_BuyGuildConvene() override { Send<ESendSlot::BuyGuildConvene>(); }
    void Send_ApplyJoinGuild(WORD GuildID) override { Send<ESendSlot::ApplyJoinGuild>(GuildID); }
    void Send_GuildApplicantChanged() override { Send<ESendSlot::GuildApplicantChanged>(); }
    void Send_CancelApplyJoinGuild() override { Send<ESendSlot::CancelApplyJoinGuild>(); }
    void Send_AllyApplicantChanged() override { Send<ESendSlot::AllyApplicantChanged>(); }
    void Send_ApplyJoinAlly(WORD AllyID) override { Send<ESendSlot::ApplyJoinAlly>(AllyID); }
    void Send_CancelApplyJoinAlly() override { Send<ESendSlot::CancelApplyJoinAlly>(); }
    void Send_GuildBattleInviteReply(BYTE Answer, DWORD InviteID, WORD GuildID) override { Send<ESendSlot::GuildBattleInviteReply>(Answer, InviteID, GuildID); }
    void Send_AskAllyChallengeData() override { Send<ESendSlot::AskAllyChallengeData>(); }
    void Send_AllyListAck() override { Send<ESendSlot::AllyListAck>(); }
    void Send_CreateAlly(const char* Name, BYTE Mode) override { Send<ESendSlot::CreateAlly>(Name, Mode); }
    void Send_AllyInviteReply(BYTE Answer, DWORD InviterRoleID) override { Send<ESendSlot::AllyInviteReply>(Answer, InviterRoleID); }
    void Send_AskAllyFlagData(WORD AllyID, BYTE Param) override { Send<ESendSlot::AskAllyFlagData>(AllyID, Param); }
    void Send_TradeCommand(BYTE Family, BYTE Action, BYTE Param1, WORD Param2, INT Param3, INT Param4, INT Param5, const BYTE* Data, INT Param6) override { Send<ESendSlot::TradeCommand>(Family, Action, Param1, Param2, Param3, Param4, Param5, Data, Param6); }
    void Send_EventOpenUI(WORD Kind) override { Send<ESendSlot::EventOpenUI>(Kind); }
    void Send_EventOpenUI4() override { Send<ESendSlot::EventOpenUI4>(); }
    void Send_DeliveryBox1Received() override { Send<ESendSlot::DeliveryBox1Received>(); }
    void Send_AskTreasureData() override { Send<ESendSlot::AskTreasureData>(); }
    void Send_TreasureReset() override { Send<ESendSlot::TreasureReset>(); }
    void Send_GoldKeyCommand(BYTE Action, const char* Data) override { Send<ESendSlot::GoldKeyCommand>(Action, Data); }
    void Send_CreateChatRoom() override { Send<ESendSlot::CreateChatRoom>(); }
    void Send_ChatRoomChanged() override { Send<ESendSlot::ChatRoomChanged>(); }
    void Send_JoinChatRoom(WORD RoomID, const char* Password) override { Send<ESendSlot::JoinChatRoom>(RoomID, Password); }
    void Send_RefuseChatRoomInvite(WORD RoomID, const char* ChannelName) override { Send<ESendSlot::RefuseChatRoomInvite>(RoomID, ChannelName); }
    void Send_ConGamePacket(BYTE Kind, const FSMessagePacket* Packet) override { Send<ESendSlot::ConGamePacket>(Kind, Packet); }
    void Send_ActivityCommand(BYTE Action, WORD ActivityID, BYTE Param, DWORD TargetID, WORD ButtonCommand, INT Extra1, INT Extra2, INT Extra3) override { Send<ESendSlot::ActivityCommand>(Action, ActivityID, Param, TargetID, ButtonCommand, Extra1, Extra2, Extra3); }
    void Send_ConGameCommand(BYTE Kind, BYTE Action, INT Param1, INT Param2, BYTE Count, INT Cell1, INT Cell2) override { Send<ESendSlot::ConGameCommand>(Kind, Action, Param1, Param2, Count, Cell1, Cell2); }
    void Send_LeaveActivity(BYTE Value) override { Send<ESendSlot::LeaveActivity>(Value); }
    void Send_ArenaSignUpAck() override { Send<ESendSlot::ArenaSignUpAck>(); }
    void Send_AskNextAuctionItems() override { Send<ESendSlot::AskNextAuctionItems>(); }
    void Send_UseHenshinStone(BYTE BagIndex) override { Send<ESendSlot::UseHenshinStone>(BagIndex); }
    void Send_ReportAchievements(INT Count, const WORD* AchievementIDs) override { Send<ESendSlot::ReportAchievements>(Count, AchievementIDs); }
    void Send_SlotMachinePlay(BYTE Mode) override { Send<ESendSlot::SlotMachinePlay>(Mode); }
    // clang-format on

private:
    void StartGameConnection(const char* Address, INT Port);
    void StartProbe(const char* Address, INT Port);
    void TickProbes();
    void DeliverReceived();
    void ReportConnected();
    void ReportDisconnected();

    FZKNetRcv* Receiver = nullptr;
    FZKNetListener* Listener = nullptr;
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
