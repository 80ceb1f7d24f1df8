// The sub ids of the activity family and its handlers by topic: the
// notices (NetRcvActivityNotices.cpp), the score boards and the special
// activities' values (NetRcvActivityScores.cpp) and the football pages
// (NetRcvActivitySoccer.cpp). Each returns false when its fields do not fit
// the message (then it changed nothing).
#pragma once

#include "Core.h"

class FPacketReader;
class FZkGameMgr;

enum class EActivitySub : BYTE
{
    Announce = 1,
    Refused = 2,
    PlayerState = 3,
    EffectAdded = 4,
    Action = 5,
    Stage = 6,
    Ending = 7,
    ActivityTime = 8,
    ScoreBoard = 9,
    StageChange = 10,
    EffectRemoved = 11,
    ItemUsed = 12,
    GroupBoard = 13,
    GiftResult = 14,
    MyScore = 15,
    DailyEvents = 16,
    MatchValue = 17,
    BetClosed = 18,
    EffectRefused = 19,
    Experience = 20,
    Week = 21,
    NewTitle = 22,
    GuildFame = 23,
    GuildContribution = 24,
    WorldCupFinal = 25,
    WorldCupRounds = 26,
    TeamScores = 27,
    BoatRace = 28,
};

// NetRcvActivityNotices.cpp.
bool ZkRcvActivityRefused(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityGiftResult(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityBetClosed(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityEffectRefused(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityExperience(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityWeek(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityNewTitle(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityGuildFame(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityGuildContribution(FZkGameMgr& Mgr, FPacketReader& In);

// NetRcvActivityScores.cpp.
bool ZkRcvActivityScoreBoard(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityGroupBoard(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityMyScore(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityTeamScores(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityBoatRace(FZkGameMgr& Mgr, FPacketReader& In);

// NetRcvActivitySoccer.cpp.
bool ZkRcvActivityDailyEvents(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityMatchValue(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityWorldCupFinal(FZkGameMgr& Mgr, FPacketReader& In);
bool ZkRcvActivityWorldCupRounds(FZkGameMgr& Mgr, FPacketReader& In);
