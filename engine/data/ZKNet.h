// The network object: the client's whole send interface. The network module
// is loaded at run time as "ZKNethandle.ZKNetwork", a class derived from this
// one that implements the slots; the client only calls them, and
// GetConnectState is the one answer it reads. Replies come back as messages
// to FZKNetRcv. The slots are declared in the module's slot order, each with
// the arguments in the order every call site passes them (values that the
// call sites pass without a width given are INT); here they do nothing, so
// that the class can be made and stood in for.
#pragma once

#include "Core.h"

#include "data/MessagePacket.h"

// A slot that the client never calls. The module's own name for it is not
// the client's concern, so it is named by its slot number.
#define ZK_NET_UNCALLED(N)                                                                                   \
    virtual void Slot##N() {}

class ENGINE_API UZKNet : public UObject
{
    DECLARE_CLASS(UZKNet, UObject, Engine)

public:
    // The state GetConnectState reports while the game server is connected.
    enum
    {
        CONNECT_Connected = 2
    };

    UZKNet();
    ~UZKNet() override;

    // The slots, one line each where they fit, the uncalled ones in runs.
    // clang-format off
    // 28: every frame, before the game manager's tick
    virtual void Tick(FLOAT /*DeltaTime*/) {}
    // 29: after creation; again right after Disconnect on the connect time-out and when the lobby returns to
    // the server list
    virtual void Init() {}
    // 30: before in-game requests and on exit
    virtual BYTE GetConnectState() { return 0; }
    ZK_NET_UNCALLED(031) ZK_NET_UNCALLED(032)
    // 33: login to a game server (port 6877), echo server (6789), lobby signal server (7716)
    virtual void Connect(const char* /*Address*/, INT /*Port*/) {}
    // 34: the server named another server after a disconnect; Port 6877
    virtual void ConnectShiftIP(const char* /*Address*/, INT /*Port*/) {}
    // 35: connect time-out, back to the server list, offline entry
    virtual void Disconnect() {}
    ZK_NET_UNCALLED(036) ZK_NET_UNCALLED(037) ZK_NET_UNCALLED(038)
    // 39: connected to the game server; both are the 13-byte global texts
    virtual void Send_Login(const char* /*AccountID*/, const char* /*Password*/) {}
    // 40: automatic relogin; RoleIndex the lobby's selected slot, 1-based: 1 to 3
    virtual void Send_SelectRole(BYTE /*RoleIndex*/) {}
    ZK_NET_UNCALLED(041) ZK_NET_UNCALLED(042) ZK_NET_UNCALLED(043) ZK_NET_UNCALLED(044) ZK_NET_UNCALLED(045)
    // 46: the player leaves the game; resource-collecting relogin stops; Value always 0
    virtual void Send_ExitGame(BYTE /*Value*/) {}
    ZK_NET_UNCALLED(047)
    // 48: the server asked for the data-file check values
    virtual void Send_FileCheckSum(INT /*FileCount*/, const INT* /*Values*/) {}
    ZK_NET_UNCALLED(049)
    // 50: a login message of sub type 17 arrives
    virtual void Send_LoginEcho() {}
    // 51: the GUI asks to go back to the server list (at most once a second)
    virtual void Send_BackToServerSelect() {}
    ZK_NET_UNCALLED(052) ZK_NET_UNCALLED(053) ZK_NET_UNCALLED(054)
    // 55: the player accepts the automatic relogin
    virtual void Send_AllowReLogin() {}
    // 56: the report of the clock-consistency check
    virtual void Send_SpeedCheckFail() {}
    // 57: the automatic-play simulator meets its exit condition
    virtual void Send_SimulatorOffline() {}
    // 58: echo of the value of login sub type 44 after saving it
    virtual void Send_RGPS(DWORD /*Value*/) {}
    // 59: the automatic-play simulator is switched on
    virtual void Send_SimulatorOn() {}
    ZK_NET_UNCALLED(060)
    // 61: each interval of the alliance experience bonus
    virtual void Send_AllyExpAdd() {}
    // 62: the client is ready in a scene
    virtual void Send_MapLoadDone() {}
    ZK_NET_UNCALLED(063)
    // 64: first world entry after a login
    virtual void Send_PostLogin() {}
    // 65: every 600 s for the play-time limit of minors
    virtual void Send_AskChildAACountDown() {}
    // 66: own player's movement (Kind 1/2 path of up to 6 points of 8 bytes, 3 position, 4 stop, 5 path
    // failed, 8/9 skill buttons, 10 next turn, 16 bad start)
    virtual void Send_Move(BYTE /*Kind*/, INT /*PointCount*/, const void* /*Points*/, BYTE /*FloorID*/) {}
    // 67: pet movement (11 move, 14 stop, 15 back to master); Unused always 0
    virtual void Send_PetMove(BYTE /*Kind*/, const short* /*Points*/, BYTE /*FloorID*/, INT /*Unused*/) {}
    // 68: item use, removal, pick-up, weapon draw; BagSlot 1-based
    virtual void Send_ItemCommand(BYTE /*Category*/, BYTE /*Action*/, BYTE /*BagSlot*/, BYTE /*Flag*/,
        WORD /*ItemID*/, INT /*Count*/) {}
    // 69: mount summon (1), summon finished (2), dismount (3)
    virtual void Send_Mount(BYTE /*Action*/, BYTE /*BagSlot*/, WORD /*ItemID*/) {}
    ZK_NET_UNCALLED(070) ZK_NET_UNCALLED(071) ZK_NET_UNCALLED(072)
    // 73: answer to a call or teleport request; Answer 1 yes, 2 no
    virtual void Send_TranCallReply(BYTE /*Type*/, BYTE /*Answer*/, DWORD /*RequesterID*/) {}
    // 74: the simulator swaps equipment; Record 7 bytes: BYTE BagSlot, WORD ItemID, BYTE EquipPart, WORD
    // WornItemID, BYTE Owner 1 player/3 pet
    virtual void Send_ChangeEquip(const BYTE* /*Record*/) {}
    ZK_NET_UNCALLED(075)
    // 76: bag page sorted; Page 1-6
    virtual void Send_FreshItem(BYTE /*Page*/, BYTE /*Count*/, const BYTE* /*Order*/) {}
    ZK_NET_UNCALLED(077) ZK_NET_UNCALLED(078) ZK_NET_UNCALLED(079) ZK_NET_UNCALLED(080) ZK_NET_UNCALLED(081)
    // 82: each step of continuous exchange-card use; BagSlot 1-based
    virtual void Send_UseExchangeCard(BYTE /*BagSlot*/, WORD /*CardItemID*/, WORD /*Choice*/,
        BYTE /*Option*/) {}
    // 83: a quest item's quest is accepted
    virtual void Send_GetQuest(BYTE /*BagSlot*/, WORD /*ItemID*/) {}
    ZK_NET_UNCALLED(084) ZK_NET_UNCALLED(085) ZK_NET_UNCALLED(086) ZK_NET_UNCALLED(087) ZK_NET_UNCALLED(088)
    // 89: special item use; Length 3: BYTE BagSlot, WORD ItemID
    virtual void Send_UseSpecialItem(const char* /*Data*/, INT /*Length*/) {}
    ZK_NET_UNCALLED(090) ZK_NET_UNCALLED(091)
    // 92: use of an item that needs a key item; KeyBagSlot 1-based; BagSlot 1-based; UseKind 21
    virtual void Send_UseItemWithKey(BYTE /*KeyBagSlot*/, WORD /*KeyItemID*/, BYTE /*BagSlot*/,
        WORD /*ItemID*/, BYTE /*UseKind*/) {}
    ZK_NET_UNCALLED(093)
    // 94: a stack is turned into its product; Mode always 1
    virtual void Send_ComposeItem(BYTE /*BagSlot*/, WORD /*ItemID*/, BYTE /*Mode*/) {}
    ZK_NET_UNCALLED(095) ZK_NET_UNCALLED(096) ZK_NET_UNCALLED(097)
    // 98: store-card market (Action 3 with zeros after a deal)
    virtual void Send_StoreCardCommand(BYTE /*Action*/, DWORD /*Value1*/, DWORD /*Value2*/, DWORD /*Value3*/,
        DWORD /*Value4*/) {}
    ZK_NET_UNCALLED(099) ZK_NET_UNCALLED(100) ZK_NET_UNCALLED(101) ZK_NET_UNCALLED(102)
    // 103: positioner item use
    virtual void Send_UsePositioner(WORD /*ItemID*/) {}
    ZK_NET_UNCALLED(104) ZK_NET_UNCALLED(105)
    // 106: return scroll: ask (Step 1), timer ended (Step 2); BagSlot 1-based
    virtual void Send_ReturnScroll(BYTE /*Step*/, BYTE /*BagSlot*/, WORD /*ItemID*/) {}
    // 107: world-map teleport; BagSlot 1-based; 0 when paying money; ItemID 16 when paying money
    virtual void Send_WorldMapTransfer(BYTE /*BagSlot*/, WORD /*ItemID*/, BYTE /*Destination*/) {}
    ZK_NET_UNCALLED(108)
    // 109: stored drug: buy more (1), use (2)
    virtual void Send_TreaseDrug(BYTE /*Action*/, WORD /*DrugItemID*/) {}
    // 110: revive another player with an item; BagSlot 1-based
    virtual void Send_ReviveOtherByItem(DWORD /*TargetRoleID*/, BYTE /*BagSlot*/, WORD /*ItemID*/) {}
    // 111: buy a used-up item again
    virtual void Send_AutoBuyItem(WORD /*ItemID*/) {}
    ZK_NET_UNCALLED(112) ZK_NET_UNCALLED(113) ZK_NET_UNCALLED(114) ZK_NET_UNCALLED(115) ZK_NET_UNCALLED(116)
    // 117: role display effect switched (Kind 4 seen)
    virtual void Send_RoleEffectSwitch(BYTE /*Kind*/, BYTE /*On*/) {}
    ZK_NET_UNCALLED(118) ZK_NET_UNCALLED(119)
    // 120: emotion (Kind 5), posture (7), button (8); Param always 0
    virtual void Send_Emotion(BYTE /*Kind*/, BYTE /*Value*/, DWORD /*Param*/) {}
    // 121: team commands
    virtual void Send_TeamMisc(BYTE /*Op*/, DWORD /*RoleIDOrAnswer*/, BYTE /*Param*/, BYTE /*Flag*/) {}
    // 122: teleport to a team member with a card
    virtual void Send_TeleportToTeamMember(DWORD /*MemberRoleID*/, BYTE /*BagSlot*/, WORD /*ItemID*/) {}
    // 123: fight state (1 start, 3 stop, 4 revive, 5 revive answer, 7 PK switch, 12/13 pet)
    virtual void Send_FightCommand(BYTE /*Kind*/, DWORD /*Param*/, BYTE /*Param2*/) {}
    // 124: charged martial art: start (3), release (2); Param always 0
    virtual void Send_PowerUpKungfu(BYTE /*Action*/, BYTE /*Param*/) {}
    // 125: martial-art use
    virtual void Send_KungfuAttack(BYTE /*Kind*/, WORD /*SkillID*/, DWORD /*TargetID*/, WORD /*X*/,
        WORD /*Y*/) {}
    // 126: walking to a pending martial art's target; Points as slot 66
    virtual void Send_MoveForKungfu(INT /*PointCount*/, const void* /*Points*/, WORD /*SkillID*/) {}
    ZK_NET_UNCALLED(127) ZK_NET_UNCALLED(128)
    // 129: answer to a shared-mount invitation; Kind always 2; Answer 1 accept, 0 refuse
    virtual void Send_CoMountReply(BYTE /*Kind*/, BYTE /*Answer*/) {}
    ZK_NET_UNCALLED(130)
    // 131: pet commands (1 call out, 2 call back, 6 timed action, 9 pet item, 11); the values by kind
    virtual void Send_PetCommand(BYTE /*Kind*/, INT /*Value1*/, INT /*Value2*/, INT /*Value3*/,
        INT /*Value4*/, INT /*Value5*/, INT /*Value6*/, INT /*Value7*/, INT /*Value8*/) {}
    ZK_NET_UNCALLED(132) ZK_NET_UNCALLED(133) ZK_NET_UNCALLED(134)
    // 135: pet experience or spirit item; Kind always 1; Packet payload BYTE 24, BYTE PetIndex, WORD ItemID,
    // BYTE BagSlot
    virtual void Send_PetItemPacket(BYTE /*Kind*/, FSMessagePacket* /*Packet*/) {}
    ZK_NET_UNCALLED(136) ZK_NET_UNCALLED(137)
    // 138: self revive with an item; BagSlot 1-based
    virtual void Send_ReviveByItem(BYTE /*BagSlot*/, WORD /*ItemID*/) {}
    // 139: answer to a revive by another player; Kind always 2; Answer 1 accept, 0 refuse
    virtual void Send_ReviveByItemReply(BYTE /*Kind*/, BYTE /*Answer*/) {}
    ZK_NET_UNCALLED(140) ZK_NET_UNCALLED(141) ZK_NET_UNCALLED(142) ZK_NET_UNCALLED(143)
    // 144: ground-target martial art 944
    virtual void Send_GroundKungfu944(WORD /*SkillID*/, WORD /*X*/, WORD /*Y*/) {}
    // 145: ground-target martial art 970
    virtual void Send_GroundKungfu970(WORD /*SkillID*/, WORD /*X*/, WORD /*Y*/) {}
    // 146: ground-target martial arts 974-975, and 976 in scene 1017
    virtual void Send_GroundKungfu974(WORD /*SkillID*/, WORD /*X*/, WORD /*Y*/) {}
    // 147: ground-target martial arts 976 elsewhere, 977-979, 983, 985; Mode always 3; Param always 0
    virtual void Send_GroundKungfu976(WORD /*SkillID*/, BYTE /*Mode*/, BYTE /*Param*/,
        WORD /*X*/, WORD /*Y*/) {}
    // 148: ground-target action with the alternate skill; Mode always 3; Param always 0
    virtual void Send_GroundKungfuAlt(WORD /*SkillID*/, BYTE /*Mode*/, BYTE /*Param*/,
        WORD /*X*/, WORD /*Y*/) {}
    // 149: an NPC event triggers; TriggerType 1 click, 2 touch
    virtual void Send_EventTrigger(DWORD /*NpcID*/, BYTE /*TriggerType*/) {}
    // 150: call a player to one's side; PayKind 0 item, 1 money
    virtual void Send_CallToSide(DWORD /*TargetRoleID*/, BYTE /*PayKind*/, WORD /*BagSlot*/,
        WORD /*ItemID*/) {}
    // 151: answer to being called; Answer 0 go, 1 refuse
    virtual void Send_CallToSideReply(DWORD /*CallerRoleID*/, BYTE /*Answer*/) {}
    // 152: the called player accepted; Step always 2; BagSlot 1-based
    virtual void Send_CallToSideConfirm(DWORD /*TargetRoleID*/, BYTE /*Step*/, BYTE /*PayKind*/,
        WORD /*BagSlot*/, WORD /*ItemID*/) {}
    // 153: an area-block event triggers
    virtual void Send_EventTriggerB(BYTE /*BlockID*/, BYTE /*TriggerType*/) {}
    // 154: the current event talk ends
    virtual void Send_EventClose() {}
    ZK_NET_UNCALLED(155)
    // 156: the simulator answers a quest talk
    virtual void Send_EventTalkSelect() {}
    ZK_NET_UNCALLED(157)
    // 158: trace teleport with a destination block from the GUI
    virtual void Send_TraceTeleportBlock(BYTE /*Kind*/, const BYTE* /*Block*/) {}
    // 159: teleport to a role: ask (11), answer (12)
    virtual void Send_TeleportToRole(BYTE /*Kind*/, DWORD /*RoleID*/, BYTE /*Answer*/) {}
    // 160: the traced player accepted; Block 10 bytes: DWORD TargetRoleID, BYTE Kind, BYTE Bag, WORD BagSlot,
    // WORD ItemID
    virtual void Send_TraceTeleportConfirmed(const char* /*Block*/) {}
    // 161: teleport to a destination; BagIndex 0 when paying money; ItemID or 0
    virtual void Send_ScenarioTransfer(WORD /*DestinationID*/, BYTE /*BagIndex*/, WORD /*ItemID*/) {}
    ZK_NET_UNCALLED(162) ZK_NET_UNCALLED(163) ZK_NET_UNCALLED(164)
    // 165: answer to a shared quest; Kind always 2; Answer 0 accept, 1 refuse
    virtual void Send_ShareQuestReply(BYTE /*Kind*/, BYTE /*Answer*/, DWORD /*SharerRoleID*/) {}
    ZK_NET_UNCALLED(166)
    // 167: a click while the player meditates; Kind always 2; Param always 0
    virtual void Send_ZazenCommand(BYTE /*Kind*/, BYTE /*Param*/) {}
    ZK_NET_UNCALLED(168) ZK_NET_UNCALLED(169) ZK_NET_UNCALLED(170) ZK_NET_UNCALLED(171) ZK_NET_UNCALLED(172)
    ZK_NET_UNCALLED(173)
    ZK_NET_UNCALLED(174) ZK_NET_UNCALLED(175) ZK_NET_UNCALLED(176) ZK_NET_UNCALLED(177)
    // 178: resource gathering: start (1), tick (2, 4), stop (3)
    virtual void Send_ResourceCollect(BYTE /*Action*/, BYTE /*BagIndex*/, WORD /*ItemID*/) {}
    ZK_NET_UNCALLED(179) ZK_NET_UNCALLED(180) ZK_NET_UNCALLED(181) ZK_NET_UNCALLED(182)
    // 183: answer to an instance entry question; Answer 1 enter, 2 decline
    virtual void Send_EnterInstanceReply(BYTE /*Answer*/) {}
    ZK_NET_UNCALLED(184) ZK_NET_UNCALLED(185) ZK_NET_UNCALLED(186)
    // 187: a martial-art deletion accepted by the server
    virtual void Send_DeleteKungfu(WORD /*A*/, WORD /*B*/, BYTE /*C*/, WORD /*Mode*/) {}
    // 188: wrong bank password during a special-item action; Kind always 2
    virtual void Send_XItemPasswordFail(BYTE /*Kind*/) {}
    ZK_NET_UNCALLED(189) ZK_NET_UNCALLED(190) ZK_NET_UNCALLED(191) ZK_NET_UNCALLED(192) ZK_NET_UNCALLED(193)
    ZK_NET_UNCALLED(194)
    ZK_NET_UNCALLED(195) ZK_NET_UNCALLED(196) ZK_NET_UNCALLED(197) ZK_NET_UNCALLED(198) ZK_NET_UNCALLED(199)
    ZK_NET_UNCALLED(200)
    ZK_NET_UNCALLED(201) ZK_NET_UNCALLED(202) ZK_NET_UNCALLED(203) ZK_NET_UNCALLED(204) ZK_NET_UNCALLED(205)
    ZK_NET_UNCALLED(206)
    ZK_NET_UNCALLED(207) ZK_NET_UNCALLED(208) ZK_NET_UNCALLED(209) ZK_NET_UNCALLED(210) ZK_NET_UNCALLED(211)
    ZK_NET_UNCALLED(212)
    ZK_NET_UNCALLED(213) ZK_NET_UNCALLED(214) ZK_NET_UNCALLED(215) ZK_NET_UNCALLED(216) ZK_NET_UNCALLED(217)
    // 218: every 5 s in a team with the map open
    virtual void Send_AskTeamMemberPositions() {}
    ZK_NET_UNCALLED(219)
    // 220: a server-started cut scene ends
    virtual void Send_MatineeFinished() {}
    ZK_NET_UNCALLED(221) ZK_NET_UNCALLED(222) ZK_NET_UNCALLED(223) ZK_NET_UNCALLED(224) ZK_NET_UNCALLED(225)
    // 226: a new-player guide lesson is marked
    virtual void Send_RookieGuideLessonMark(BYTE /*Lesson*/) {}
    // 227: the own guild or alliance link becomes 0; Value always 0
    virtual void Send_GuildAllyCleared(BYTE /*Value*/) {}
    ZK_NET_UNCALLED(228) ZK_NET_UNCALLED(229)
    // 230: quitting activity 141
    virtual void Send_QuitMassacre() {}
    // 231: leaving scene 1006, 1019 or 1020
    virtual void Send_LeaveActivityScene() {}
    ZK_NET_UNCALLED(232) ZK_NET_UNCALLED(233) ZK_NET_UNCALLED(234) ZK_NET_UNCALLED(235) ZK_NET_UNCALLED(236)
    // 237: yes/no answer to a stored request
    virtual void Send_PendingRequestReply(DWORD /*RoleID*/, BYTE /*Answer*/) {}
    ZK_NET_UNCALLED(238)
    // 239: yes/no answer of the mate family
    virtual void Send_MateConfirm(BYTE /*Answer*/) {}
    ZK_NET_UNCALLED(240) ZK_NET_UNCALLED(241)
    // 242: after a marriage
    virtual void Send_MateChanged() {}
    // 243: answer to a mate leaving
    virtual void Send_MateLeaveReply(BYTE /*Answer*/) {}
    ZK_NET_UNCALLED(244) ZK_NET_UNCALLED(245) ZK_NET_UNCALLED(246)
    // 247: one firework shot a second, with the kind, item and target set before
    virtual void Send_Firework(BYTE /*Kind*/, WORD /*ItemID*/, DWORD /*TargetID*/) {}
    ZK_NET_UNCALLED(248) ZK_NET_UNCALLED(249) ZK_NET_UNCALLED(250) ZK_NET_UNCALLED(251) ZK_NET_UNCALLED(252)
    ZK_NET_UNCALLED(253)
    ZK_NET_UNCALLED(254) ZK_NET_UNCALLED(255) ZK_NET_UNCALLED(256) ZK_NET_UNCALLED(257) ZK_NET_UNCALLED(258)
    ZK_NET_UNCALLED(259)
    ZK_NET_UNCALLED(260) ZK_NET_UNCALLED(261) ZK_NET_UNCALLED(262)
    // 263: answer to a friend invitation; Answer 1 accept, 0 refuse
    virtual void Send_FriendInviteReply(BYTE /*Answer*/) {}
    ZK_NET_UNCALLED(264)
    // 265: the player is synced into the world; Value always 1
    virtual void Send_WorldSyncDone(BYTE /*Value*/) {}
    ZK_NET_UNCALLED(266)
    // 267: a friend was added
    virtual void Send_FriendAdded() {}
    // 268: teleport to a team member or traced role; Kind 1 or 2
    virtual void Send_TraceTeleport(BYTE /*Kind*/, DWORD /*TargetID*/, BYTE /*Variant*/, BYTE /*Bag*/,
        WORD /*BagSlot*/, WORD /*ItemID*/) {}
    ZK_NET_UNCALLED(269)
    // 270: an enemy-present item is used
    virtual void Send_AskEnemyList() {}
    ZK_NET_UNCALLED(271) ZK_NET_UNCALLED(272)
    // 273: a whisper or mail from a blocked role
    virtual void Send_RejectBlockedRole(DWORD /*SenderRoleID*/) {}
    // 274: a fate combo martial art starts
    virtual void Send_AskFateListForCombo() {}
    // 275: invitation to become fated ones
    virtual void Send_InviteFate(DWORD /*RoleID*/) {}
    ZK_NET_UNCALLED(276) ZK_NET_UNCALLED(277) ZK_NET_UNCALLED(278)
    // 279: answer to cutting the fate; Answer 0 agree, 1 refuse
    virtual void Send_DeleteFateReply(BYTE /*Answer*/, DWORD /*RequesterRoleID*/) {}
    ZK_NET_UNCALLED(280)
    // 281: the fate list arrives for a pending combo
    virtual void Send_FateCombo() {}
    // 282: next fate present in continuous use; BagSlot 1-based
    virtual void Send_GiveFatePresent(DWORD /*TargetRoleID*/, BYTE /*BagSlot*/, WORD /*ItemID*/) {}
    ZK_NET_UNCALLED(283) ZK_NET_UNCALLED(284)
    // 285: automatic selling of a batch of 5 items; Count 5
    virtual void Send_ContinuousSellItem(BYTE /*Count*/) {}
    // 286: a batch of guild records was stored
    virtual void Send_GuildListAck() {}
    // 287: guild creation; Name ANSI
    virtual void Send_CreateGuild(const char* /*Name*/) {}
    ZK_NET_UNCALLED(288) ZK_NET_UNCALLED(289)
    // 290: answer to a guild invitation; Answer 1 accept, 0 refuse
    virtual void Send_GuildInviteReply(BYTE /*Answer*/, DWORD /*InviterRoleID*/) {}
    ZK_NET_UNCALLED(291) ZK_NET_UNCALLED(292) ZK_NET_UNCALLED(293) ZK_NET_UNCALLED(294) ZK_NET_UNCALLED(295)
    ZK_NET_UNCALLED(296)
    ZK_NET_UNCALLED(297) ZK_NET_UNCALLED(298)
    // 299: a guild convening order is issued
    virtual void Send_GuildConvene() {}
    // 300: a convening order is accepted
    virtual void Send_GoToGuildConvener(DWORD /*ConvenerRoleID*/) {}
    ZK_NET_UNCALLED(301) ZK_NET_UNCALLED(302) ZK_NET_UNCALLED(303)
    // 304: a convening order is bought
    virtual void Send_BuyGuildConvene() {}
    ZK_NET_UNCALLED(305) ZK_NET_UNCALLED(306)
    // 307: guild application after a cancelled one
    virtual void Send_ApplyJoinGuild(WORD /*GuildID*/) {}
    // 308: an applicant change while the society page is open
    virtual void Send_GuildApplicantChanged() {}
    // 309: an earlier guild application is cancelled
    virtual void Send_CancelApplyJoinGuild() {}
    ZK_NET_UNCALLED(310) ZK_NET_UNCALLED(311) ZK_NET_UNCALLED(312) ZK_NET_UNCALLED(313)
    // 314: an alliance applicant change while the society page is open
    virtual void Send_AllyApplicantChanged() {}
    // 315: alliance application after a cancelled one
    virtual void Send_ApplyJoinAlly(WORD /*AllyID*/) {}
    // 316: an earlier alliance application is cancelled
    virtual void Send_CancelApplyJoinAlly() {}
    ZK_NET_UNCALLED(317) ZK_NET_UNCALLED(318) ZK_NET_UNCALLED(319) ZK_NET_UNCALLED(320) ZK_NET_UNCALLED(321)
    ZK_NET_UNCALLED(322)
    ZK_NET_UNCALLED(323) ZK_NET_UNCALLED(324)
    // 325: answer to a guild battle invitation; Answer 0 accept, 1 refuse
    virtual void Send_GuildBattleInviteReply(BYTE /*Answer*/, DWORD /*InviteID*/, WORD /*GuildID*/) {}
    ZK_NET_UNCALLED(326) ZK_NET_UNCALLED(327) ZK_NET_UNCALLED(328) ZK_NET_UNCALLED(329) ZK_NET_UNCALLED(330)
    // 331: after a map load on the alliance challenge day
    virtual void Send_AskAllyChallengeData() {}
    // 332: a batch of alliance records was stored
    virtual void Send_AllyListAck() {}
    // 333: alliance creation; Name ANSI; Mode always 1
    virtual void Send_CreateAlly(const char* /*Name*/, BYTE /*Mode*/) {}
    ZK_NET_UNCALLED(334) ZK_NET_UNCALLED(335)
    // 336: answer to an alliance invitation; Answer 1 accept, 0 refuse
    virtual void Send_AllyInviteReply(BYTE /*Answer*/, DWORD /*InviterRoleID*/) {}
    ZK_NET_UNCALLED(337) ZK_NET_UNCALLED(338) ZK_NET_UNCALLED(339) ZK_NET_UNCALLED(340) ZK_NET_UNCALLED(341)
    ZK_NET_UNCALLED(342)
    ZK_NET_UNCALLED(343) ZK_NET_UNCALLED(344) ZK_NET_UNCALLED(345)
    // 346: an alliance flag is missing or changed; Param always 0
    virtual void Send_AskAllyFlagData(WORD /*AllyID*/, BYTE /*Param*/) {}
    ZK_NET_UNCALLED(347) ZK_NET_UNCALLED(348) ZK_NET_UNCALLED(349) ZK_NET_UNCALLED(350) ZK_NET_UNCALLED(351)
    ZK_NET_UNCALLED(352)
    ZK_NET_UNCALLED(353) ZK_NET_UNCALLED(354) ZK_NET_UNCALLED(355) ZK_NET_UNCALLED(356) ZK_NET_UNCALLED(357)
    ZK_NET_UNCALLED(358)
    ZK_NET_UNCALLED(359) ZK_NET_UNCALLED(360)
    // 361: player trade and bank commands; Param3 to Param6 are 0 at every site; Data holds Param2 bytes or
    // is null
    virtual void Send_TradeCommand(BYTE /*Family*/, BYTE /*Action*/, BYTE /*Param1*/, WORD /*Param2*/,
        INT /*Param3*/, INT /*Param4*/, INT /*Param5*/, const BYTE* /*Data*/, INT /*Param6*/) {}
    // 362: an event opens a UI that the client does not open itself
    virtual void Send_EventOpenUI(WORD /*Kind*/) {}
    ZK_NET_UNCALLED(363) ZK_NET_UNCALLED(364)
    // 365: an event opens UI type 4
    virtual void Send_EventOpenUI4() {}
    ZK_NET_UNCALLED(366) ZK_NET_UNCALLED(367)
    // 368: the first delivery box list was stored
    virtual void Send_DeliveryBox1Received() {}
    ZK_NET_UNCALLED(369) ZK_NET_UNCALLED(370) ZK_NET_UNCALLED(371) ZK_NET_UNCALLED(372) ZK_NET_UNCALLED(373)
    // 374: the treasure shop needs its data
    virtual void Send_AskTreasureData() {}
    ZK_NET_UNCALLED(375)
    // 376: the treasure shop is reset
    virtual void Send_TreasureReset() {}
    // 377: gold key: ask the lock state (1), the typed key (4)
    virtual void Send_GoldKeyCommand(BYTE /*Action*/, const char* /*Data*/) {}
    ZK_NET_UNCALLED(378) ZK_NET_UNCALLED(379) ZK_NET_UNCALLED(380)
    // 381: a custom chat channel is created
    virtual void Send_CreateChatRoom() {}
    // 382: a custom channel was joined or left
    virtual void Send_ChatRoomChanged() {}
    // 383: joining a custom channel; Password at most 4 characters
    virtual void Send_JoinChatRoom(WORD /*RoomID*/, const char* /*Password*/) {}
    ZK_NET_UNCALLED(384) ZK_NET_UNCALLED(385) ZK_NET_UNCALLED(386)
    // 387: refusing a channel invitation
    virtual void Send_RefuseChatRoomInvite(WORD /*RoomID*/, const char* /*ChannelName*/) {}
    ZK_NET_UNCALLED(388) ZK_NET_UNCALLED(389)
    // 390: a special effect of the picture-matching mini-game; Kind always 2
    virtual void Send_ConGamePacket(BYTE /*Kind*/, const FSMessagePacket* /*Packet*/) {}
    // 391: activity join (1), button (2), quit (3); Extra1 to Extra3 always 0
    virtual void Send_ActivityCommand(BYTE /*Action*/, WORD /*ActivityID*/, BYTE /*Param*/,
        DWORD /*TargetID*/, WORD /*ButtonCommand*/, INT /*Extra1*/, INT /*Extra2*/, INT /*Extra3*/) {}
    // 392: picture-matching move; Kind always 2; Action always 6; Param1 and Param2 always 0; Count always 1;
    // Cell1 and Cell2 the two picked cells
    virtual void Send_ConGameCommand(BYTE /*Kind*/, BYTE /*Action*/, INT /*Param1*/, INT /*Param2*/,
        BYTE /*Count*/, INT /*Cell1*/, INT /*Cell2*/) {}
    ZK_NET_UNCALLED(393)
    // 394: leaving the current activity
    virtual void Send_LeaveActivity(BYTE /*Value*/) {}
    ZK_NET_UNCALLED(395) ZK_NET_UNCALLED(396) ZK_NET_UNCALLED(397) ZK_NET_UNCALLED(398) ZK_NET_UNCALLED(399)
    ZK_NET_UNCALLED(400)
    ZK_NET_UNCALLED(401) ZK_NET_UNCALLED(402)
    // 403: after every arena sign-up result
    virtual void Send_ArenaSignUpAck() {}
    ZK_NET_UNCALLED(404) ZK_NET_UNCALLED(405) ZK_NET_UNCALLED(406) ZK_NET_UNCALLED(407)
    // 408: an auction item batch says more follow
    virtual void Send_AskNextAuctionItems() {}
    ZK_NET_UNCALLED(409) ZK_NET_UNCALLED(410) ZK_NET_UNCALLED(411) ZK_NET_UNCALLED(412) ZK_NET_UNCALLED(413)
    // 414: a transformation stone is equipped
    virtual void Send_UseHenshinStone(BYTE /*BagIndex*/) {}
    ZK_NET_UNCALLED(415)
    // 416: every 10 s while achievements are queued; Count 1-5
    virtual void Send_ReportAchievements(INT /*Count*/, const WORD* /*AchievementIDs*/) {}
    // 417: one slot-machine play
    virtual void Send_SlotMachinePlay(BYTE /*Mode*/) {}
    ZK_NET_UNCALLED(418) ZK_NET_UNCALLED(419) ZK_NET_UNCALLED(420) ZK_NET_UNCALLED(421) ZK_NET_UNCALLED(422)
        // clang-format on

        // Not read by the client.
        INT Reserved;
    // Filled by the module (zero-terminated); the login's web check sends it
    // as its "mac" value.
    char MacText[18];
};
