// The wardrobe kinds of the equipment message (151/3): a wardrobe piece put
// on, a worn look put away, wardrobe numbers added and removed, the whole
// wardrobe and its refusal. Numbers outside 1-12,000 and worn slots outside
// the look slots 17-32 are ignored.
#include "data/PacketReader.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/ZkUi.h"
#include "items/FJqClosetMgr.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "net/NetRcvItemEquipment.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvShow.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

using namespace ZkItemRcv;

namespace
{
enum : INT
{
    FIRST_LOOK_SLOT = 17,
    LAST_LOOK_SLOT = 32,
    CONDITION_ClosetPieces = 35,
};
const FLOAT PieceSeconds = 5.f;

bool IsLookSlot(INT Slot)
{
    return Slot >= FIRST_LOOK_SLOT && Slot <= LAST_LOOK_SLOT;
}

bool IsClosetNumber(INT Number)
{
    return Number >= 1 && Number <= ZK_CLOSET_NUMBERS;
}

// The definition of a wardrobe number's piece, when it has a name.
const _ZK_ItemDataType* NamedPiece(FZkGameMgr& Mgr, WORD Number)
{
    const _ZK_ItemDataType* D =
        Mgr.m_FJqClosetMgr ? Mgr.m_FJqClosetMgr->GetClothItemDataByClosetNo(Number) : nullptr;
    return D && D->Name[0] ? D : nullptr;
}

void PieceLine(const char* Pattern, const _ZK_ItemDataType& D)
{
    const FString Name = appBig5ToString(D.Name, static_cast<INT>(strnlen(D.Name, sizeof(D.Name))));
    ZkUi::HudMsg(ZkRcvShow::White, PieceSeconds, FString::Printf(*appBig5ToString(Pattern), *Name));
}

void UpdateAttributes(FZkGameMgr& Mgr)
{
    if (Mgr.m_FJqRoleAttrMgr)
        Mgr.m_FJqRoleAttrMgr->f_UpdateAttr(AU_Wardrobe, false);
}

// The achievements of the number of wardrobe pieces.
void CheckAchievement(FZkGameMgr& Mgr)
{
    FVORN_AchievementMgr* Achievements = Mgr.m_FVORN_AchievementMgr;
    if (!Achievements || !Mgr.m_FJqClosetMgr)
        return;
    if (Achievements->CheckValueChanged(CONDITION_ClosetPieces, Mgr.m_FJqClosetMgr->GetMyTotalClothNum()))
        Achievements->CondiCaculator(CONDITION_ClosetPieces, 0);
}

void RedrawCloset(INT NewNumber)
{
    if (NewNumber)
        Refresh(TEXT("ZKGUI.JQ_Closet"), NewNumber + 100);
    Refresh(TEXT("ZKGUI.JQ_Closet"), 0);
    Refresh(TEXT("ZKGUI.JQ_Closet"), 2);
}

// What follows a piece put on or away: the carried weight, the bag, the
// wardrobe's share of the attributes and the achievements.
void ClosetTail(FZkGameMgr& Mgr)
{
    if (Mgr.m_FZkGUIDataMgr)
        Mgr.m_FZkGUIDataMgr->RoleWeight();
    Refresh(TEXT("ZKGUI.XQ_Item"), 1);
    UpdateAttributes(Mgr);
    CheckAchievement(Mgr);
}
} // namespace

bool ZkRcvClosetWear(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Slot = In.Byte();
    const BYTE TimeLock = In.Byte();
    const WORD Number = In.Word();
    if (!In.Ok())
        return false;
    _ZK_ObjType* Worn = IsLookSlot(Slot) && IsClosetNumber(Number) ? EquipSlot(Mgr, Slot) : nullptr;
    const _ZK_ItemDataType* D = Worn ? NamedPiece(Mgr, Number) : nullptr;
    if (!D)
        return true;
    PieceLine("裝備<%s>成功", *D);
    *Worn = _ZK_ObjType{};
    Worn->ItemID = D->ItemID;
    Worn->Durability = Worn->MaxDurability = D->MaxDurability;
    Worn->TimeLock = TimeLock;
    ZkEquipRcv::MarkChanged(Mgr);
    ZkEquipRcv::OpenAttributesAndRefresh(Mgr);
    ZkEquipRcv::PlaySound(Mgr, Worn->ItemID);
    Mgr.m_FJqClosetMgr->RemoveClothFromCloset(Number);
    RedrawCloset(0);
    ClosetTail(Mgr);
    return true;
}

// The worn piece is cleared even when its number names no piece.
bool ZkRcvClosetStore(FZkGameMgr& Mgr, FPacketReader& In)
{
    const BYTE Slot = In.Byte();
    const WORD Number = In.Word();
    if (!In.Ok())
        return false;
    _ZK_ObjType* Worn = IsLookSlot(Slot) && IsClosetNumber(Number) ? EquipSlot(Mgr, Slot) : nullptr;
    if (!Worn)
        return true;
    *Worn = _ZK_ObjType{};
    ZkEquipRcv::MarkChanged(Mgr);
    const _ZK_ItemDataType* D = NamedPiece(Mgr, Number);
    if (!D)
        return true;
    PieceLine("成功將<%s>放入置衣櫃", *D);
    ZkEquipRcv::OpenAttributesAndRefresh(Mgr);
    Mgr.m_FJqClosetMgr->AddClothToCloset(Number);
    RedrawCloset(Number);
    if (Mgr.m_FZkItemMgr)
        ZkEquipRcv::PlaySound(Mgr, Mgr.m_FZkItemMgr->GetClothIDByClosetNo(Number));
    ClosetTail(Mgr);
    return true;
}

bool ZkRcvClosetAdd(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD Number = In.Word();
    if (!In.Ok())
        return false;
    if (!IsClosetNumber(Number) || !Mgr.m_FJqClosetMgr)
        return true;
    Mgr.m_FJqClosetMgr->AddClothToCloset(Number);
    RedrawCloset(Number);
    UpdateAttributes(Mgr);
    CheckAchievement(Mgr);
    return true;
}

bool ZkRcvClosetRemove(FZkGameMgr& Mgr, FPacketReader& In)
{
    const WORD Number = In.Word();
    if (!In.Ok())
        return false;
    if (!IsClosetNumber(Number) || !Mgr.m_FJqClosetMgr)
        return true;
    Mgr.m_FJqClosetMgr->RemoveClothFromCloset(Number);
    RedrawCloset(0);
    ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_Item"));
    CheckAchievement(Mgr);
    return true;
}

// A bitmap cut short would read past the message: it is dropped whole.
bool ZkRcvClosetLoad(FZkGameMgr& Mgr, FPacketReader& In)
{
    BYTE Bits[ZK_CLOSET_BITMAP_BYTES];
    In.Bytes(Bits, sizeof(Bits), sizeof(Bits));
    if (!In.Ok())
        return false;
    if (!Mgr.m_FJqClosetMgr)
        return true;
    Mgr.m_FJqClosetMgr->ClearAllMyClothIDData();
    Mgr.m_FJqClosetMgr->LoadAllMyClothIDData(Bits);
    UpdateAttributes(Mgr);
    CheckAchievement(Mgr);
    return true;
}

bool ZkRcvClosetRefused(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    if (Reason == 1)
        ZkUi::HudMsg(ZkRcvShow::Red, 3.f, "置衣櫃已有相同配件");
    return true;
}
