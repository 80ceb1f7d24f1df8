#include "net/NetRcvAllyChallengeParts.h"

#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "net/NetRcvGuildAllyParts.h"
#include "society/FTzActivity.h"
#include "society/FXqSocietyMgr.h"

namespace ZkAllyChallenge
{
bool HasActivity(const FZkGameMgr& Mgr)
{
    return Mgr.m_FTzActivity != nullptr;
}

FTzActivity& Activity(FZkGameMgr& Mgr)
{
    return *Mgr.m_FTzActivity;
}

void Notice(const FColor& Colour, FLOAT Seconds, const FString& Text)
{
    if (GGUIController)
        GGUIController->AddHUDMsg(Colour, Seconds, Text);
}

void LatestNotice(const FColor& Colour, FLOAT Seconds, const FString& Text)
{
    if (GGUIController)
        GGUIController->AddHUDMsg_CheckLatestMsg(Colour, Seconds, Text);
}

void ChatNotice(const FString& Text)
{
    ZkGuildAlly::Chat(Text, 0);
}

bool IsOpen(const TCHAR* Page)
{
    return GGUIController && GGUIController->eventFindZKUI(FString(Page)) != -1;
}

void Open(const TCHAR* Page, const TCHAR* First, const TCHAR* Second)
{
    if (GGUIController)
        GGUIController->eventOpenMenu(FString(Page), FString(First), FString(Second));
}

void OpenIfClosed(const TCHAR* Page, const TCHAR* First, const TCHAR* Second)
{
    if (GGUIController && !IsOpen(Page))
        Open(Page, First, Second);
}

void CloseIfOpen(const TCHAR* Page)
{
    if (IsOpen(Page))
        GGUIController->eventCloseZKMenu(FString(Page));
}

bool InChallengeScene(FZkGameMgr& Mgr)
{
    return Mgr.m_FXqSocietyMgr && Mgr.m_FXqSocietyMgr->CheckInAllyChallengeScene();
}
} // namespace ZkAllyChallenge
