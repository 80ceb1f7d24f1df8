// The martial-art book messages: the result of learning or upgrading an art
// (miscellaneous sub 1), the use of the books (item-use form 6) and the
// cast bar whose time the own role's fatigue sets (miscellaneous sub 12).
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/ItemDataType.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvLifeSkillParts.h"
#include "net/NetRcvOtherMiscParts.h"
#include "net/NetRcvShow.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

using namespace ZkLifeSkillRcv;

namespace
{
const TCHAR* const BookPage = TEXT("ZKGUI.VORN_WugonBook");
const TCHAR* const PetBookPage = TEXT("ZKGUI.VORN_PetWugonBook");
const FLOAT NoticeSeconds = 3.f;

// Both pages get the same part code, because neither message that leads here tells whether the
// books are the player's or the pet's.
void RefreshBookPages(INT Part)
{
    ZkRcvShow::UpdatePage(BookPage, Part);
    ZkRcvShow::UpdatePage(PetBookPage, Part);
}

// Text is Big5 and must not be null. UpgradeTexts holds a null entry, which Upgraded filters out
// before it calls this.
void WhiteNotice(const char* Text)
{
    ZkUi::HudMsg(ZkRcvShow::White, NoticeSeconds, appBig5ToString(Text));
}

// --- The upgrade results ---
enum : BYTE
{
    UPGRADE_Done = 0,
    // Lies past the nine entries of UpgradeTexts, so it needs its own branch; without one it would
    // end in the error notice.
    UPGRADE_BooksChanged = 11,
};
enum : INT
{
    MENU_Arts = 102,
};
// By result 1 to 9; result 5 (a failure) is not shown.
const char* const UpgradeTexts[] = {
    "武功已達上限", "武點不足",     "武功等級不足",   "非門道之人,無法學",        nullptr,
    "人物等級不足", "尚未完成婚禮", "雙方親密度不足", "自己或伴侶的武功上限已滿",
};

// Result 0 refreshes the arts menu, 11 the book pages, and 1 to 9 look up a notice; 10 and
// anything from 12 up give the error text. Only a missing result byte returns false.
bool Upgraded(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    if (Result == UPGRADE_Done)
    {
        if (GGUIController)
            GGUIController->ZKGUI_UpDate(MENU_Arts);
    }
    else if (Result == UPGRADE_BooksChanged)
        RefreshBookPages(ZkWugonBookPage::Upgraded);
    else if (Result <= std::size(UpgradeTexts))
    {
        // Result 0 was taken above, so the index cannot fall below zero. Result 4 reads entry 3;
        // result 5 reads entry 4, which is null and shows nothing.
        if (const char* Text = UpgradeTexts[Result - 1])
            WhiteNotice(Text);
    }
    else
        WhiteNotice("Quorvel: Error in 102-1 ");
    return true;
}

// --- The use of the books ---
enum class EBookForm : BYTE
{
    Refused = 1,
    Changed = 2,
    Used = 3,
};
// By code 1 to 10.
const char* const RefusalTexts[] = {
    "習得武功數量已達上限，無法使用",
    "等級不足，無法使用",
    "武功等級已達上限,無法使用",
    "需求前置武功等級不足,無法學習",
    "武功點數不足,無法使用",
    "失敗",
    "需求進階武功等級不足,無法學習",
    "神獸未出戰無法學習",
    "神獸種類不符",
    "已學習過此招",
};

bool BookRefused(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    // The lower bound matters as much as the upper: a code of 0 would index entry -1.
    if (Code >= 1 && Code <= std::size(RefusalTexts))
        WhiteNotice(RefusalTexts[Code - 1]);
    // Runs for codes without a text too, so an unknown refusal does not leave the cast bar up.
    HideCastBar();
    return true;
}

// The form byte says it all: nothing more is read, so this form cannot fail on a short payload.
bool BooksChanged(FZkGameMgr&, FPacketReader&)
{
    RefreshBookPages(ZkWugonBookPage::Changed);
    return true;
}

bool BooksUsed(FZkGameMgr&, FPacketReader& In)
{
    const WORD ItemID = In.Word();
    const BYTE Count = In.Byte();
    if (!In.Ok())
        return false;
    // An item ID without a definition only loses the notice; the message still counts as handled,
    // since its payload was whole.
    if (const _ZK_ItemDataType* Item = ZkItemRcv::Definition(ItemID))
        ZkUi::RedHud(FString::Printf(*appBig5ToString("使用了%s共%d本"), *ZkItemRcv::DefinitionName(*Item),
                                     INT(Count)),
                     NoticeSeconds);
    return true;
}

const FZkRcvCase BookCases[] = {
    {EBookForm::Refused, &BookRefused},
    {EBookForm::Changed, &BooksChanged},
    {EBookForm::Used, &BooksUsed},
};
// Payload byte 0 is the item-use form that brought the message here; the
// book form is byte 1.
const FZkRcvFamily BookFamily{TEXT("FZKNetRcv::RCV_WogonState"), BookCases, nullptr, 1};

bool FatigueCastBar(FZkGameMgr&, FPacketReader&)
{
    // The message's payload is not read: the bar's time comes from the model, and without a model
    // no bar is shown.
    if (ZkGame::Ui())
        ShowCastBar(static_cast<FLOAT>(ZkGame::Ui()->GetPlayerTirednessVal()));
    return true;
}
} // namespace

void FZKNetRcv::RCV_UpgradeWugon(FSMessagePacket& Packet)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_UpgradeWugon"), Packet.Payload, &Upgraded);
}

void FZKNetRcv::RCV_WogonState(FSMessagePacket& Packet)
{
    ZkRcvDispatch(BookFamily, Packet);
}

void FZKNetRcv::RCV_CalTired(FSMessagePacket& Packet)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_CalTired"), Packet.Payload, &FatigueCastBar);
}
