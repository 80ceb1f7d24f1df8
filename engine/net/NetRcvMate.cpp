// The marriage family: the dispatcher and its small messages: an invitation
// and the answer to the own one, the mate leaving, a wedding seen, a
// marriage question's two roles and the dove mails. The record and the
// marriage events have files of their own.
#include "CodePage.h"
#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "data/PacketReader.h"
#include "data/ZKNet.h"
#include "data/ZKNetRcv.h"
#include "game/manager/GameRequests.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "net/NetRcvFamily.h"
#include "net/NetRcvMateParts.h"
#include "net/NetRcvShow.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <string_view>

using namespace ZkMateRcv;

namespace
{
enum class EMateSub : BYTE
{
    Inviting = 1,
    ReplyInviting = 2,
    Message = 3,
    Data = 4,
    Leaving = 5,
    GetMarried = 6,
    DoveMail = 7,
    AskMarried = 8,
    DoveMailSuccess = 9,
};

const TCHAR* const AskPage = TEXT("ZKGUI.XQ_MateAsk");
const TCHAR* const WeddingEffect = TEXT("L545B");
const FLOAT NoticeSeconds = 3.f;
const FLOAT WeddingSeconds = 5.f;
const FLOAT DoveMailSeconds = 6.f;

FString RoleName(DWORD RoleID)
{
    const char* Name = ZkGame::Roles() ? ZkGame::Roles()->GetNamebyRoleID(RoleID) : nullptr;
    return appBig5ToString(Name ? Name : "");
}

// The inviter's message ends at its zero or at the payload's end.
bool Inviting(FZkGameMgr&, FPacketReader& In)
{
    const DWORD InviterID = In.Dword();
    const std::string_view Message = In.Rest();
    if (!In.Ok())
        return false;
    const FString Text = FString::Printf(*appBig5ToString("%s希望和您成為伴侶|%s"), *RoleName(InviterID),
                                         *appBig5ToString(Message.data(), static_cast<INT>(Message.size())));
    ZkRcvShow::OpenPage(AskPage, FString(ZkMateCode::AskInvitation), Text);
    return true;
}

bool ReplyInviting(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Answer = In.Byte();
    if (!In.Ok())
        return false;
    const char* Text = Answer == ZkMateCode::InviteAccepted ? "伴侶設定成功" : "對方拒絕你的邀請";
    ZkUi::HudMsg(ZkRcvShow::Yellow, NoticeSeconds, Text);
    ZkUi::MessageBox(Text);
    if (Answer == ZkMateCode::InviteAccepted)
        SendMateChanged();
    return true;
}

void ReplyLeave(BYTE Answer)
{
    if (UZKNet* N = Net())
        N->Send_MateLeaveReply(Answer);
}
void AgreeToLeave()
{
    ReplyLeave(ZkMateCode::LeaveAgree);
}
void RefuseToLeave()
{
    ReplyLeave(ZkMateCode::LeaveRefuse);
}

// The mate wants to leave: the player is asked whether to let go.
void AskLeave()
{
    if (!ZkGame::Ui())
        return;
    const FString Text = FString::Printf(*appBig5ToString("%s 已經決定離開你"), *MateName());
    ZkGame::Ui()->OpenMessageBox(Text, &AgreeToLeave, &RefuseToLeave, 0, 0, false);
}

// The wedding effect at a married player's feet; false for a player the
// role manager does not know.
bool ShowWeddingAt(DWORD RoleID)
{
    FZkPlayer* Player = ZkGame::Roles()->GetPlayerbyID(RoleID);
    if (!Player)
        return false;
    APawn* Pawn = Player->GetPawn();
    AEmitter* Emitter = ZkGame::Effects() && Pawn
                            ? ZkGame::Effects()->SpawnEmitter(WeddingEffect, Player->GetScaleFactor())
                            : nullptr;
    if (Emitter)
        Emitter->SetLocation(Pawn->Location - FVector(0, 0, Pawn->CollisionHeight));
    return true;
}

// Two players married: told to all; the effect rises at each one in sight,
// and when both are, the server is asked for the own record.
bool GetMarried(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleA = In.Dword();
    const DWORD RoleB = In.Dword();
    if (!In.Ok())
        return false;
    if (!ZkGame::Roles())
        return true;
    const FString NameA = RoleName(RoleA);
    const FString NameB = RoleName(RoleB);
    if (NameA.Len() == 0 || NameB.Len() == 0)
        return true;
    ZkUi::HudAndChat(ZkRcvShow::Yellow, WeddingSeconds,
                     FString::Printf(*appBig5ToString("恭喜 %s 玩家與 %s 玩家 結為連理"), *NameA, *NameB));
    if (ShowWeddingAt(RoleA) && ShowWeddingAt(RoleB))
        SendMateChanged();
    return true;
}

// An item by dove mail: its name and count; an item without a record shows
// an empty line.
bool DoveMail(FZkGameMgr&, FPacketReader& In, const char* Template)
{
    const WORD ItemID = In.Word();
    const WORD Count = In.Word();
    if (!In.Ok())
        return false;
    const _ZK_ItemDataType* Item = ZkGame::Items() ? ZkGame::Items()->GetItemData(ItemID) : nullptr;
    FString Text;
    if (Item)
        Text = FString::Printf(*appBig5ToString(Template), *appBig5ToString(Item->Name, sizeof(Item->Name)),
                               static_cast<INT>(Count));
    ZkUi::HudAndChat(ZkRcvShow::Yellow, DoveMailSeconds, Text);
    return true;
}

bool DoveMailReceived(FZkGameMgr& Mgr, FPacketReader& In)
{
    return DoveMail(Mgr, In, "另一半飛鴿送來物品 %s*%d");
}

bool DoveMailDelivered(FZkGameMgr& Mgr, FPacketReader& In)
{
    return DoveMail(Mgr, In, "飛鴿寄送物品 %s*%d 成功");
}

bool AskMarried(FZkGameMgr&, FPacketReader& In)
{
    const DWORD RoleA = In.Dword();
    const DWORD RoleB = In.Dword();
    if (!In.Ok())
        return false;
    ZkGame::SetMateNameID(RoleA, RoleB);
    return true;
}

// The family's subs with their handlers; the leaving mate (no slot) is
// handled by the dispatcher itself.
struct FMateRow
{
    EMateSub Sub;
    void (FZKNetRcv::*Slot)(const char* Payload);
};
const FMateRow MateRows[] = {
    {EMateSub::Inviting, &FZKNetRcv::RCV_Mate_Inviting},
    {EMateSub::ReplyInviting, &FZKNetRcv::RCV_Mate_ReplyInviting},
    {EMateSub::Message, &FZKNetRcv::RCV_Mate_Message},
    {EMateSub::Data, &FZKNetRcv::RCV_MateData},
    {EMateSub::Leaving, nullptr},
    {EMateSub::GetMarried, &FZKNetRcv::RCV_MateGetMarried},
    {EMateSub::DoveMail, &FZKNetRcv::RCV_MateDoveMail},
    {EMateSub::AskMarried, &FZKNetRcv::RCV_MateAskMarried},
    {EMateSub::DoveMailSuccess, &FZKNetRcv::RCV_MateDoveMailSuccess},
};
} // namespace

void FZKNetRcv::RCV_Mate(FSMessagePacket& Packet)
{
    guard(FZKNetRcv::RCV_Mate);
    for (const FMateRow& Row : MateRows)
    {
        if (static_cast<BYTE>(Row.Sub) != Packet.SubID)
            continue;
        if (Row.Slot)
            (this->*Row.Slot)(Packet.Payload);
        else
            AskLeave();
        return;
    }
    unguard;
}

void FZKNetRcv::RCV_Mate_Inviting(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_Mate_Inviting"), Payload, &Inviting);
}

void FZKNetRcv::RCV_Mate_ReplyInviting(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_Mate_ReplyInviting"), Payload, &ReplyInviting);
}

void FZKNetRcv::RCV_MateGetMarried(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_MateGetMarried"), Payload, &GetMarried);
}

void FZKNetRcv::RCV_MateDoveMail(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_MateDoveMail"), Payload, &DoveMailReceived);
}

void FZKNetRcv::RCV_MateAskMarried(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_MateAskMarried"), Payload, &AskMarried);
}

void FZKNetRcv::RCV_MateDoveMailSuccess(const char* Payload)
{
    ZkRcvRunSlot(TEXT("FZKNetRcv::RCV_MateDoveMailSuccess"), Payload, &DoveMailDelivered);
}
