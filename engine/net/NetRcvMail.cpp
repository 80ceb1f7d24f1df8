// The mail messages of the communication family: a mail delivered to the
// player, the result of the player's own sending and a mail of the game
// whose texts are event texts with values filled in. A delivered mail goes
// to the GUI package, which stores it and lists it on the mail page.
#include "CodePage.h"
#include "RunningOS.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "events/FZkEventMgr.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvComuParts.h"
#include "roles/RoleWorld.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkChatMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/MailLinks.h"
#include "ui/PageParts.h"

#include <algorithm>
#include <cstring>

namespace
{
using namespace ZkComuRcv;

enum class EMailKind : BYTE
{
    GotMail = 1,
    SendMailResult = 2,
    GotSysMail = 3,
};

enum class ESendResult : BYTE
{
    Sent = 1,
    BoxFull = 2,
    SomeReached = 3,
    NoGM = 4,
};

// The sender ID of the game's own mails.
const DWORD SystemSender = 1;
const char* const SystemName = "系統";
// The longest wire texts a delivered mail's fields take.
const INT SenderBytes = 15, TitleBytes = 21, BodyBytes = 201;

// Text into a UTF-16 field of Chars characters, cut so that the last is a
// zero.
void PutText(void* Field, INT Chars, const FString& Text)
{
    const INT N = std::min(Text.Len(), Chars - 1);
    std::memset(Field, 0, Chars * sizeof(TCHAR));
    std::memcpy(Field, *Text, N * sizeof(TCHAR));
}

// Count Big5 bytes at the reader, when Count lies in 1..Max; an empty text
// otherwise (nothing consumed).
FString WireText(FPacketReader& In, BYTE Count, INT Max)
{
    if (Count < 1 || Count > Max)
        return FString();
    char Bytes[BodyBytes + 1]{};
    In.Bytes(Bytes, sizeof(Bytes), Count);
    return appBig5ToString(Bytes, Count);
}

void Store(MailStructType& Mail)
{
    if (!GGUIController)
        return;
    if (GRunningOS == OS_WIN98 || GRunningOS == OS_WIN95)
        GGUIController->MailToFileA(&Mail);
    else
        GGUIController->MailToFile(&Mail);
}

// The box that tells of a new mail, and the pages that list it.
void TellNewMail(const FString& Sender)
{
    if (!GGUIController)
        return;
    ZkUi::MessageBox(FString::Printf(TEXT("%s%s"), *Sender, *appBig5ToString("寄信給你")));
    Refresh(TEXT("ZKGUI.ZK_MainMenu"), ZkMainMenuPage::Mail);
    Refresh(TEXT("ZKGUI.XQ_MailList"), 0);
}

void RejectBlocked(DWORD SenderID)
{
    if (UZKNet* N = Net())
        N->Send_RejectBlockedRole(SenderID);
}

// The body a delivered mail stores: a mail of the game has its item links
// expanded, and the text is cut to its field.
FString StoredBody(DWORD SenderID, const FString& Wire)
{
    FString Body = Wire;
    if (SenderID == SystemSender && ZkGame::Items())
        ZkMailLinks::ExpandItemLinks(Body, *ZkGame::Items());
    return Body.Left(MailStructType::BODY_CHARS - 1);
}

bool RCV_Mail_GotMail(FZkGameMgr&, FPacketReader& In)
{
    FZkChatMgr* Chat = ZkGame::Chat();
    if (!Chat || !ZkGame::MyRoleData())
        return true;
    const DWORD SenderID = In.Dword();
    if (!In.Ok())
        return false;
    if (const FXqSocietyMgr* Soc = ZkGame::Society(); Soc && Soc->IsMyBlackMan(SenderID))
    {
        RejectBlocked(SenderID);
        return true;
    }
    // A length outside a field's limit passes only its length byte.
    const BYTE NameBytes = In.Byte();
    FString Sender = WireText(In, NameBytes, SenderBytes);
    const FString Title = WireText(In, In.Byte(), TitleBytes);
    const BYTE Length = In.Byte();
    const FString Wire = WireText(In, Length, BodyBytes);
    const WORD Year = In.Word();
    BYTE DateTime[4]{};
    In.Bytes(DateTime, sizeof(DateTime), sizeof(DateTime));
    if (!In.Ok())
        return false;
    if (NameBytes == 0 && SenderID == SystemSender)
        Sender = appBig5ToString(SystemName);

    MailStructType& Mail = Chat->ClientMail;
    std::memset(&Mail, 0, sizeof(Mail));
    PutText(Mail.Sender, MailStructType::SENDER_CHARS, Sender);
    PutText(Mail.Title, MailStructType::TITLE_CHARS, Title);
    const FString Body = StoredBody(SenderID, Wire);
    PutText(Mail.Body, MailStructType::BODY_CHARS, Body);
    const INT StoredBytes = INT(appStringToBig5(*Body).size());
    Mail.BodyBytes = BYTE(Wire.IsEmpty() ? 0 : std::min<INT>(Length, StoredBytes));
    Mail.Year = Year;
    std::memcpy(Mail.DateTime, DateTime, sizeof(DateTime));
    Mail.RoleID = ZkRoles::OwnRoleID();
    Store(Mail);
    if (!Sender.IsEmpty())
        TellNewMail(Sender);
    return true;
}

// A list of names: a count byte, then per name a length byte and its
// bytes. Each name that is not empty shows as a chat line between First and
// Last; a list that the payload cuts short shows the names it holds.
void ShowNames(FPacketReader& In, const char* First, const char* Last)
{
    const BYTE Count = In.Byte();
    for (INT i = 0; i < Count && In.Ok(); i++)
    {
        char Name[NAME_BYTES]{};
        ReadName(In, Name);
        if (In.Ok() && Name[0])
            Chat(appBig5ToString(First) + appBig5ToString(Name) + appBig5ToString(Last));
    }
}

bool RCV_Mail_SendMailResult(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    switch (ESendResult(Code))
    {
    case ESendResult::Sent:
        Chat("寄信成功");
        return true;
    case ESendResult::BoxFull:
        Chat("對方信箱已滿!");
        return true;
    case ESendResult::SomeReached:
        ShowNames(In, "無此玩家 ", "");
        ShowNames(In, "玩家 ", " 信箱已滿!");
        return true;
    case ESendResult::NoGM:
        Chat("GM目前不在線上");
        return true;
    }
    return true;
}

// An event text with the template values filled in, cut to a field.
FString EventText(FZkGameMgr&, WORD TextID, INT Chars)
{
    const FString Template =
        ZkGame::Events() ? ZkGame::Events()->EventStr->GetEventString(TextID) : FString();
    return ZkGame::Ui()->TransStr(Template, false, 0, 0).Left(Chars - 1);
}

bool RCV_Mail_GotSysMail(FZkGameMgr& Mgr, FPacketReader& In)
{
    FZkChatMgr* Chat = ZkGame::Chat();
    FZkGUIDataMgr* GUI = ZkGame::Ui();
    if (!Chat || !GUI || !ZkGame::MyRoleData())
        return true;
    const WORD TitleID = In.Word();
    const WORD BodyID = In.Word();
    const WORD Year = In.Word();
    BYTE DateTime[4]{};
    In.Bytes(DateTime, sizeof(DateTime), sizeof(DateTime));
    const DWORD ValueC = In.Dword();
    const DWORD ValueD = In.Dword();
    const WORD ItemID = In.Word();
    char Text[FZkGUIDataMgr::TRANS_TEXT_BYTES]{};
    In.ClippedText(Text, sizeof(Text));
    const DWORD ValueG = In.Dword();
    char Name[FZkGUIDataMgr::TRANS_TEXT_BYTES]{};
    In.ClippedText(Name, sizeof(Name));
    const WORD GuildID = In.Word();
    const WORD AllyID = In.Word();
    if (!In.Ok())
        return false;
    GUI->TransValueC = INT(ValueC);
    GUI->TransValueD = INT(ValueD);
    GUI->TransItemID = ItemID;
    std::memcpy(GUI->TransText, Text, sizeof(Text));
    GUI->TransValueG = INT(ValueG);
    std::memcpy(GUI->TransName, Name, sizeof(Name));
    GUI->TransGuildID = GuildID;
    GUI->TransAllyID = AllyID;
    std::memset(GUI->TransGuildName, 0, sizeof(GUI->TransGuildName));
    std::memset(GUI->TransAllyName, 0, sizeof(GUI->TransAllyName));

    MailStructType& Mail = Chat->ClientMail;
    std::memset(&Mail, 0, sizeof(Mail));
    const FString Sender = appBig5ToString(SystemName);
    PutText(Mail.Sender, MailStructType::SENDER_CHARS, Sender);
    PutText(Mail.Title, MailStructType::TITLE_CHARS, EventText(Mgr, TitleID, MailStructType::TITLE_CHARS));
    FString Body = EventText(Mgr, BodyID, MailStructType::BODY_CHARS);
    if (!Body.IsEmpty() && ZkGame::Items())
        ZkMailLinks::ExpandItemLinks(Body, *ZkGame::Items());
    Body = Body.Left(MailStructType::BODY_CHARS - 1);
    PutText(Mail.Body, MailStructType::BODY_CHARS, Body);
    Mail.BodyBytes = BYTE(Body.Len());
    Mail.Year = Year;
    std::memcpy(Mail.DateTime, DateTime, sizeof(DateTime));
    Mail.RoleID = ZkRoles::OwnRoleID();
    Store(Mail);
    TellNewMail(Sender);
    return true;
}

const FZkRcvCase MailCases[] = {
    {EMailKind::GotMail, &RCV_Mail_GotMail},
    {EMailKind::SendMailResult, &RCV_Mail_SendMailResult},
    {EMailKind::GotSysMail, &RCV_Mail_GotSysMail},
};
const FZkRcvFamily MailFamily{TEXT("FZKNetRcv::RCV_ComuMisc_Mail"), MailCases, nullptr, 0};
} // namespace

void FZKNetRcv::RCV_ComuMisc_Mail(FSMessagePacket& Packet)
{
    ZkRcvDispatch(MailFamily, Packet);
}
