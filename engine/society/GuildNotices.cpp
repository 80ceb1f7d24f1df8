#include "society/GuildNotices.h"

#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "society/FXqSocietyMgr.h"

#include <cstdarg>
#include <cstring>

namespace
{
// Where the fields the guild code reads lie in the own role record; the
// guild rank shares its byte with the lobby text at 51, as the alliance rank
// does at 68.
const INT RoleIDAt = 1;
const INT LevelAt = 41;
const INT GuildIDAt = 49;
const INT GuildRankAt = 51;
const INT MoneyAt = 238;

BYTE* OwnRecord()
{
    return GZkGameMgr && GZkGameMgr->GetMyRoleData() ? GZkGameMgr->GetMyRoleData()->Bytes : nullptr;
}

template <class T> T OwnField(INT At)
{
    T Value{};
    if (const BYTE* Record = OwnRecord())
        std::memcpy(&Value, Record + At, sizeof(Value));
    return Value;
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
    return OwnField<DWORD>(RoleIDAt);
}

WORD OwnLevel()
{
    return OwnField<WORD>(LevelAt);
}

DWORD OwnMoney()
{
    return OwnField<DWORD>(MoneyAt);
}

void ClearOwnGuild()
{
    if (BYTE* Record = OwnRecord())
    {
        Record[GuildIDAt] = Record[GuildIDAt + 1] = 0;
        Record[GuildRankAt] = 0;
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
