#include "society/AllyNotices.h"

#include "CodePage.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/RoleDataRecord.h"

#include <cstdarg>
#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace
{
const BYTE AllyLineKind = 7;

_ZK_RoleLobbyData* OwnLobby()
{
    return GZkGameMgr && GZkGameMgr->GetMyRoleData() ? GZkGameMgr->GetMyRoleLobbyData() : nullptr;
}
} // namespace

namespace AllyUi
{
void Announce(const char* Big5Template, ...)
{
    if (!GGUIController)
        return;
    TCHAR* Text = appStaticString1024();
    va_list Args;
    va_start(Args, Big5Template);
    appVsnprintf(Text, STATIC_STRING_SIZE, *appBig5ToString(Big5Template), Args);
    va_end(Args);
    ChatLine(Text, AllyLineKind);
}

void ChatLine(const TCHAR* Text, BYTE Kind)
{
    if (GGUIController)
        GGUIController->MsgRcv(Text, 0, nullptr, nullptr, Kind, 0, nullptr, nullptr, 0, nullptr, 0, 0, 0);
}

void Refresh(const TCHAR* Page, INT Code)
{
    if (GGUIController)
        GGUIController->UpDateUI(FString(Page), Code);
}

bool IsOpen(const TCHAR* Page)
{
    return GGUIController && GGUIController->eventFindZKUI(FString(Page)) != -1;
}

void RefreshIfOpen(const TCHAR* Page, INT Code)
{
    if (IsOpen(Page))
        Refresh(Page, Code);
}

void Refuse(bool bShow, const char* Big5Text)
{
    if (bShow && GGUIController)
        GGUIController->AddHUDMsg(FColor(255, 64, 64, 255), 3.f, appBig5ToString(Big5Text));
}

void Dropped(const char* Parser, INT Kind, INT Length)
{
    static std::set<std::pair<std::string, INT>> Logged;
    if (Logged.insert({Parser, Kind}).second)
        GLog->Logf(TEXT("%hs: kind %d of %d bytes does not fit, dropped"), Parser, Kind, Length);
}

void StoreText(TCHAR* Dest, INT Chars, const char* Big5, INT Count)
{
    std::memset(Dest, 0, Chars * sizeof(TCHAR));
    if (Count > 0)
        appStrncpy(Dest, *appBig5ToString(Big5, Count), Chars);
}

DWORD OwnRoleID()
{
    const _ZK_RoleLobbyData* Own = OwnLobby();
    return Own ? Own->RoleID : 0;
}

DWORD OwnMoney()
{
    if (!OwnLobby())
        return 0;
    const INT Money = GZkGameMgr->GetMyRoleAttriData()->Money;
    return Money > 0 ? static_cast<DWORD>(Money) : 0;
}

void ClearOwnAlly()
{
    if (_ZK_RoleLobbyData* Own = OwnLobby())
    {
        Own->AllianceID = 0;
        Own->AllianceRank = 0;
    }
}
} // namespace AllyUi
