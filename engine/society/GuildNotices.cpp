/*
 * Passes guild messages on to the shared UI helpers and reads the own role record afresh at each
 * call, so no copy of it can grow stale here. The donation text is the one message reshaped on the
 * way, being cut into several chat lines.
 */
#include "society/GuildNotices.h"

#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "society/FXqSocietyMgr.h"

#include <cstdarg>
#include <cstring>

namespace
{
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
    ZkUi::HudMsg(Colour, Seconds, FString(Text));
}

void CloseYesNo()
{
    if (ZkUi::PageOpen(YesNoPage))
        ZkUi::CloseMenu(FString(YesNoPage));
}

DWORD OwnRoleID()
{
    return ZkGame::MyRoleData() ? ZkGame::MyRoleData()->Lobby.RoleID : 0;
}

WORD OwnLevel()
{
    return ZkGame::MyRoleData() ? ZkGame::MyRoleData()->Lobby.Level : 0;
}

DWORD OwnMoney()
{
    return ZkGame::MyRoleData() ? static_cast<DWORD>(ZkGame::MyRoleData()->Attrib.Money) : 0;
}

void ClearOwnGuild()
{
    if (_ZK_RoleDataType* Record = ZkGame::MyRoleData())
    {
        Record->Lobby.GuildID = 0;
        Record->Lobby.GuildRank = 0;
    }
}
} // namespace GuildUi

void FXqSocietyMgr::ShowDonateMsg(const TCHAR* Text)
{
    if (!ZkUi::Present() || !Text)
        return;
    // One alliance line for each "|"-separated part.
    const FString Whole(Text);
    const TCHAR* Start = *Whole;
    // The terminating NUL ends a part just as "|" does, so the last part is shown before the loop
    // stops. "A|B" gives the lines A and B; "A||B" has an empty part between them.
    for (const TCHAR* P = Start;; P++)
        if (*P == '|' || *P == 0)
        {
            GuildUi::ChatText(*FString(static_cast<INT>(P - Start), Start), GuildUi::AllyLine);
            if (*P == 0)
                break;
            Start = P + 1;
        }
}
