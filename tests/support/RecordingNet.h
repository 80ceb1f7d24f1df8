// A network object for tests: it keeps every call of the send interface the
// client makes, in order, with its arguments, and answers GetConnectState
// with ConnectState. Make it with ConstructObject<URecordingNet>().
#pragma once

#include "data/ZKNet.h"

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <vector>

// One argument as the call passed it: a number, the bytes of a text (without
// its terminator) or of what a pointer argument pointed at, or a null pointer.
struct FNetArg
{
    enum EKind
    {
        Number,
        Real,
        Bytes,
        Null
    };

    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    FNetArg(T V) : Kind(Number), Value(static_cast<long long>(V))
    {
    }
    template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    FNetArg(T V) : Kind(Real), RealValue(static_cast<double>(V))
    {
    }
    FNetArg(std::string InData) : Kind(Bytes), Data(std::move(InData)) {}
    static FNetArg NullPointer();

    bool operator==(const FNetArg& Other) const;

    EKind Kind;
    long long Value = 0;
    double RealValue = 0;
    std::string Data;
};
std::ostream& operator<<(std::ostream& Out, const FNetArg& Arg);

struct FNetCall
{
    std::string Name;
    std::vector<FNetArg> Args;

    bool operator==(const FNetCall& Other) const { return Name == Other.Name && Args == Other.Args; }
};
std::ostream& operator<<(std::ostream& Out, const FNetCall& Call);

class URecordingNet : public UZKNet
{
    DECLARE_CLASS(URecordingNet, UZKNet, ZkTest)

public:
    std::vector<FNetCall> Calls;
    // What GetConnectState answers (the state query itself is not kept).
    BYTE ConnectState = 0;

    // The calls of that name, in order.
    std::vector<FNetCall> CallsTo(const std::string& Name) const;
    // Every kept call's name, in order (Tick left out when asked).
    std::vector<std::string> Names(bool bWithTicks = false) const;

    BYTE GetConnectState() override { return ConnectState; }

    void Tick(FLOAT DeltaTime) override { Keep("Tick", {DeltaTime}); }
    void Init() override { Keep("Init", {}); }
    void Connect(const char* Address, INT Port) override { Keep("Connect", {Text(Address), Port}); }
    void ConnectShiftIP(const char* Address, INT Port) override
    {
        Keep("ConnectShiftIP", {Text(Address), Port});
    }
    void Disconnect() override { Keep("Disconnect", {}); }
    void Send_Login(const char* AccountID, const char* Password) override
    {
        Keep("Send_Login", {Text(AccountID), Text(Password)});
    }
    void Send_SelectRole(BYTE RoleIndex) override { Keep("Send_SelectRole", {RoleIndex}); }
    void Send_ExitGame(BYTE Value) override { Keep("Send_ExitGame", {Value}); }
    void Send_FileCheckSum(INT FileCount, const INT* Values) override
    {
        Keep("Send_FileCheckSum", {FileCount, Bytes(Values, FileCount * 4)});
    }
    void Send_LoginEcho() override { Keep("Send_LoginEcho", {}); }
    void Send_BackToServerSelect() override { Keep("Send_BackToServerSelect", {}); }
    void Send_AllowReLogin() override { Keep("Send_AllowReLogin", {}); }
    void Send_SpeedCheckFail() override { Keep("Send_SpeedCheckFail", {}); }
    void Send_SimulatorOffline() override { Keep("Send_SimulatorOffline", {}); }
    void Send_RGPS(DWORD Value) override { Keep("Send_RGPS", {Value}); }
    void Send_SimulatorOn() override { Keep("Send_SimulatorOn", {}); }
    void Send_AllyExpAdd() override { Keep("Send_AllyExpAdd", {}); }
    void Send_MapLoadDone() override { Keep("Send_MapLoadDone", {}); }
    void Send_PostLogin() override { Keep("Send_PostLogin", {}); }
    void Send_AskChildAACountDown() override { Keep("Send_AskChildAACountDown", {}); }
    void Send_Move(BYTE Kind, INT PointCount, const void* Points, BYTE FloorID) override
    {
        Keep("Send_Move", {Kind, PointCount, MovePoints(PointCount, Points), FloorID});
    }
    void Send_PetMove(BYTE Kind, const short* Points, BYTE FloorID, INT Unused) override
    {
        Keep("Send_PetMove", {Kind, Bytes(Points, Kind == 11 ? 8 : 4), FloorID, Unused});
    }
    void Send_ItemCommand(BYTE Category, BYTE Action, BYTE BagSlot, BYTE Flag, WORD ItemID,
                          INT Count) override
    {
        Keep("Send_ItemCommand", {Category, Action, BagSlot, Flag, ItemID, Count});
    }
    void Send_Mount(BYTE Action, BYTE BagSlot, WORD ItemID) override
    {
        Keep("Send_Mount", {Action, BagSlot, ItemID});
    }
    void Send_TranCallReply(BYTE Type, BYTE Answer, DWORD RequesterID) override
    {
        Keep("Send_TranCallReply", {Type, Answer, RequesterID});
    }
    void Send_ChangeEquip(const BYTE* Record) override { Keep("Send_ChangeEquip", {Bytes(Record, 7)}); }
    void Send_FreshItem(BYTE Page, BYTE Count, const BYTE* Order) override
    {
        Keep("Send_FreshItem", {Page, Count, Bytes(Order, Count)});
    }
    void Send_UseExchangeCard(BYTE BagSlot, WORD CardItemID, WORD Choice, BYTE Option) override
    {
        Keep("Send_UseExchangeCard", {BagSlot, CardItemID, Choice, Option});
    }
    void Send_GetQuest(BYTE BagSlot, WORD ItemID) override { Keep("Send_GetQuest", {BagSlot, ItemID}); }
    void Send_UseSpecialItem(const char* Data, INT Length) override
    {
        Keep("Send_UseSpecialItem", {Bytes(Data, Length), Length});
    }
    void Send_UseItemWithKey(BYTE KeyBagSlot, WORD KeyItemID, BYTE BagSlot, WORD ItemID,
                             BYTE UseKind) override
    {
        Keep("Send_UseItemWithKey", {KeyBagSlot, KeyItemID, BagSlot, ItemID, UseKind});
    }
    void Send_ComposeItem(BYTE BagSlot, WORD ItemID, BYTE Mode) override
    {
        Keep("Send_ComposeItem", {BagSlot, ItemID, Mode});
    }
    void Send_StoreCardCommand(BYTE Action, DWORD Value1, DWORD Value2, DWORD Value3, DWORD Value4) override
    {
        Keep("Send_StoreCardCommand", {Action, Value1, Value2, Value3, Value4});
    }
    void Send_UsePositioner(WORD ItemID) override { Keep("Send_UsePositioner", {ItemID}); }
    void Send_ReturnScroll(BYTE Step, BYTE BagSlot, WORD ItemID) override
    {
        Keep("Send_ReturnScroll", {Step, BagSlot, ItemID});
    }
    void Send_WorldMapTransfer(BYTE BagSlot, WORD ItemID, BYTE Destination) override
    {
        Keep("Send_WorldMapTransfer", {BagSlot, ItemID, Destination});
    }
    void Send_TreaseDrug(BYTE Action, WORD DrugItemID) override
    {
        Keep("Send_TreaseDrug", {Action, DrugItemID});
    }
    void Send_ReviveOtherByItem(DWORD TargetRoleID, BYTE BagSlot, WORD ItemID) override
    {
        Keep("Send_ReviveOtherByItem", {TargetRoleID, BagSlot, ItemID});
    }
    void Send_AutoBuyItem(WORD ItemID) override { Keep("Send_AutoBuyItem", {ItemID}); }
    void Send_RoleEffectSwitch(BYTE Kind, BYTE On) override { Keep("Send_RoleEffectSwitch", {Kind, On}); }
    void Send_Emotion(BYTE Kind, BYTE Value, DWORD Param) override
    {
        Keep("Send_Emotion", {Kind, Value, Param});
    }
    void Send_TeamMisc(BYTE Op, DWORD RoleIDOrAnswer, BYTE Param, BYTE Flag) override
    {
        Keep("Send_TeamMisc", {Op, RoleIDOrAnswer, Param, Flag});
    }
    void Send_TeleportToTeamMember(DWORD MemberRoleID, BYTE BagSlot, WORD ItemID) override
    {
        Keep("Send_TeleportToTeamMember", {MemberRoleID, BagSlot, ItemID});
    }
    void Send_FightCommand(BYTE Kind, DWORD Param, BYTE Param2) override
    {
        Keep("Send_FightCommand", {Kind, Param, Param2});
    }
    void Send_PowerUpKungfu(BYTE Action, BYTE Param) override { Keep("Send_PowerUpKungfu", {Action, Param}); }
    void Send_KungfuAttack(BYTE Kind, WORD SkillID, DWORD TargetID, WORD X, WORD Y) override
    {
        Keep("Send_KungfuAttack", {Kind, SkillID, TargetID, X, Y});
    }
    void Send_MoveForKungfu(INT PointCount, const void* Points, WORD SkillID) override
    {
        Keep("Send_MoveForKungfu", {PointCount, MovePoints(PointCount, Points), SkillID});
    }
    void Send_CoMountReply(BYTE Kind, BYTE Answer) override { Keep("Send_CoMountReply", {Kind, Answer}); }
    void Send_PetCommand(BYTE Kind, INT Value1, INT Value2, INT Value3, INT Value4, INT Value5, INT Value6,
                         INT Value7, INT Value8) override
    {
        Keep("Send_PetCommand", {Kind, Value1, Value2, Value3, Value4, Value5, Value6, Value7, Value8});
    }
    void Send_PetItemPacket(BYTE Kind, FSMessagePacket* Packet) override
    {
        Keep("Send_PetItemPacket", {Kind, Payload(Packet)});
    }
    void Send_ReviveByItem(BYTE BagSlot, WORD ItemID) override
    {
        Keep("Send_ReviveByItem", {BagSlot, ItemID});
    }
    void Send_ReviveByItemReply(BYTE Kind, BYTE Answer) override
    {
        Keep("Send_ReviveByItemReply", {Kind, Answer});
    }
    void Send_GroundKungfu944(WORD SkillID, WORD X, WORD Y) override
    {
        Keep("Send_GroundKungfu944", {SkillID, X, Y});
    }
    void Send_GroundKungfu970(WORD SkillID, WORD X, WORD Y) override
    {
        Keep("Send_GroundKungfu970", {SkillID, X, Y});
    }
    void Send_GroundKungfu974(WORD SkillID, WORD X, WORD Y) override
    {
        Keep("Send_GroundKungfu974", {SkillID, X, Y});
    }
    void Send_GroundKungfu976(WORD SkillID, BYTE Mode, BYTE Param, WORD X, WORD Y) override
    {
        Keep("Send_GroundKungfu976", {SkillID, Mode, Param, X, Y});
    }
    void Send_GroundKungfuAlt(WORD SkillID, BYTE Mode, BYTE Param, WORD X, WORD Y) override
    {
        Keep("Send_GroundKungfuAlt", {SkillID, Mode, Param, X, Y});
    }
    void Send_EventTrigger(DWORD NpcID, BYTE TriggerType) override
    {
        Keep("Send_EventTrigger", {NpcID, TriggerType});
    }
    void Send_CallToSide(DWORD TargetRoleID, BYTE PayKind, WORD BagSlot, WORD ItemID) override
    {
        Keep("Send_CallToSide", {TargetRoleID, PayKind, BagSlot, ItemID});
    }
    void Send_CallToSideReply(DWORD CallerRoleID, BYTE Answer) override
    {
        Keep("Send_CallToSideReply", {CallerRoleID, Answer});
    }
    void Send_CallToSideConfirm(DWORD TargetRoleID, BYTE Step, BYTE PayKind, WORD BagSlot,
                                WORD ItemID) override
    {
        Keep("Send_CallToSideConfirm", {TargetRoleID, Step, PayKind, BagSlot, ItemID});
    }
    void Send_EventTriggerB(BYTE BlockID, BYTE TriggerType) override
    {
        Keep("Send_EventTriggerB", {BlockID, TriggerType});
    }
    void Send_EventClose() override { Keep("Send_EventClose", {}); }
    void Send_EventTalkSelect() override { Keep("Send_EventTalkSelect", {}); }
    void Send_TraceTeleportBlock(BYTE Kind, const BYTE* Block) override
    {
        Keep("Send_TraceTeleportBlock", {Kind, Address(Block)});
    }
    void Send_TeleportToRole(BYTE Kind, DWORD RoleID, BYTE Answer) override
    {
        Keep("Send_TeleportToRole", {Kind, RoleID, Answer});
    }
    void Send_TraceTeleportConfirmed(const char* Block) override
    {
        Keep("Send_TraceTeleportConfirmed", {Bytes(Block, 10)});
    }
    void Send_ScenarioTransfer(WORD DestinationID, BYTE BagIndex, WORD ItemID) override
    {
        Keep("Send_ScenarioTransfer", {DestinationID, BagIndex, ItemID});
    }
    void Send_ShareQuestReply(BYTE Kind, BYTE Answer, DWORD SharerRoleID) override
    {
        Keep("Send_ShareQuestReply", {Kind, Answer, SharerRoleID});
    }
    void Send_ZazenCommand(BYTE Kind, BYTE Param) override { Keep("Send_ZazenCommand", {Kind, Param}); }
    void Send_ResourceCollect(BYTE Action, BYTE BagIndex, WORD ItemID) override
    {
        Keep("Send_ResourceCollect", {Action, BagIndex, ItemID});
    }
    void Send_EnterInstanceReply(BYTE Answer) override { Keep("Send_EnterInstanceReply", {Answer}); }
    void Send_DeleteKungfu(WORD A, WORD B, BYTE C, WORD Mode) override
    {
        Keep("Send_DeleteKungfu", {A, B, C, Mode});
    }
    void Send_XItemPasswordFail(BYTE Kind) override { Keep("Send_XItemPasswordFail", {Kind}); }
    void Send_AskTeamMemberPositions() override { Keep("Send_AskTeamMemberPositions", {}); }
    void Send_MatineeFinished() override { Keep("Send_MatineeFinished", {}); }
    void Send_RookieGuideLessonMark(BYTE Lesson) override { Keep("Send_RookieGuideLessonMark", {Lesson}); }
    void Send_GuildAllyCleared(BYTE Value) override { Keep("Send_GuildAllyCleared", {Value}); }
    void Send_QuitMassacre() override { Keep("Send_QuitMassacre", {}); }
    void Send_LeaveActivityScene() override { Keep("Send_LeaveActivityScene", {}); }
    void Send_PendingRequestReply(DWORD RoleID, BYTE Answer) override
    {
        Keep("Send_PendingRequestReply", {RoleID, Answer});
    }
    void Send_MateConfirm(BYTE Answer) override { Keep("Send_MateConfirm", {Answer}); }
    void Send_MateChanged() override { Keep("Send_MateChanged", {}); }
    void Send_MateLeaveReply(BYTE Answer) override { Keep("Send_MateLeaveReply", {Answer}); }
    void Send_Firework(BYTE Kind, WORD ItemID, DWORD TargetID) override
    {
        Keep("Send_Firework", {Kind, ItemID, TargetID});
    }
    void Send_FriendInviteReply(BYTE Answer) override { Keep("Send_FriendInviteReply", {Answer}); }
    void Send_WorldSyncDone(BYTE Value) override { Keep("Send_WorldSyncDone", {Value}); }
    void Send_FriendAdded() override { Keep("Send_FriendAdded", {}); }
    void Send_TraceTeleport(BYTE Kind, DWORD TargetID, BYTE Variant, BYTE Bag, WORD BagSlot,
                            WORD ItemID) override
    {
        Keep("Send_TraceTeleport", {Kind, TargetID, Variant, Bag, BagSlot, ItemID});
    }
    void Send_AskEnemyList() override { Keep("Send_AskEnemyList", {}); }
    void Send_RejectBlockedRole(DWORD SenderRoleID) override
    {
        Keep("Send_RejectBlockedRole", {SenderRoleID});
    }
    void Send_AskFateListForCombo() override { Keep("Send_AskFateListForCombo", {}); }
    void Send_InviteFate(DWORD RoleID) override { Keep("Send_InviteFate", {RoleID}); }
    void Send_DeleteFateReply(BYTE Answer, DWORD RequesterRoleID) override
    {
        Keep("Send_DeleteFateReply", {Answer, RequesterRoleID});
    }
    void Send_FateCombo() override { Keep("Send_FateCombo", {}); }
    void Send_GiveFatePresent(DWORD TargetRoleID, BYTE BagSlot, WORD ItemID) override
    {
        Keep("Send_GiveFatePresent", {TargetRoleID, BagSlot, ItemID});
    }
    void Send_ContinuousSellItem(BYTE Count) override { Keep("Send_ContinuousSellItem", {Count}); }
    void Send_GuildListAck() override { Keep("Send_GuildListAck", {}); }
    void Send_CreateGuild(const char* Name) override { Keep("Send_CreateGuild", {Text(Name)}); }
    void Send_GuildInviteReply(BYTE Answer, DWORD InviterRoleID) override
    {
        Keep("Send_GuildInviteReply", {Answer, InviterRoleID});
    }
    void Send_GuildConvene() override { Keep("Send_GuildConvene", {}); }
    void Send_GoToGuildConvener(DWORD ConvenerRoleID) override
    {
        Keep("Send_GoToGuildConvener", {ConvenerRoleID});
    }
    void Send_BuyGuildConvene() override { Keep("Send_BuyGuildConvene", {}); }
    void Send_ApplyJoinGuild(WORD GuildID) override { Keep("Send_ApplyJoinGuild", {GuildID}); }
    void Send_GuildApplicantChanged() override { Keep("Send_GuildApplicantChanged", {}); }
    void Send_CancelApplyJoinGuild() override { Keep("Send_CancelApplyJoinGuild", {}); }
    void Send_AllyApplicantChanged() override { Keep("Send_AllyApplicantChanged", {}); }
    void Send_ApplyJoinAlly(WORD AllyID) override { Keep("Send_ApplyJoinAlly", {AllyID}); }
    void Send_CancelApplyJoinAlly() override { Keep("Send_CancelApplyJoinAlly", {}); }
    void Send_GuildBattleInviteReply(BYTE Answer, DWORD InviteID, WORD GuildID) override
    {
        Keep("Send_GuildBattleInviteReply", {Answer, InviteID, GuildID});
    }
    void Send_AskAllyChallengeData() override { Keep("Send_AskAllyChallengeData", {}); }
    void Send_AllyListAck() override { Keep("Send_AllyListAck", {}); }
    void Send_CreateAlly(const char* Name, BYTE Mode) override
    {
        Keep("Send_CreateAlly", {Text(Name), Mode});
    }
    void Send_AllyInviteReply(BYTE Answer, DWORD InviterRoleID) override
    {
        Keep("Send_AllyInviteReply", {Answer, InviterRoleID});
    }
    void Send_AskAllyFlagData(WORD AllyID, BYTE Param) override
    {
        Keep("Send_AskAllyFlagData", {AllyID, Param});
    }
    void Send_TradeCommand(BYTE Family, BYTE Action, BYTE Param1, WORD Param2, INT Param3, INT Param4,
                           INT Param5, const BYTE* Data, INT Param6) override
    {
        Keep("Send_TradeCommand",
             {Family, Action, Param1, Param2, Param3, Param4, Param5, Bytes(Data, Param2), Param6});
    }
    void Send_EventOpenUI(WORD Kind) override { Keep("Send_EventOpenUI", {Kind}); }
    void Send_EventOpenUI4() override { Keep("Send_EventOpenUI4", {}); }
    void Send_DeliveryBox1Received() override { Keep("Send_DeliveryBox1Received", {}); }
    void Send_AskTreasureData() override { Keep("Send_AskTreasureData", {}); }
    void Send_TreasureReset() override { Keep("Send_TreasureReset", {}); }
    void Send_GoldKeyCommand(BYTE Action, const char* Data) override
    {
        Keep("Send_GoldKeyCommand", {Action, Action == 1 ? Bytes(Data, 1) : Text(Data)});
    }
    void Send_CreateChatRoom() override { Keep("Send_CreateChatRoom", {}); }
    void Send_ChatRoomChanged() override { Keep("Send_ChatRoomChanged", {}); }
    void Send_JoinChatRoom(WORD RoomID, const char* Password) override
    {
        Keep("Send_JoinChatRoom", {RoomID, Text(Password)});
    }
    void Send_RefuseChatRoomInvite(WORD RoomID, const char* ChannelName) override
    {
        Keep("Send_RefuseChatRoomInvite", {RoomID, Text(ChannelName)});
    }
    void Send_ConGamePacket(BYTE Kind, const FSMessagePacket* Packet) override
    {
        Keep("Send_ConGamePacket", {Kind, Payload(Packet)});
    }
    void Send_ActivityCommand(BYTE Action, WORD ActivityID, BYTE Param, DWORD TargetID, WORD ButtonCommand,
                              INT Extra1, INT Extra2, INT Extra3) override
    {
        Keep("Send_ActivityCommand",
             {Action, ActivityID, Param, TargetID, ButtonCommand, Extra1, Extra2, Extra3});
    }
    void Send_ConGameCommand(BYTE Kind, BYTE Action, INT Param1, INT Param2, BYTE Count, INT Cell1,
                             INT Cell2) override
    {
        Keep("Send_ConGameCommand", {Kind, Action, Param1, Param2, Count, Cell1, Cell2});
    }
    void Send_LeaveActivity(BYTE Value) override { Keep("Send_LeaveActivity", {Value}); }
    void Send_ArenaSignUpAck() override { Keep("Send_ArenaSignUpAck", {}); }
    void Send_AskNextAuctionItems() override { Keep("Send_AskNextAuctionItems", {}); }
    void Send_UseHenshinStone(BYTE BagIndex) override { Keep("Send_UseHenshinStone", {BagIndex}); }
    void Send_ReportAchievements(INT Count, const WORD* AchievementIDs) override
    {
        Keep("Send_ReportAchievements", {Count, Bytes(AchievementIDs, Count * 2)});
    }
    void Send_SlotMachinePlay(BYTE Mode) override { Keep("Send_SlotMachinePlay", {Mode}); }

private:
    void Keep(const char* Name, std::initializer_list<FNetArg> Args);
    static FNetArg Text(const char* S);
    static FNetArg Bytes(const void* P, INT Count);
    // A packet's payload bytes in use.
    static FNetArg Payload(const FSMessagePacket* P);
    // Path points are 8 bytes each; a stop without points carries one
    // 4-byte position.
    static FNetArg MovePoints(INT PointCount, const void* Points);
    // For a block whose length the call does not tell: its address.
    static FNetArg Address(const void* P);
};
