// What the activity family's handlers share: the manager they work on, the
// pages they refresh and the ways they tell the player.
#pragma once

#include "Core.h"

#include "net/NetRcvAllyChallengeParts.h"
#include "net/NetRcvGuildAllyParts.h"

class FPacketReader;

namespace ZkActivity
{
using ZkAllyChallenge::Activity;
using ZkAllyChallenge::HasActivity;
using ZkAllyChallenge::Open;
using ZkAllyChallenge::Yellow;
using ZkGuildAlly::Big5;
using ZkGuildAlly::Refresh;

inline constexpr const TCHAR* MainMenuPage = TEXT("ZKGUI.ZK_MainMenu");
inline constexpr const TCHAR* ActivityPage = TEXT("ZKGUI.JQ_Activity");
inline constexpr const TCHAR* BlastRunPage = TEXT("ZKGUI.JQ_BlastRun");
inline constexpr const TCHAR* GetawayPage = TEXT("ZKGUI.JQ_Getaway");

// The bomber's and the getaway's scenes and activities, whose pages the
// score messages refresh by name.
inline constexpr WORD BlastRun = 1019;
inline constexpr WORD Getaway = 1020;

// The page of the bomber, of the getaway or of any other activity for an
// activity or scene number.
inline const TCHAR* ScorePageOf(WORD Number)
{
    return Number == BlastRun ? BlastRunPage : Number == Getaway ? GetawayPage : ActivityPage;
}

// The two teams' scores, a word each, kept by the activity manager; false
// when they do not fit the message (then nothing changed). The activity and
// the guild football match send them.
bool ReadTeamScores(FPacketReader& In);
} // namespace ZkActivity
