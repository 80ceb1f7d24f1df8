// The codes of the guild and alliance contests as the server sends them:
// the guild challenge's states, the alliance challenge's phases and bouts,
// the appointment's states and invitation kinds, the count-down kinds, the
// entry, pairing and bet results, the ranking's open flag, and the refresh
// and open codes of the contests' pages, and the contests' scenes.
#pragma once

#include "Core.h"

// The guild challenge's states: the sign-up opens, then three bouts, each
// entered, fought and ended; the states between (2, 4, 8, 12) change
// nothing. The last bout's end is stored as no challenge.
enum class EChallengeState : BYTE
{
    SignUpOpen = 1,
    Round1Entry = 3,
    Round1Fight = 5,
    Round1End = 6,
    Round2Entry = 7,
    Round2Fight = 9,
    Round2End = 10,
    Round3Entry = 11,
    Round3Fight = 13,
    Round3End = 14,
};

// The phases of an alliance challenge's bout: the sign-up opens, then two
// rounds, each entered, fought and ended.
enum class EAllyChallengePhase : BYTE
{
    SignUpOpen = 1,
    Round1Entry = 3,
    Round1Fight = 5,
    Round1End = 6,
    Round2Entry = 7,
    Round2Fight = 9,
    Round2End = 10,
};

// The guild appointment's states: its entry (the sign-in notice), its
// fight and its end, which is stored as no appointment.
enum class EAppointmentState : BYTE
{
    Entry = 3,
    Fight = 5,
    End = 6,
};

namespace ContestCode
{
// The alliance challenge's bouts whose sign-up box shows its first form.
inline constexpr BYTE AllyBoutNone = 0;
inline constexpr BYTE AllyBoutThird = 3;

// A count-down message's kind: 1 to 3 are the minutes left themselves, 4
// is half time.
inline constexpr BYTE CountDownFirstMinute = 1;
inline constexpr BYTE CountDownLastMinute = 3;
inline constexpr BYTE CountDownHalfTime = 4;

// The guild challenge's entry results (others show nothing).
inline constexpr BYTE SignInWindow = 1;
inline constexpr BYTE SignInNotSignedUp = 2;
inline constexpr BYTE SignInNotQualified = 3;

// A pairing's value: only 0 and 1 are taken.
inline constexpr BYTE PairingLastValue = 1;

// A bet's result: taken (its bet follows), refused as the fight began or
// as the player has bet already.
inline constexpr BYTE BetTaken = 0;
inline constexpr BYTE BetFightBegun = 1;
inline constexpr BYTE BetAlreadyPlaced = 2;

// An appointment invitation's kind: the answer to the own guild's
// invitation, or another guild inviting the own one.
inline constexpr BYTE InvitationAnswer = 0;
inline constexpr BYTE InvitationReceived = 1;

// The rankings' and the weekend schedule's flag that opens their page.
inline constexpr BYTE PageOpens = 1;

// The scenes of the guild challenge's bouts and of the appointments'
// battles.
inline constexpr WORD GuildChallengeFirstScene = 7004;
inline constexpr WORD GuildChallengeLastScene = 7063;
inline constexpr WORD AppointmentFirstScene = 7075;
inline constexpr WORD AppointmentLastScene = 7104;
inline bool IsGuildChallengeScene(WORD Scene)
{
    return Scene >= GuildChallengeFirstScene && Scene <= GuildChallengeLastScene;
}
inline bool IsAppointmentScene(WORD Scene)
{
    return Scene >= AppointmentFirstScene && Scene <= AppointmentLastScene;
}

// What the notice box opens with: whose contest (the guild's or the
// alliance's), then what it tells: the sign-up (in its other form on a
// Saturday for the guild, in bouts 1 and 2 for the alliance), a pairing,
// an appointment's entry.
inline constexpr const TCHAR* MsgBoxGuild = TEXT("0");
inline constexpr const TCHAR* MsgBoxAlly = TEXT("1");
inline constexpr const TCHAR* MsgBoxSignUp = TEXT("0");
inline constexpr const TCHAR* MsgBoxSignUpOther = TEXT("1");
inline constexpr const TCHAR* MsgBoxPaired = TEXT("2");
inline constexpr const TCHAR* MsgBoxAppointmentEntry = TEXT("5");

// What the battle icon opens with: the guild's battle or the alliance's.
inline constexpr const TCHAR* BattleIconGuild = TEXT("1");
inline constexpr const TCHAR* BattleIconAlly = TEXT("2");

// The notice box's refresh when a fight begins: the challenges' and the
// appointment's.
inline constexpr INT MsgBoxChallengeFight = 2;
inline constexpr INT MsgBoxAppointmentFight = 5;
} // namespace ContestCode
