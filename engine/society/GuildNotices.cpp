#include "society/GuildNotices.h"

#include "CodePage.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "society/FXqSocietyMgr.h"

#include <cstdarg>
#include <cstring>
#include <set>
#include <string>
#include <utility>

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
    if (!GGUIController)
        return;
    TCHAR* Text = appStaticString1024();
    va_list Args;
    va_start(Args, Big5Template);
    appVsnprintf(Text, STATIC_STRING_SIZE, *appBig5ToString(Big5Template), Args);
    va_end(Args);
    ChatText(Text, Kind);
}

void ChatText(const TCHAR* Text, BYTE Kind)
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

void Red(bool bShow, const char* Big5Text, FLOAT Seconds)
{
    if (bShow && GGUIController)
        GGUIController->AddHUDMsg(FColor(255, 64, 64, 255), Seconds, appBig5ToString(Big5Text));
}

void Hud(FColor Colour, FLOAT Seconds, const TCHAR* Text)
{
    if (GGUIController)
        GGUIController->AddHUDMsg(Colour, Seconds, FString(Text));
}

void CloseYesNo()
{
    if (IsOpen(YesNoPage))
        GGUIController->eventCloseZKMenu(FString(YesNoPage));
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
