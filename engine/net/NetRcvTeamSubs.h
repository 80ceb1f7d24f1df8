// The sub ids of the team family and the handlers of its notices
// (NetRcvTeamNotices.cpp); each returns false when its fields do not fit the
// message (then it changed nothing).
#pragma once

#include "Core.h"

// The enum names the team messages' sub ids, and the functions below are handlers that take the
// game manager and a reader placed at their fields. Forward declarations are enough here because
// both classes are used by reference only.
class FPacketReader;
class FZkGameMgr;

// The values are spelled out from 1 to 28 because they must agree with the sender; a new name in
// the middle must not renumber those after it.
enum class ETeamSub : BYTE
{
    RequestFailed = 1,
    InviteSent = 2,
    Invited = 3,
    Formed = 4,
    JoinSent = 5,
    JoinAsked = 6,
    NewMember = 7,
    MemberLeft = 8,
    LeaderStepped = 9,
    Disbanded = 10,
    Followed = 11,
    Kick = 12,
    Appoint = 13,
    DestFlag = 14,
    MemberUpdate = 15,
    MemberSOS = 16,
    Positions = 17,
    ItemGot = 18,
    TeleportAsk = 19,
    TeleportAnswer = 20,
    Mode = 21,
    ItemsGiven = 22,
    PrivateMode = 23,
    SearchList = 24,
    SearchJoin = 25,
    JoinAnswer = 26,
    Unteamed = 27,
    AcceptJoin = 28,
};

// The handlers share one signature, so their addresses can be stored in a single table type. The
// reader is not const, as each read moves it forward.
bool ZkRcvTeamDestFlag(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvTeamMemberUpdate(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvTeamMemberSOS(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvTeamerPositions(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvTeammateItem(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvTeamTeleportAsk(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvTeamTeleportAnswer(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvTeamMode(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvTeamItems(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvTeamPrivateMode(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvTeamSearchList(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvTeamSearchJoin(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvUnteamedList(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvTeamAcceptJoin(FZkGameMgr& Mgr, FPacketReader& In);
