// What the guild challenge's and the guild appointment's handlers share:
// the server's day of the week, the bout windows, the scenes of both
// battles, guild names and the two answers to an appointment invitation.
#pragma once

#include "Core.h"

#include "net/NetRcvAllyChallengeParts.h"

class FTzActivity;

namespace ZkGuildChallenge
{
using namespace ZkAllyChallenge;

inline constexpr const TCHAR* GuildOverPage = TEXT("ZKGUI.XQ_GuildChallenge_Over");
inline constexpr const TCHAR* BetPage = TEXT("ZKGUI.XQ_GuildChallenge_Bet");

// The fight of a bout and of an arranged battle, in seconds.
inline constexpr FLOAT FightSeconds = 600.f;

// The day of the week of the server's date (0 Sunday, 6 Saturday; -1 for
// a date that does not exist).
INT ServerWeekday();
inline constexpr INT Saturday = 6;

// A bout's entry window: from its start to the deadline.
struct FBoutWindow
{
    BYTE FromHour, FromMinute, ToHour, ToMinute;
};
// The window of the bout that the challenge state is in.
FBoutWindow BoutWindow(BYTE State);

bool InGuildChallengeScene();
bool InAppointmentScene();
// The guild's name as the society manager gives it (empty without it).
FString GuildName(FZkGameMgr& Mgr, WORD GuildID);
// The own role's guild (0 without a role record).
WORD OwnGuildID();
DWORD OwnRoleID(const FZkGameMgr& Mgr);

// The chat line and the yellow HUD text of a reward's experience and
// martial points.
void ShowReward(DWORD Experience, DWORD MartialPoints);
// The sides and bets of a finished bout or arranged battle, cleared.
void ClearSides(FTzActivity& Act);
} // namespace ZkGuildChallenge

// The answers of the appointment invitation's yes/no box: they reply to the
// stored invitation, 0 accepting and 1 refusing; nothing while none is
// stored.
ENGINE_API void ReplyChallengeYes();
ENGINE_API void ReplyChallengeNo();
