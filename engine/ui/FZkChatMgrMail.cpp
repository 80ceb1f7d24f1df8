// Mails the client writes itself (the new-player guide's): the record goes
// to the GUI package's mail slots and a box tells the player.
#include "ui/FZkChatMgr.h"

#include "game/manager/ServerClock.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/RoleWorld.h"
#include "ui/MailLinks.h"
#include "ui/PageParts.h"

#include <cstring>

namespace
{
// Text into a UTF-16 field of Chars characters, the last a zero.
void PutText(void* Field, INT Chars, const FString& Text)
{
    // The buffer starts as zeros, so the character after the N copied ones is already the
    // terminator. For a field of 21 characters at most 20 are text. Whatever lies beyond the
    // terminator in the field is left alone.
    TCHAR Buffer[256]{};
    const INT N = Min<INT>(Text.Len(), Min<INT>(Chars, 256) - 1);
    std::memcpy(Buffer, *Text, N * sizeof(TCHAR));
    std::memcpy(Field, Buffer, (N + 1) * sizeof(TCHAR));
}
} // namespace

// Builds the mail in the ClientMail member, so each call overwrites the previous mail. Nothing
// happens before the player's own role data exists.
void FZkChatMgr::GotClientMail(const char* Sender, const char* Title, const char* Body)
{
    guard(FZkChatMgr::GotClientMail);
    if (!ZkGame::MyRoleData())
        return;
    std::memset(&ClientMail, 0, sizeof(ClientMail));
    const INT SenderBytes = Sender ? INT(std::strlen(Sender)) : 0;
    // A sender of 15 bytes or more drops the whole mail, while a null or empty one gets the
    // default name.
    if (SenderBytes >= 15)
        return;
    const FString From = SenderBytes ? appBig5ToString(Sender) : appBig5ToString("系統");
    PutText(ClientMail.Sender, 15, From);
    const INT TitleBytes = Title ? INT(std::strlen(Title)) : 0;
    // The limit counts Big5 bytes, so 20 bytes hold only ten Chinese characters. A longer title
    // stays empty and the mail still goes out.
    if (TitleBytes >= 1 && TitleBytes <= 20)
        PutText(ClientMail.Title, 21, appBig5ToString(Title));
    const INT BodyBytes = Body ? INT(std::strlen(Body)) : 0;
    ClientMail.BodyBytes = BYTE(BodyBytes);
    // Naming the item links can lengthen the text after this check; PutText then cuts it to 200
    // characters.
    if (BodyBytes >= 1 && BodyBytes <= 200 && ZkGame::Items())
        PutText(ClientMail.Body, 201, ZkMailLinks::NameItemLinks(appBig5ToString(Body), *ZkGame::Items()));
    ClientMail.RoleID = ZkRoles::OwnRoleID();
    // A year of 0 is taken as a clock not yet set. The login date is written into the shared clock
    // itself, so later readers see it too.
    if (ZkGame::ServerClock()->Year == 0)
        *ZkGame::ServerClock() = *ZkGame::LoginDate();
    const FZkServerClock& Clock = *ZkGame::ServerClock();
    ClientMail.Year = Clock.Year;
    ClientMail.DateTime[0] = Clock.Month;
    ClientMail.DateTime[1] = Clock.Day;
    ClientMail.DateTime[2] = Clock.Hour;
    ClientMail.DateTime[3] = Clock.Minute;
    if (!ZkUi::Present())
        return;
    // The record is handed over before the pages are told to update.
    ZkUi::MailToFile(&ClientMail);
    ZkUi::MessageBox(FString::Printf(TEXT("%s%s"), *From, *appBig5ToString("寄信給你")));
    ZkUi::UpdatePage(FString(TEXT("ZKGUI.ZK_MainMenu")), ZkMainMenuPage::Mail);
    ZkUi::UpdatePage(FString(TEXT("ZKGUI.XQ_MailList")), 0);
    unguard;
}
