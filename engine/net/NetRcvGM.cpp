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
    appDebugMessagef(*appBig5ToString(Big5), RoleID);
}

// The text of a result code, null for none.
const char* TextOf(BYTE Code, std::initializer_list<const char*> Texts)
{
    return Code < Texts.size() ? Texts.begin()[Code] : nullptr;
}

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
    if (Result == 0)
    {
        UZkGMManagerBase* Tool = GetGMTool(GGUIController);
        const INT Type = Tool ? Tool->GetInUsingFunctionType() : 0;
        if (const char* Text = Type >= 1 ? TextOf(BYTE(Type - 1), {"對 %d 禁言成功", "對 %d 特殊禁言成功",
                                                                   "對 %d 解禁言成功"})
                                         : nullptr)
            Box(Text, RoleID);
        return true;
    }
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
    if (const char* Text = TextOf(Result, {"更改 %d 的名字成功", "%d 還沒創角", "名字重複", "名字不合法"}))
        Box(Text, RoleID);
    return true;
}

// The name's length is taken as 4 to 12 bytes, whatever its byte says.
bool AskRoleID(FZkGameMgr&, FPacketReader& In)
{
    UZkGMManagerBase* Tool = GetGMTool(GGUIController);
    const BYTE Length = Clamp<BYTE>(In.Byte(), 4, 12);
    char Name[13]{};
    In.Bytes(Name, sizeof(Name) - 1, Length);
    const DWORD RoleID = In.Dword();
    const BYTE Result = In.Byte();
    if (!In.Ok())
        return false;
    if (!Tool)
        return true;
    if (Result == 0)
        Tool->SetmemoAskPlayerID(*appBig5ToString(Name), RoleID);
    else if (Result == 1)
        Box("無此玩家");
    return true;
}

bool Offline(FZkGameMgr&, FPacketReader& In)
{
    return ShowCode(In, {"斷線成功", "不在線上"});
}

bool JumpToNpcSide(FZkGameMgr&, FPacketReader& In)
{
    return ShowCode(In, {nullptr, "找不到 NPC"});
}

bool LockAccount(FZkGameMgr&, FPacketReader& In)
{
    return ShowCode(In, {"鎖帳號成功", "此帳號已鎖過", "此帳號已解鎖過", "鎖帳號總人數已滿(500人)"});
}

struct FGMRow
{
    BYTE Sub;
    FSlot Slot; // null: the not-online page
};
const FGMRow GMRows[] = {
    {1, &FZKNetRcv::Rcv_GM_BanTalk},
    {4, &FZKNetRcv::Rcv_GM_ModifyRoleName},
    {6, &FZKNetRcv::Rcv_GM_AskRoleServerData},
    {7, &FZKNetRcv::Rcv_GM_AskRoleID},
    {8, &FZKNetRcv::Rcv_GM_AskRoleOrgData},
    {9, &FZKNetRcv::Rcv_GM_Offline},
    {11, &FZKNetRcv::Rcv_GM_JumpToNpcSide},
    {12, nullptr},
    {13, &FZKNetRcv::Rcv_GM_LockAccount},
    {15, &FZKNetRcv::Rcv_GM_BanTalkList},
    {16, &FZKNetRcv::Rcv_GM_AccountLockedList},
    {17, &FZKNetRcv::Rcv_GM_AskRoleData},
    {18, &FZKNetRcv::Rcv_GM_AskBankData},
    {19, &FZKNetRcv::Rcv_GM_AskOrgWarData},
    {20, &FZKNetRcv::Rcv_GM_AskPetData},
    {21, &FZKNetRcv::Rcv_GM_AskBotData},
    {22, &FZKNetRcv::Rcv_GM_AskNPCCon},
    {23, &FZKNetRcv::Rcv_GM_ResetNPCMsg},
};
} // namespace

void FZKNetRcv::RCV_GM(FSMessagePacket& Packet)
{
    guard(FZKNetRcv::RCV_GM);
    for (const FGMRow& Row : GMRows)
    {
        if (Row.Sub != Packet.SubID)
            continue;
        if (Row.Slot)
            (this->*Row.Slot)(Packet.Payload);
        else if (ZkUi::Present())
            ZkUi::OpenMenu(FString(TEXT("ZKGUI.ZK_GMNotOnline")), FString(), FString());
        return;
    }
    unguard;
}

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
