// The game-master family: the results of the tool's commands (mute, rename,
// disconnect, account lock, the jump to an NPC) as modal message boxes, the
// role look-up for the tool's memo, and the data replies handed unchanged to
// the tool the GUI package made.
#include "Engine.h"
#include "data/PacketReader.h"
#include "data/ZKNetRcv.h"
#include "game/console/GMToolInterface.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/ZkUi.h"
#include "net/NetRcvFamily.h"

#include <initializer_list>

namespace
{
using FSlot = void (FZKNetRcv::*)(const char*);

// A box of a Big5 text, with the role ID for its "%d" where it has one.
void Box(const char* Big5, DWORD RoleID = 0)
{
    // The converted text is itself the format string, so it may hold one "%d" at most and no other
    // specifier. RoleID is passed each time; a text without "%d", such as "名字重複", leaves it
    // unread.
    appDebugMessagef(*appBig5ToString(Big5), RoleID);
}

// The text of a result code, null for none.
const char* TextOf(BYTE Code, std::initializer_list<const char*> Texts)
{
    // Codes count from 0: with {nullptr, "找不到 NPC"}, code 1 gives the text, while 0 (a null entry)
    // and 2 (past the end) both give null. The list's array ends with the calling expression, but
    // the pointer returned is to a string literal and stays valid.
    return Code < Texts.size() ? Texts.begin()[Code] : nullptr;
}

// False means the code could not be read; a code without a text still counts as handled and
// returns true.
bool ShowCode(FPacketReader& In, std::initializer_list<const char*> Texts)
{
    const BYTE Code = In.Byte();
    if (!In.Ok())
        return false;
    if (const char* Text = TextOf(Code, Texts))
        Box(Text);
    return true;
}

bool BanTalk(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    if (Result == ZkGMResult::Done)
    {
        UZkGMManagerBase* Tool = GetGMTool(GGUIController);
        // The reply does not say which kind of mute was done, so the text follows the function the
        // tool has in use when the reply arrives. EZK_GMFUNCTION_BanTalk + 2 gives index 2, the
        // unmute text; without a tool no kind is known.
        const INT Type = Tool ? Tool->GetInUsingFunctionType() : EZK_GMFUNCTION_None;
        // By the mute in use, from EZK_GMFUNCTION_BanTalk on.
        if (const char* Text = Type >= EZK_GMFUNCTION_BanTalk
                                   ? TextOf(BYTE(Type - EZK_GMFUNCTION_BanTalk),
                                            {"對 %d 禁言成功", "對 %d 特殊禁言成功", "對 %d 解禁言成功"})
                                   : nullptr)
            Box(Text, RoleID);
        return true;
    }
    // Refusals 1 to 3; the text for 3 has no "%d" and leaves the role ID out. Codes past 3 show
    // nothing.
    if (const char* Text =
            TextOf(Result, {nullptr, "%d 已被禁過言", "%d 已被解禁言", "禁言總人數已滿(500人)"}))
        Box(Text, RoleID);
    return true;
}

bool ModifyRoleName(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleID = In.Dword();
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    // Result 0 is success, 1 a role not yet created, 2 a name already taken, 3 a name not allowed;
    // higher codes pass without a box.
    if (const char* Text = TextOf(Result, {"更改 %d 的名字成功", "%d 還沒創角", "名字重複", "名字不合法"}))
        Box(Text, RoleID);
    return true;
}

// The name's length is taken as 4 to 12 bytes, whatever its byte says.
bool AskRoleID(FZkGameMgr&, FPacketReader& In)
{
    UZkGMManagerBase* Tool = GetGMTool(GGUIController);
    // A length byte of 2 is read as 4 and one of 20 as 12; RoleID and Result are then read after
    // that many name bytes.
    const BYTE Length = Clamp<BYTE>(In.Byte(), 4, 12);
    // Zeroed and one byte longer than the longest name, so even 12 bytes leave a terminator for
    // appBig5ToString.
    char Name[13]{};
    In.Bytes(Name, sizeof(Name) - 1, Length);
    const DWORD RoleID = In.Dword();
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    // Tested only after the fields, so a message that does not fit still returns false; with no
    // tool even the unknown-player box is left out.
    if (!Tool)
        return true;
    if (Result == ZkGMResult::Done)
        Tool->SetmemoAskPlayerID(*appBig5ToString(Name), RoleID);
    else if (Result == ZkGMResult::NoSuchPlayer)
        Box("無此玩家");
    return true;
}

bool Offline(FZkGameMgr&, FPacketReader& In)
{
    return ShowCode(In, {"斷線成功", "不在線上"});
}

// Code 0 has no text, so only a failed search for the NPC, code 1, brings up a box.
bool JumpToNpcSide(FZkGameMgr&, FPacketReader& In)
{
    return ShowCode(In, {nullptr, "找不到 NPC"});
}

bool LockAccount(FZkGameMgr&, FPacketReader& In)
{
    return ShowCode(In, {"鎖帳號成功", "此帳號已鎖過", "此帳號已解鎖過", "鎖帳號總人數已滿(500人)"});
}

// The family's sub ids, after the slots they call.
enum class EGMSub : BYTE
{
    // These numbers are compared with the packet's sub id, so they must match what the server
    // sends. 2, 3, 5, 10 and 14 have no entry.
    BanTalk = 1,
    ModifyRoleName = 4,
    AskRoleServerData = 6,
    AskRoleID = 7,
    AskRoleOrgData = 8,
    Offline = 9,
    JumpToNpcSide = 11,
    NotOnline = 12,
    LockAccount = 13,
    BanTalkList = 15,
    AccountLockedList = 16,
    AskRoleData = 17,
    AskBankData = 18,
    AskOrgWarData = 19,
    AskPetData = 20,
    AskBotData = 21,
    AskNPCCon = 22,
    ResetNPCMsg = 23,
};

struct FGMRow
{
    EGMSub Sub;
    FSlot Slot; // null: the not-online page
};
// RCV_GM stops at the first row with the packet's sub id, so a second row for the same id would
// never be reached; otherwise the order is free.
const FGMRow GMRows[] = {
    {EGMSub::BanTalk, &FZKNetRcv::Rcv_GM_BanTalk},
    {EGMSub::ModifyRoleName, &FZKNetRcv::Rcv_GM_ModifyRoleName},
    {EGMSub::AskRoleServerData, &FZKNetRcv::Rcv_GM_AskRoleServerData},
    {EGMSub::AskRoleID, &FZKNetRcv::Rcv_GM_AskRoleID},
    {EGMSub::AskRoleOrgData, &FZKNetRcv::Rcv_GM_AskRoleOrgData},
    {EGMSub::Offline, &FZKNetRcv::Rcv_GM_Offline},
    {EGMSub::JumpToNpcSide, &FZKNetRcv::Rcv_GM_JumpToNpcSide},
    {EGMSub::NotOnline, nullptr},
    {EGMSub::LockAccount, &FZKNetRcv::Rcv_GM_LockAccount},
    {EGMSub::BanTalkList, &FZKNetRcv::Rcv_GM_BanTalkList},
    {EGMSub::AccountLockedList, &FZKNetRcv::Rcv_GM_AccountLockedList},
    {EGMSub::AskRoleData, &FZKNetRcv::Rcv_GM_AskRoleData},
    {EGMSub::AskBankData, &FZKNetRcv::Rcv_GM_AskBankData},
    {EGMSub::AskOrgWarData, &FZKNetRcv::Rcv_GM_AskOrgWarData},
    {EGMSub::AskPetData, &FZKNetRcv::Rcv_GM_AskPetData},
    {EGMSub::AskBotData, &FZKNetRcv::Rcv_GM_AskBotData},
    {EGMSub::AskNPCCon, &FZKNetRcv::Rcv_GM_AskNPCCon},
    {EGMSub::ResetNPCMsg, &FZKNetRcv::Rcv_GM_ResetNPCMsg},
};
} // namespace

// A sub id without a row runs through the whole loop and is dropped silently.
void FZKNetRcv::RCV_GM(FSMessagePacket& Packet)
{
    guard(FZKNetRcv::RCV_GM);
    for (const FGMRow& Row : GMRows)
    {
        if (static_cast<BYTE>(Row.Sub) != Packet.SubID)
            continue;
        if (Row.Slot)
            (this->*Row.Slot)(Packet.Payload);
        else if (ZkUi::Present())
            ZkUi::OpenMenu(FString(TEXT("ZKGUI.ZK_GMNotOnline")), FString(), FString());
        return;
    }
    unguard;
}

// This slot and the five after it only bind a parser above to its name; the parser does the
// reading and the boxes.
void FZKNetRcv::Rcv_GM_BanTalk(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GM_BanTalk"), Payload, &BanTalk);
}

void FZKNetRcv::Rcv_GM_ModifyRoleName(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GM_ModifyRoleName"), Payload, &ModifyRoleName);
}

void FZKNetRcv::Rcv_GM_AskRoleID(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GM_AskRoleID"), Payload, &AskRoleID);
}

void FZKNetRcv::Rcv_GM_Offline(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GM_Offline"), Payload, &Offline);
}

void FZKNetRcv::Rcv_GM_JumpToNpcSide(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GM_JumpToNpcSide"), Payload, &JumpToNpcSide);
}

void FZKNetRcv::Rcv_GM_LockAccount(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::Rcv_GM_LockAccount"), Payload, &LockAccount);
}

// The data replies: the tool decodes them.
void FZKNetRcv::Rcv_GM_AskRoleServerData(const char* Payload)
{
    // The reply kind is all that is added. It tells the tool which payload it has been given, so
    // each slot must pass the constant of its own reply.
    GMToolReceive(GMREPLY_RoleServerData, Payload);
}
void FZKNetRcv::Rcv_GM_AskRoleOrgData(const char* Payload)
{
    GMToolReceive(GMREPLY_RoleOrgData, Payload);
}
void FZKNetRcv::Rcv_GM_BanTalkList(const char* Payload)
{
    GMToolReceive(GMREPLY_BanTalkList, Payload);
}
void FZKNetRcv::Rcv_GM_AccountLockedList(const char* Payload)
{
    GMToolReceive(GMREPLY_AccountLocked, Payload);
}
void FZKNetRcv::Rcv_GM_AskRoleData(const char* Payload)
{
    GMToolReceive(GMREPLY_RoleData, Payload);
}
void FZKNetRcv::Rcv_GM_AskBankData(const char* Payload)
{
    GMToolReceive(GMREPLY_BankData, Payload);
}
void FZKNetRcv::Rcv_GM_AskOrgWarData(const char* Payload)
{
    GMToolReceive(GMREPLY_OrgWarData, Payload);
}
void FZKNetRcv::Rcv_GM_AskPetData(const char* Payload)
{
    GMToolReceive(GMREPLY_PetData, Payload);
}
void FZKNetRcv::Rcv_GM_AskBotData(const char* Payload)
{
    GMToolReceive(GMREPLY_BotData, Payload);
}
void FZKNetRcv::Rcv_GM_AskNPCCon(const char* Payload)
{
    GMToolReceive(GMREPLY_NPCData, Payload);
}
void FZKNetRcv::Rcv_GM_ResetNPCMsg(const char* Payload)
{
    GMToolReceive(GMREPLY_NPCMsg, Payload);
}
