// What the alliance and guild challenges' handlers share: the notice
// colours, the ways they tell the player (HUD notices, the latest-notice
// line, chat notices), the pages they open, refresh and close, and the
// steps both contests take (result codes, count-downs, half time, the end).
#pragma once

#include "Core.h"

#include "net/NetRcvFamily.h"

#include <span>

class FTzActivity;
struct ChallengeInfoType;

namespace ZkAllyChallenge
{
inline const FColor Yellow(255, 255, 0, 255);
inline const FColor Red(255, 0, 0, 255);
inline const FColor Lilac(204, 153, 255, 255);

// The challenge pages, some shared with the guild challenge.
inline constexpr const TCHAR* MsgBoxPage = TEXT("ZKGUI.JQ_GuildChallenge_MsgBox");
inline constexpr const TCHAR* BattleInfoPage = TEXT("ZKGUI.JQ_GuildChallenge_BattleInfo");
inline constexpr const TCHAR* BattleIconPage = TEXT("ZKGUI.XQ_GuildChallenge_BattleInfoIcon");
inline constexpr const TCHAR* OverPage = TEXT("ZKGUI.XQ_AllyChallenge_Over");
inline constexpr const TCHAR* EvaluatePage = TEXT("ZKGUI.JQ_AllyChallengeEva");
inline constexpr const TCHAR* WeekendPage = TEXT("ZKGUI.JQ_AllyChallengeWeekendSchedule");

bool HasActivity(const FZkGameMgr& Mgr);
FTzActivity& Activity();

// A yellow HUD notice for 10 seconds, and the same line in the chat window.
void Tell(const FString& Text);

void Open(const TCHAR* Page, const TCHAR* First = TEXT(""), const TCHAR* Second = TEXT(""));
void OpenIfClosed(const TCHAR* Page, const TCHAR* First = TEXT(""), const TCHAR* Second = TEXT(""));

// The side (0 or 1) whose record in the block that Sides reads has ID, or
// -1.
INT SideOf(FTzActivity& Act, ChallengeInfoType* (FTzActivity::*Sides)(BYTE), WORD ID);

// A notice of a result code: its text, how long it shows and whether it
// also goes to the chat window.
struct FNotice
{
    const char* Text;
    FLOAT Seconds = 5.f;
    bool bChat = false;
};
// Reads a result code and shows its row's notice (none for a code past the
// table or a row without text); the code goes to Code where given.
bool ShowCode(FPacketReader& In, std::span<const FNotice> Notices, BYTE* Code = nullptr);

// The seconds to the start into the given count-down (0 leaves it).
bool CountDownToStart(FPacketReader& In, FLOAT FTzActivity::*CountDown);
// Kinds 1 to 3 of a count-down message: minutes left, shown and set;
// false for any other kind.
bool MinutesLeft(BYTE Kind, FLOAT& CountDown);
// A fight begins in the player's scene: its red notice and chat line, and
// the count-down at the fight's length.
void FightBegins(const char* Text, FLOAT& CountDown, FLOAT FightSeconds);
// Half time: a draw on equal values, else LeadFormat with the leading
// side's name first.
void HalfTimeNotice(INT Value0, INT Value1, const FString& Name0, const FString& Name1,
                    const char* LeadFormat);
// The contest is over: its notice, its result page open, the battle pages
// closed.
void ContestOver(const char* Text, const TCHAR* ResultPage);

// Whether the current scene is one of the four challenge scenes.
bool InChallengeScene();
} // namespace ZkAllyChallenge
