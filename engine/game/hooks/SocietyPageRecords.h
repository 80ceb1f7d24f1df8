// Parameter records of the society pages' natives (SocietyPageNatives.cpp).
#pragma once

#include "Core.h"

// TraceTeleport: the trace teleport the friend, enemy, name and destination
// pages ask for: 0 alone or 1 with the party, the kind of target (1 a
// friend, 2 an enemy, 3 the destination block the page wrote into the trace
// area, 4 a role by name) and the name.
struct FGUINativeTrace
{
    INT PartyFlag = 0;
    INT Kind = 0;
    FString Name;
};

// The society pages' calls of one number: ShowActivityRule (an activity),
// ActivityErrorMessage (a code), ActivityAttack (a button),
// DoubleCheckAchieveCond (an achievement: whether its conditions all hold
// now), and the pages' calls without one (SaveBlackList,
// TriggerNotClosedLessons).
struct FGUINativeSocietyCall
{
    INT Value = 0;
    INT ReturnValue = 0;
};

// FindMissionIdxBySFlag: the mission of a guide node's flag (-1 none); and
// MissionLinkTransfer with its destination and the page that asks.
struct FGUINativeMissionLink
{
    INT NodeID = 0;
    INT SFlag = 0;
    INT Destination = 0;
    FString CallerPage;
    INT ReturnValue = -1;
};

// GetTwelveAnimals: the twelve animals' page values, and the MQ words
// loaded anew (LoadMQAccount) with the first of them.
struct FGUINativeTwelveAnimals
{
    UBOOL bValid = 0;
    UBOOL bWin = 0;
    UBOOL bOpen = 0;
    INT Target = 0;
    INT OpenJetton = 0;
    INT Jetton = 0;
    INT Times = 0;
    INT NextOpenTime = 0;
    INT MQWordCount = 0;
    FString FirstMQWord;
    INT OfferedLessons = 0;
};

// GetActivitySchedule: the activity page's times for ActivityID (in): its
// start in the schedule (hour x 100 + minute; today's only with bToday), its
// weekday, the running activity's share of time left (0 to 1), and whether
// the scene gives the activity's short-cut and the player is locked.
struct FGUINativeActivitySchedule
{
    INT ActivityID = 0;
    UBOOL bToday = 0;
    INT Entry = 0;
    INT Week = 0;
    FLOAT TimeRatio = 0.f;
    UBOOL bShortCut = 0;
    UBOOL bPlayerLock = 0;
};
