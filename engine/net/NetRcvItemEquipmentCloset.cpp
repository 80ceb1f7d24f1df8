// The wardrobe kinds of the equipment message (151/3): a wardrobe piece put
// on, a worn look put away, wardrobe numbers added and removed, the whole
// wardrobe and its refusal. Numbers outside 1-12,000 and worn slots outside
// the look slots 17-32 are ignored.
#include "data/PacketReader.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FJqClosetMgr.h"
#include "items/FJqRoleAttrMgr.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "items/ItemMessageCodes.h"
#include "net/NetRcvItemEquipment.h"
#include "net/NetRcvItemParts.h"
#include "net/NetRcvShow.h"
#include "society/achievements/FVORN_AchievementMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/PageParts.h"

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
const _ZK_ItemDataType* NamedPiece(WORD Number)
{
    const _ZK_ItemDataType* D =
        ZkGame::Closet() ? ZkGame::Closet()->GetClothItemDataByClosetNo(Number) : nullptr;
    return D && D->Name[0] ? D : nullptr;
}

void PieceLine(const char* Pattern, const _ZK_ItemDataType& D)
{
    const FString Name = appBig5ToString(D.Name, static_cast<INT>(strnlen(D.Name, sizeof(D.Name))));
    ZkUi::HudMsg(ZkRcvShow::White, PieceSeconds, FString::Printf(*appBig5ToString(Pattern), *Name));
}

void UpdateAttributes()
{
    if (ZkGame::RoleAttr())
        ZkGame::RoleAttr()->f_UpdateAttr(AU_Wardrobe, false);
}

// The achievements of the number of wardrobe pieces.
void CheckAchievement()
{
    FVORN_AchievementMgr* Achievements = ZkGame::Achievements();
    if (!Achievements || !ZkGame::Closet())
        return;
    if (Achievements->CheckValueChanged(CONDITION_ClosetPieces, ZkGame::Closet()->GetMyTotalClothNum()))
        Achievements->CondiCaculator(CONDITION_ClosetPieces, 0);
}

void RedrawCloset(INT NewNumber)
{
    if (NewNumber)
        Refresh(TEXT("ZKGUI.JQ_Closet"), ZkClosetPage::NumberBase + NewNumber);
    Refresh(TEXT("ZKGUI.JQ_Closet"), 0);
    Refresh(TEXT("ZKGUI.JQ_Closet"), ZkClosetPage::Pieces);
}

// What follows a piece put on or away: the carried weight, the bag, the
// wardrobe's share of the attributes and the achievements.
void ClosetTail()
{
    if (ZkGame::Ui())
        ZkGame::Ui()->RoleWeight();
    Refresh(TEXT("ZKGUI.XQ_Item"), ZkBagPage::Size);
    UpdateAttributes();
    CheckAchievement();
}
} // namespace

bool ZkRcvClosetWear(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Slot = In.Byte();
    const BYTE TimeLock = In.Byte();
    const WORD Number = In.Word();
    if (!In.Ok())
        return false;
    _ZK_ObjType* Worn = IsLookSlot(Slot) && IsClosetNumber(Number) ? EquipSlot(Slot) : nullptr;
    const _ZK_ItemDataType* D = Worn ? NamedPiece(Number) : nullptr;
    if (!D)
        return true;
    PieceLine("裝備<%s>成功", *D);
    *Worn = _ZK_ObjType{};
    Worn->ItemID = D->ItemID;
    Worn->Durability = Worn->MaxDurability = D->MaxDurability;
    Worn->TimeLock = TimeLock;
    ZkEquipRcv::MarkChanged();
    ZkEquipRcv::OpenAttributesAndRefresh();
    ZkEquipRcv::PlaySound(Worn->ItemID);
    ZkGame::Closet()->RemoveClothFromCloset(Number);
    RedrawCloset(0);
    ClosetTail();
    return true;
}

// The worn piece is cleared even when its number names no piece.
bool ZkRcvClosetStore(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Slot = In.Byte();
    const WORD Number = In.Word();
    if (!In.Ok())
        return false;
    _ZK_ObjType* Worn = IsLookSlot(Slot) && IsClosetNumber(Number) ? EquipSlot(Slot) : nullptr;
    if (!Worn)
        return true;
    *Worn = _ZK_ObjType{};
    ZkEquipRcv::MarkChanged();
    const _ZK_ItemDataType* D = NamedPiece(Number);
    if (!D)
        return true;
    PieceLine("成功將<%s>放入置衣櫃", *D);
    ZkEquipRcv::OpenAttributesAndRefresh();
    ZkGame::Closet()->AddClothToCloset(Number);
    RedrawCloset(Number);
    if (ZkGame::Items())
        ZkEquipRcv::PlaySound(ZkGame::Items()->GetClothIDByClosetNo(Number));
    ClosetTail();
    return true;
}

bool ZkRcvClosetAdd(FZkGameMgr&, FPacketReader& In)
{
    const WORD Number = In.Word();
    if (!In.Ok())
        return false;
    if (!IsClosetNumber(Number) || !ZkGame::Closet())
        return true;
    ZkGame::Closet()->AddClothToCloset(Number);
    RedrawCloset(Number);
    UpdateAttributes();
    CheckAchievement();
    return true;
}

bool ZkRcvClosetRemove(FZkGameMgr&, FPacketReader& In)
{
    const WORD Number = In.Word();
    if (!In.Ok())
        return false;
    if (!IsClosetNumber(Number) || !ZkGame::Closet())
        return true;
    ZkGame::Closet()->RemoveClothFromCloset(Number);
    RedrawCloset(0);
    ZkRcvShow::OpenPage(TEXT("ZKGUI.XQ_Item"));
    CheckAchievement();
    return true;
}

// A bitmap cut short would read past the message: it is dropped whole.
bool ZkRcvClosetLoad(FZkGameMgr&, FPacketReader& In)
{
    BYTE Bits[ZK_CLOSET_BITMAP_BYTES];
    In.Bytes(Bits, sizeof(Bits), sizeof(Bits));
    if (!In.Ok())
        return false;
    if (!ZkGame::Closet())
        return true;
    ZkGame::Closet()->ClearAllMyClothIDData();
    ZkGame::Closet()->LoadAllMyClothIDData(Bits);
    UpdateAttributes();
    CheckAchievement();
    return true;
}

bool ZkRcvClosetRefused(FZkGameMgr&, FPacketReader& In)
{
    const BYTE Reason = In.Byte();
    if (!In.Ok())
        return false;
    if (Reason == ZkClosetRefusal::SamePiece)
        ZkUi::HudMsg(ZkRcvShow::Red, 3.f, "置衣櫃已有相同配件");
    return true;
}
