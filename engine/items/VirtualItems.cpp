// The items that are services rather than things of the world: virtual
// treasures (revive tokens, face change, fate items, items used on other
// items, bank and attribute resets, enemy lists), teleport items, romance
// items and props; and the answer of the revive token's question.
#include "CursorTable.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FZkItemMgr.h"
#include "items/ItemCodes.h"
#include "items/ItemUseSteps.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/player/FZkPlayer.h"
#include "society/FXqSocietyMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cstring>

namespace ZkItemUse
{
namespace VirtualItemsLocal
{
// The most good fate (the role's karma points) an item may add to.
constexpr WORD GoodFateLimit = 65505;
constexpr BYTE TargetCursor = 9;

// A virtual treasure's service, its first effect word; 6 to 40 and 51 are
// items used on another item.
namespace EVirtual
{
constexpr WORD ReviveToken = 2;
constexpr WORD CoRideBlocked = 3; // sent as a special item, refused while co-riding
constexpr WORD FaceChange = 4;
constexpr WORD FateItem = 5;
constexpr WORD SelectTarget = 7;
constexpr WORD FirstOnItem = 6;
constexpr WORD LastOnItem = 40;
constexpr WORD FateCombo = 41;
constexpr WORD BankExpansion = 42;
constexpr WORD AttrResetFour = 44;
constexpr WORD AttrResetThree = 45;
constexpr WORD EnemyList = 47;
constexpr WORD Special = 49;
constexpr WORD OnItemToo = 51;
} // namespace EVirtual

// A teleport item's page, its first effect word.
namespace ETeleport
{
constexpr WORD TransPage = 1;
constexpr WORD Call = 5;
constexpr WORD ReturnScroll = 7;
} // namespace ETeleport

// The bank expansions' sizes (Value1) and the page's kind for each.
constexpr WORD SmallBankExpansion = 3;
constexpr WORD LargeBankExpansion = 10;
// The lock kind of a slot whose item is used on another.
constexpr BYTE OnItemLock = 4;
// Romance items' first effect words, and the prop that needs a fate partner.
constexpr WORD FirstRomance = 1;
constexpr WORD LastRomance = 4;
constexpr WORD FatePartnerProp = 1;

FString Number(INT Value)
{
    return FString::Printf(TEXT("%d"), Value);
}
FString Pair(INT A, INT B)
{
    return FString::Printf(TEXT("%d|%d"), A, B);
}
FString SlotAndItem(const FUse& Use)
{
    return FString::Printf(TEXT("%d:%d"), INT(Use.BagSlot), INT(Use.ItemID));
}

bool HasFatePartner()
{
    FXqSocietyMgr* Society = ZkGame::Society();
    return Society && Society->FateNum != 0;
}

void SendSpecial(const FUse& Use)
{
    char Data[3] = {static_cast<char>(Use.BagSlot)};
    std::memcpy(Data + 1, &Use.ItemID, sizeof(Use.ItemID));
    if (UZKNet* N = Net())
        N->Send_UseSpecialItem(Data, 3);
}

// The dead player the left click chose, other than the own player; null
// when there is none.
FZkPlayer* DeadClickedPlayer()
{
    if (!ZkGame::Root() || ZkGame::LClickActorType() != 1 || !ZkGame::LClickActor() ||
        !ZkGame::LClickActor()->IsAZkBasePawn() || ZkGame::LClickActor() == ZkGame::MyPawn())
        return nullptr;
    FZkPlayer* Target = static_cast<AZkBasePawn*>(ZkGame::LClickActor())->OwnerRole;
    return Target && Target->RoleState == FZkPlayer::STATE_Dead ? Target : nullptr;
}

void AskRevive()
{
    const FZkPlayer* Target = DeadClickedPlayer();
    FZkGUIDataMgr* Model = ZkGame::Ui();
    if (!Target || !Model)
        return;
    char Name[FZkPlayer::NAME_LEN + 1] = {};
    std::memcpy(Name, Target->Name, FZkPlayer::NAME_LEN);
    Model->OpenMessageBox(Text("確認要使用1個免死金牌復活 %s?", Name), &FZkItemMgr::ReviveByItem_Yes, nullptr,
                          0, 0, false);
}

void UseOnAnotherItem(const FUse& Use)
{
    if (!Use.BagSlot || !ZkUi::Present())
        return;
    if (ZkUi::LockEID(Use.BagSlot) != 0 || !IsFree(Use.Entry))
    {
        Hud(Yellow(), 3.f, "物品鎖定中，無法使用");
        Chat("物品鎖定中，無法使用");
        return;
    }
    const DWORD Count = Use.Item.StackMode == ZkStackMode::Stackable ? Amount(Use.Entry, Use.Item) : 1;
    Close(TEXT("ZKGUI.JQ_TransItem"));
    LockSlot(Use.BagSlot, OnItemLock);
    Open(TEXT("ZKGUI.JQ_TransItem"), Number(Use.ItemID),
         FString::Printf(TEXT("%d:%d"), INT(Use.BagSlot), INT(Count)));
}

void OpenFateBox(const FUse& Use, const TCHAR* Kind)
{
    if (!HasFatePartner())
        return Chat("沒有有緣人");
    Open(TEXT("ZKGUI.JQ_ComboYesNoBox_Fate"), Kind, Pair(Use.ItemID, Use.BagSlot));
}

void UseBankExpansion(const FUse& Use)
{
    const TCHAR* Kind = Use.Item.Value1 == SmallBankExpansion   ? TEXT("1")
                        : Use.Item.Value1 == LargeBankExpansion ? TEXT("2")
                                                                : nullptr;
    if (Kind)
    {
        Open(TEXT("ZKGUI.XQ_UseCBank"), Kind);
        ZkUi::Modal(TEXT("ZKGUI.XQ_Item"), TEXT("ZKGUI.XQ_UseCBank"), 1, 0);
    }
    Use.Generic();
}

void UseAttrReset(const FUse& Use, const TCHAR* Kind)
{
    if (!ZkUi::PageOpen(TEXT("ZKGUI.VORN_RoleAttrReset")))
        Open(TEXT("ZKGUI.VORN_RoleAttrReset"), Kind, SlotAndItem(Use));
    Use.Generic();
}

void AskEnemyList(const FUse& Use)
{
    FXqSocietyMgr* Society = ZkGame::Society();
    if (!Society || Society->bEnemyPresentAsked >= 2)
        return;
    Society->bEnemyPresentAsked = 1;
    Society->EnemyPresentItemID = Use.ItemID;
    Society->EnemyPresentBagIndex = Use.BagSlot;
    if (UZKNet* N = Net())
        N->Send_AskEnemyList();
}

// The return scroll's slot: this one while it holds the scroll, else the
// first entry of the scroll without a lock mark; 0 for none.
BYTE ReturnScrollSlot(const FUse& Use)
{
    if (Use.Entry.ItemID == Use.ItemID && IsFree(Use.Entry))
        return Use.BagSlot;
    const _ZK_RoleObjType* Held = Bag();
    for (INT Place = 0; Held && Place < _ZK_RoleObjType::PLACES; Place++)
        if (Held->Items[Place].ItemID == Use.ItemID && Held->Items[Place].State == 0)
            return static_cast<BYTE>(Place + 1);
    return 0;
}

// The first bag slot holding a revive token of that bind type (any with
// 0); 0 for none.
BYTE FindReviveToken(BYTE BindType, WORD& ItemID)
{
    const _ZK_RoleObjType* Held = Bag();
    for (INT Place = 0; Held && Place < Held->Capacity && Place < _ZK_RoleObjType::PLACES; Place++)
    {
        const _ZK_ItemDataType* Item = ItemOf(Held->Items[Place].ItemID);
        if (Item && Item->ItemType == ZkItemType::VirtualTreasure && Item->Effect1 == EVirtual::ReviveToken &&
            (!BindType || Item->BindType == BindType))
        {
            ItemID = Held->Items[Place].ItemID;
            return static_cast<BYTE>(Place + 1);
        }
    }
    return 0;
}
} // namespace VirtualItemsLocal

void UseVirtualTreasure(const FUse& Use)
{
    const WORD Effect = Use.Item.Effect1;
    using namespace VirtualItemsLocal::EVirtual;
    switch (Effect)
    {
    case ReviveToken:
        return VirtualItemsLocal::AskRevive();
    case CoRideBlocked:
        if (FZkPlayer* Player = MyPlayer(); Player && Player->IsCoMounting())
            return HudLatest(Yellow(), 3.f, "共乘中無法使用");
        return VirtualItemsLocal::SendSpecial(Use);
    case FaceChange:
        if (!MyPlayer() || MyPlayer()->IsWearingShadowSuit())
            return Hud(Red(), 3.f, "此功能無法在此場景使用");
        Open(TEXT("ZKGUI.VORN_FaceOff"), FString::Printf(TEXT("%u"), unsigned(Use.BagSlot)),
             FString::Printf(TEXT("%u"), unsigned(Use.ItemID)));
        return;
    case FateItem:
        return VirtualItemsLocal::OpenFateBox(Use, TEXT("1"));
    case SelectTarget:
        appSetCursor(VirtualItemsLocal::TargetCursor);
        if (ZkUi::Present())
            ZkUi::SetTargetWaitSlot(Use.BagSlot);
        return;
    case FateCombo:
        return VirtualItemsLocal::OpenFateBox(Use, TEXT("3"));
    case BankExpansion:
        return VirtualItemsLocal::UseBankExpansion(Use);
    case AttrResetFour:
        return VirtualItemsLocal::UseAttrReset(Use, TEXT("4"));
    case AttrResetThree:
        return VirtualItemsLocal::UseAttrReset(Use, TEXT("3"));
    case EnemyList:
        return VirtualItemsLocal::AskEnemyList(Use);
    case Special:
        return VirtualItemsLocal::SendSpecial(Use);
    default:
        if ((Effect >= FirstOnItem && Effect <= LastOnItem) || Effect == OnItemToo)
            return VirtualItemsLocal::UseOnAnotherItem(Use);
        return Use.Generic();
    }
}

void UseTeleportItem(const FUse& Use)
{
    const WORD Effect = Use.Item.Effect1;
    if (!ZkGame::CanBeTranCallHere(Effect))
        return;
    switch (Effect)
    {
    case VirtualItemsLocal::ETeleport::TransPage:
        Open(TEXT("ZKGUI.XQ_TransUI"));
        return;
    case VirtualItemsLocal::ETeleport::Call:
        Open(TEXT("ZKGUI.JQ_Call"), VirtualItemsLocal::Number(Use.ItemID),
             VirtualItemsLocal::Number(Use.BagSlot));
        return;
    case VirtualItemsLocal::ETeleport::ReturnScroll:
        if (const BYTE Slot = VirtualItemsLocal::ReturnScrollSlot(Use))
        {
            if (FZkGUIDataMgr* Model = ZkGame::Ui())
                Model->ReturnScrollSlot = Slot;
            if (UZKNet* N = Net())
                N->Send_ReturnScroll(1, 0, 0);
        }
        return;
    default:
        return Use.Generic();
    }
}

void UseRomanceItem(const FUse& Use)
{
    const WORD Effect = Use.Item.Effect1;
    if (Effect < VirtualItemsLocal::FirstRomance || Effect > VirtualItemsLocal::LastRomance)
        return Use.Generic();
    Open(TEXT("ZKGUI.XQ_SendFlower"),
         FString::Printf(TEXT("%d|%d|0|%d"), INT(Use.ItemID), INT(Use.BagSlot), INT(Effect)));
}

void UsePropItem(const FUse& Use)
{
    if (Use.Item.Effect1 == VirtualItemsLocal::FatePartnerProp)
    {
        if (!VirtualItemsLocal::HasFatePartner())
            return Hud(Red(), 5.f, "請結交一位以上有緣人方可使用");
        const WORD GoodFate = Use.Role.Attrib.Karma;
        if (GoodFate > VirtualItemsLocal::GoodFateLimit)
            return Hud(Red(), 5.f, "善緣已達上限，無法使用");
    }
    Use.Generic();
}
} // namespace ZkItemUse

void FZkItemMgr::ReviveByItem_Yes()
{
    guard(FZkItemMgr::ReviveByItem_Yes);
    using namespace ZkItemUse;
    WORD TokenID = 0;
    BYTE Slot = VirtualItemsLocal::FindReviveToken(ZkBindType::PreferredToken, TokenID);
    if (!Slot)
        Slot = VirtualItemsLocal::FindReviveToken(0, TokenID);
    const FZkPlayer* Target = Slot ? VirtualItemsLocal::DeadClickedPlayer() : nullptr;
    if (!Target)
        return;
    if (UZKNet* N = Net())
        N->Send_ReviveOtherByItem(Target->RoleID, Slot, TokenID);
    unguard;
}
