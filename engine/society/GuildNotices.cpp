#include "society/GuildNotices.h"

#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "society/FXqSocietyMgr.h"

#include <cstdarg>
#include <cstring>

namespace
{
_ZK_RoleDataType* OwnRecord()
{
    return GZkGameMgr ? GZkGameMgr->GetMyRoleData() : nullptr;
}
} // namespace

namespace GuildUi
{
void Line(BYTE Kind, const char* Big5Template, ...)
{
    va_list Args;
    va_start(Args, Big5Template);
    SocietyUi::LineV(Kind, Big5Template, Args);
    va_end(Args);
}

void Hud(FColor Colour, FLOAT Seconds, const TCHAR* Text)
{
    if (GGUIController)
        GGUIController->AddHUDMsg(Colour, Seconds, FString(Text));
}

void CloseYesNo()
{
    if (ZkPageOpen(YesNoPage))
        GGUIController->eventCloseZKMenu(FString(YesNoPage));
}

DWORD OwnRoleID()
{
    return OwnRecord() ? OwnRecord()->Lobby.RoleID : 0;
}

WORD OwnLevel()
{
    return OwnRecord() ? OwnRecord()->Lobby.Level : 0;
}

DWORD OwnMoney()
{
    return OwnRecord() ? static_cast<DWORD>(OwnRecord()->Attrib.Money) : 0;
}

void ClearOwnGuild()
{
    if (_ZK_RoleDataType* Record = OwnRecord())
    {
        Record->Lobby.GuildID = 0;
        Record->Lobby.GuildRank = 0;
    }
}
} // namespace GuildUi

void FXqSocietyMgr::ShowDonateMsg(const TCHAR* Text)
{
    if (!GGUIController || !Text)
        return;
    // One alliance line for each "|"-separated part.
    const FString Whole(Text);
    const TCHAR* Start = *Whole;
    for (const TCHAR* P = Start;; P++)
        if (*P == '|' || *P == 0)
        {
            GuildUi::ChatText(*FString(static_cast<INT>(P - Start), Start), GuildUi::AllyLine);
            if (*P == 0)
                break;
            Start = P + 1;
        }
}
