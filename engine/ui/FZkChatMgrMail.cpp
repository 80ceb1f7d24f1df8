// Mails the client writes itself (the new-player guide's): the record goes
// to the GUI package's mail slots and a box tells the player.
#include "ui/FZkChatMgr.h"

#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "items/FZkItemMgr.h"
#include "roles/RoleWorld.h"

#include <cstring>

namespace
{
// Text into a UTF-16 field of Chars characters, the last a zero.
void PutText(void* Field, INT Chars, const FString& Text)
{
    TCHAR Buffer[256]{};
    const INT N = Min<INT>(Text.Len(), Min<INT>(Chars, 256) - 1);
    std::memcpy(Buffer, *Text, N * sizeof(TCHAR));
    std::memcpy(Field, Buffer, (N + 1) * sizeof(TCHAR));
}

// "item" and five digits naming a known item become the item's name; any
// other "item" becomes "Item", so that each is looked at once.
FString ResolveItemNames(FString Body)
{
    const FZkItemMgr* Items = GZkGameMgr ? GZkGameMgr->m_FZkItemMgr : nullptr;
    for (INT At = Body.InStr(TEXT("item")); At != INDEX_NONE; At = Body.InStr(TEXT("item")))
    {
        const FString Digits = Body.Mid(At + 4, 5);
        bool bDigits = Digits.Len() == 5;
        INT Value = 0;
        for (TCHAR C : Digits.GetCharArray())
        {
            bDigits = bDigits && C >= '0' && C <= '9';
            Value = Value * 10 + (C - '0');
        }
        const _ZK_ItemDataType* Item =
            bDigits && Value >= 1 && Items ? Items->GetItemData(WORD(Value)) : nullptr;
        if (Item)
            Body = Body.Left(At) + appBig5ToString(Item->Name) + Body.Mid(At + 9);
        else
            Body = Body.Left(At) + TEXT("Item") + Body.Mid(At + 4);
    }
    return Body;
}
} // namespace

void FZkChatMgr::GotClientMail(const char* Sender, const char* Title, const char* Body)
{
    guard(FZkChatMgr::GotClientMail);
    if (!GZkGameMgr || !GZkGameMgr->GetMyRoleData())
        return;
    std::memset(&ClientMail, 0, sizeof(ClientMail));
    const INT SenderBytes = Sender ? INT(std::strlen(Sender)) : 0;
    if (SenderBytes >= 15)
        return;
    const FString From = SenderBytes ? appBig5ToString(Sender) : appBig5ToString("系統");
    PutText(ClientMail.Sender, 15, From);
    const INT TitleBytes = Title ? INT(std::strlen(Title)) : 0;
    if (TitleBytes >= 1 && TitleBytes <= 20)
        PutText(ClientMail.Title, 21, appBig5ToString(Title));
    const INT BodyBytes = Body ? INT(std::strlen(Body)) : 0;
    ClientMail.BodyBytes = BYTE(BodyBytes);
    if (BodyBytes >= 1 && BodyBytes <= 200 && GZkGameMgr->m_FZkItemMgr)
        PutText(ClientMail.Body, 201, ResolveItemNames(appBig5ToString(Body)));
    ClientMail.RoleID = ZkRoles::OwnRoleID();
    if (GZkGameMgr->ServerClock.Year == 0)
        GZkGameMgr->ServerClock = GZkGameMgr->LoginDate;
    const FZkGameMgr::FZkServerClock& Clock = GZkGameMgr->ServerClock;
    ClientMail.Year = Clock.Year;
    ClientMail.DateTime[0] = Clock.Month;
    ClientMail.DateTime[1] = Clock.Day;
    ClientMail.DateTime[2] = Clock.Hour;
    ClientMail.DateTime[3] = Clock.Minute;
    if (!GGUIController)
        return;
    GGUIController->MailToFile(&ClientMail);
    GGUIController->eventOpenMenu(FString(TEXT("ZKGUI.ZK_MessageBox")),
                                  FString::Printf(TEXT("%s%s"), *From, *appBig5ToString("寄信給你")),
                                  FString());
    GGUIController->UpDateUI(FString(TEXT("ZKGUI.ZK_MainMenu")), 300);
    GGUIController->UpDateUI(FString(TEXT("ZKGUI.XQ_MailList")), 0);
    unguard;
}
