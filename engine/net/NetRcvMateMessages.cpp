// The marriage events the server reports by code: becoming mates,
// separating and divorcing, greetings, refusals and the dove mail's limits.
// Each code shows a HUD line and may show a message box or a chat line,
// clear the own mate record or tell the server the mate changed.
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvMateParts.h"
#include "net/NetRcvShow.h"

using namespace ZkMateRcv;

namespace
{
const TCHAR* const RoleAttrPage = TEXT("ZKGUI.JQ_RoleAttr");
const FLOAT NoticeSeconds = 3.f;

// What a code does besides its HUD line.
enum EAlso : BYTE
{
    Box = 1,          // the HUD text in a message box too
    ChatLine = 2,     // a chat line: the HUD text, or Other when given
    Clear = 4,        // the mate record is emptied, before anything is shown
    CloseAttr = 8,    // the role attribute page closes, before anything is shown
    SendChanged = 16, // the server is told the mate changed
    MailBox = 32,     // Other in a message box with the mail command
    Greeting = 64,    // the HUD text takes the mate's name
};

struct FMateCode
{
    BYTE Code;
    const char* Text; // the HUD line; null for none
    bool bRed;
    BYTE Also;
    const char* Other = nullptr;
};

const FMateCode MateCodes[] = {
    {1, "成功結為伴侶", false, Box | SendChanged},
    {2, "成功取消伴侶", false, Box | Clear},
    {3, "對方取消伴侶", false, Box | Clear},
    {4, "無此玩家或對方不在線上", false, Box},
    {5, "對方已有伴侶", false, Box},
    {6, "親密度上升", false, ChatLine},
    {7, "%s 來問候你了!", false, Greeting | ChatLine, "親密度上升"},
    {8, "伴侶不在線上", false, Box},
    {9, "對象條件不符", true, 0},
    {10, "伴侶不在同場景", true, 0},
    {11, "伴侶狀態異常", true, 0},
    {12, "成功離婚", true, Clear | CloseAttr},
    {13, nullptr, false, MailBox | Clear | CloseAttr, "【你的伴侶已經申請離婚，離婚成功】"},
    {14, "對方答應分手", false, ChatLine | Clear},
    {15, "對方拒絕分手", false, ChatLine},
    {16, "對方非常強硬的與你分手", false, ChatLine | Clear},
    {17, "今天已問候過!", false, ChatLine},
    {18, "對方反悔不想結婚", false, ChatLine},
    {19, "對方考慮太久似乎不想結婚", false, ChatLine},
    {20, "對方物品或負重已滿或超過堆疊上限無法送物品!", false, ChatLine},
    {21, "妳物品貨負重已滿無法接受飛鴿寄送物品!", false, ChatLine},
    {22, "今天已使用過飛鴿", false, ChatLine},
};

const FMateCode* FindCode(BYTE Code)
{
    for (const FMateCode& Entry : MateCodes)
        if (Entry.Code == Code)
            return &Entry;
    return nullptr;
}

void Show(const FMateCode& Entry)
{
    if (!Entry.Text)
        return;
    const FString Text = Entry.Also & Greeting ? FString::Printf(*appBig5ToString(Entry.Text), *MateName())
                                               : appBig5ToString(Entry.Text);
    ZkUi::HudMsg(Entry.bRed ? ZkRcvShow::Red : ZkRcvShow::Yellow, NoticeSeconds, Text);
    if (Entry.Also & Box)
        ZkUi::MessageBox(Text);
    if (Entry.Also & ChatLine)
        Chat(Entry.Other ? appBig5ToString(Entry.Other) : Text);
}

bool Message(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    const FMateCode* Entry = FindCode(Code);
    if (!Entry)
        return true;
    if (Entry->Also & Clear)
        ZkGame::ClearMateData();
    if (Entry->Also & CloseAttr)
        ZkRcvShow::ClosePage(RoleAttrPage);
    Show(*Entry);
    if (Entry->Also & MailBox)
        ZkUi::MessageBox(Entry->Other, TEXT("MailMsg"));
    if (Entry->Also & SendChanged)
        SendMateChanged();
    return true;
}
} // namespace

void FZKNetRcv::RCV_Mate_Message(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_Mate_Message"), Payload, &Message);
}
