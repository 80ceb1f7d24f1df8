// The sub ids of the guild action family (the guild battles of their own
// scenes: the street battle, the capture of the city points, the football
// match) and the handlers of the points, goals and players
// (NetRcvGuildActionPoints.cpp). Each returns false when its fields do not
// fit the message (then it changed nothing).
#pragma once

#include "Core.h"

class FPacketReader;
class FZkGameMgr;

enum class EGuildActionSub : BYTE
{
    StreetBattleBlock = 1,
    StreetBattleHead = 2,
    StreetBattleInfo = 3,
    StreetBattlePhase = 4,
    PointList = 5,
    PointOwner = 6,
    DragonState = 7,
    MassacreValue = 8,
    StreetBattleMarks = 9,
    StreetBattleReloaded = 10,
    MarkCleared = 11,
    MatchScores = 12,
    Goal = 13,
    PlayerList = 14,
};

bool ZkRcvGuildActionPointList(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvGuildActionPointOwner(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvGuildActionGoal(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvGuildActionPlayerList(FZkGameMgr& Mgr, FPacketReader& In);
