// What the alliance challenge's handlers share: the notice colours, the
// ways they tell the player (HUD notices, the latest-notice line, chat
// notices) and the pages they open, refresh and close.
#pragma once

#include "Core.h"

#include "net/NetRcvFamily.h"

class FTzActivity;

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
FTzActivity& Activity(FZkGameMgr& Mgr);

void Notice(const FColor& Colour, FLOAT Seconds, const FString& Text);
void LatestNotice(const FColor& Colour, FLOAT Seconds, const FString& Text);
// A chat-window line with every other argument 0.
void ChatNotice(const FString& Text);

bool IsOpen(const TCHAR* Page);
void Open(const TCHAR* Page, const TCHAR* First = TEXT(""), const TCHAR* Second = TEXT(""));
void OpenIfClosed(const TCHAR* Page, const TCHAR* First = TEXT(""), const TCHAR* Second = TEXT(""));
void CloseIfOpen(const TCHAR* Page);

// Whether the current scene is one of the four challenge scenes.
bool InChallengeScene(FZkGameMgr& Mgr);
} // namespace ZkAllyChallenge
