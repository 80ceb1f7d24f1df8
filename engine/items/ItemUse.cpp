// The checks every use of a bag item passes, the consumables that ask a
// confirmation or open their page themselves (positioners, teleport scrolls,
// fatigue wine, emoticon packs), the repair check of durability items and the
// alliance donation rule.
#include "items/FZkItemMgr.h"

#include "game/manager/GameMgrRecords.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "items/FXqExtractMgr.h"
#include "items/ItemCodes.h"
#include "items/ItemUseSteps.h"
#include "pets/FTzPetMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/SceneAttrRecord.h"

using namespace ZkItemUse;

namespace
{
// The first effect word (Effect1) of the consumables of their types:
// teleport items that are positioners or teleport scrolls, the fatigue
// wines (five points, or all fatigue) and the emoticon packs of the
// expansions.
constexpr WORD PositionerEffect = 2;
constexpr WORD TeleportScrollEffect = 6;
constexpr WORD FatigueWineEffect = 5;
// The same number as the teleport scroll, so an effect word means something only together with the
// item type, which GetItemType tests with it.
constexpr WORD StrongFatigueWineEffect = 6;
constexpr WORD EmoticonPackEffect = 30;

// UseRestrict of a passive item, never used from the bag.
constexpr BYTE PassiveItem = 2;

// Where the repair item's target lies (the rest are bag slots).
constexpr INT RepairWorn = 1;
// For worn and pet equipment the index counts from 1 within that equipment, not within the bag.
constexpr INT RepairPetEquipment = 3;

// What a durability item does (its Effect1): mend the current durability,
// or raise the maximum while it is below a limit. The raising items never
// apply to worn equipment.
constexpr WORD MendEffect = 2;
struct FRaiseMax
{
    WORD Effect;
    // The limit is exclusive and is compared with the maximum durability: effect 3 applies at 49
    // but no longer at 50.
    BYTE Below;
};
constexpr FRaiseMax RaiseMaxEffects[] = {{3, 50}, {4, 245}, {5, 100}};

// CheckFix also uses a non-null result as the sign of a raising item, so a new raising effect
// needs only a row in the table.
const FRaiseMax* RaiseMaxOf(WORD Effect)
{
    for (const FRaiseMax& Raise : RaiseMaxEffects)
        if (Raise.Effect == Effect)
            return &Raise;
    return nullptr;
}

// An emoticon pack: its bit of counter 30 and its two texts.
struct FEmoticonPack
{
    EITEM_TYPE Type;
    // GetItemType finds the row by this value, and PackOf later finds the same row by Type, so
    // both must be unique in the table.
    WORD Value1;
    // Counts from 0, one below Value1 in each row.
    BYTE Bit;
    const char* Active;
    const char* Question;
};
const FEmoticonPack EmoticonPacks[] = {
    {EITEM_EmoticonWaterDrop, 1, 0, "身上已有「水滴表情包」使用效果，物品不需重複使用。",
     "使用「水滴表情包」，使用後可新增40個表情符號，是否使用?"},
    {EITEM_EmoticonDog, 2, 1, "身上已有「狗狗表情包」使用效果，物品不需重複使用。",
     "使用「狗狗表情包」，使用後可新增40個表情符號，是否使用?"},
    {EITEM_EmoticonTurtle, 3, 2, "身上已有「烏龜表情包」使用效果，物品不需重複使用。",
     "使用「烏龜表情包」，使用後可新增40個表情符號，是否使用?"},
    {EITEM_EmoticonCat, 4, 3, "身上已有「喵喵表情包」使用效果，物品不需重複使用。",
     "使用「喵喵表情包」，使用後可新增40個表情符號，是否使用?"},
    {EITEM_EmoticonNewYear, 5, 4, "身上已有「新年表情包」使用效果，物品不需重複使用。",
     "使用「新年表情包」，使用後可新增10個表情符號，是否使用?"},
    {EITEM_EmoticonChristmas, 6, 5, "身上已有「聖誕表情包」使用效果，物品不需重複使用。",
     "使用「聖誕表情包」，使用後可新增10個表情符號，是否使用?"},
    {EITEM_EmoticonPanda, 7, 6, "身上已有「熊貓表情包」使用效果，物品不需重複使用。",
     "使用「熊貓表情包」，使用後可新增40個表情符號，是否使用?"},
};

const FEmoticonPack* PackOf(EITEM_TYPE Type)
{
    for (const FEmoticonPack& Pack : EmoticonPacks)
        if (Pack.Type == Type)
            return &Pack;
    return nullptr;
}

// Without a root the answer is no, and the check behind it is not asked.
bool CanBeTranCallHere(WORD Kind)
{
    return ZkGame::Root() && ZkGame::CanBeTranCallHere(Kind);
}

// The box is given no item, only the handler; UseItem_Yes reads the item from the Using fields,
// which UseItem must have set before it asks. Without the UI model no question appears and nothing
// is used.
void AskUse(const FString& Question)
{
    if (FZkGUIDataMgr* Model = ZkGame::Ui())
        Model->OpenMessageBox(Question, &FZkItemMgr::UseItem_Yes, nullptr, 0, 0, false);
}

// The repair item's target: worn equipment, the summoned pet's equipment
// or a bag entry; null when there is none (the pet's refusal is shown).
const _ZK_ObjType* RepairTarget(INT Index, INT Where)
{
    if (Where == RepairWorn)
    {
        const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
        // Worn places run from 1 to 32 and the array from 0, so index 1 reads Equipment[0].
        if (!Role || Index < 1 || Index > 32)
            return nullptr;
        return &Role->Equipment[Index - 1];
    }
    if (Where == RepairPetEquipment)
    {
        FTzPetMgr* Pets = ZkGame::Pets();
        if (!Pets)
            return nullptr;
        // The record read below is that of the summoned pet, so the index fits only while the
        // current slot is the summoned one.
        if (Pets->CurrentSlot != Pets->SummonSlot)
        {
            Hud(Yellow(), 3.f, "只有出戰中的神獸，才可修理此神獸裝備");
            return nullptr;
        }
        const VORN_Pet_Data* Pet = Pets->GetSummonPetSlotPet();
        if (!Pet || Index < 1 || Index > 3)
            return nullptr;
        return &Pet->PetEquip[Index - 1];
    }
    // Every other value of Where is taken as a bag slot.
    return BagEntry(Index);
}
} // namespace

// Picks out the items that UseItem handles itself. UseOther in ItemUseBySlot.cpp asks this first,
// and EITEM_Other sends the item on to the behaviour of its type.
EITEM_TYPE FZkItemMgr::GetItemType(WORD ItemType, WORD Effect1, WORD Value1, EITEMKIND_TYPE Kind)
{
    if (Kind != EITEMKIND_Bag)
        return EITEM_Other;
    using namespace ZkItemType;
    if (ItemType == Teleport && Effect1 == PositionerEffect)
        return EITEM_Positioner;
    if (ItemType == Teleport && Effect1 == TeleportScrollEffect)
        return EITEM_TeleportScroll;
    if (ItemType == Supplement && (Effect1 == FatigueWineEffect || Effect1 == StrongFatigueWineEffect))
        return EITEM_FatigueWine;
    // The pack follows from Value1: 4 gives EITEM_EmoticonCat, and a value without a row falls
    // through to EITEM_Other.
    if (ItemType == Expansion && Effect1 == EmoticonPackEffect)
        for (const FEmoticonPack& Pack : EmoticonPacks)
            if (Pack.Value1 == Value1)
                return Pack.Type;
    return EITEM_Other;
}

// Handles the positioners, scrolls, wines and emoticon packs, and does nothing for other items.
// Level and scene are not checked here; XQUseItem calls CheckItemUse before it comes this way.
void FZkItemMgr::UseItem(WORD BagSlot, WORD ItemID, EITEMKIND_TYPE Kind)
{
    guard(FZkItemMgr::UseItem);
    // Stored before anything else because the player's answer arrives after this call has
    // returned, and UseItem_Yes has only these three fields to go by.
    UsingItemIndex = BagSlot;
    UsingItemID = ItemID;
    UsingItemKind = Kind;
    const _ZK_ItemDataType* Item = GetItemData(ItemID);
    if (!Item)
        return;
    const EITEM_TYPE Type = GetItemType(Item->ItemType, Item->Effect1, Item->Value1, Kind);
    if (Type == EITEM_Other)
        return;
    // Closed only once the item is known to be handled here, so an unknown or other item leaves an
    // open box alone.
    Close(TEXT("ZKGUI.ZK_YNBox"));
    switch (Type)
    {
    case EITEM_Positioner:
        if (!CanBeTranCallHere(Item->Effect1))
            return;
        Close(TEXT("ZKGUI.XQ_Positioner"));
        if (FZkGUIDataMgr* Model = ZkGame::Ui())
            Model->PositionerItemID = ItemID;
        if (UZKNet* N = Net())
            N->Send_UsePositioner(ItemID);
        return;
    case EITEM_TeleportScroll:
        if (!CanBeTranCallHere(Item->Effect1))
            return;
        Close(TEXT("ZKGUI.XQ_TeleportScroll"));
        // The page gets the slot counted from 0: bag slot 5 is passed as "4".
        Open(TEXT("ZKGUI.XQ_TeleportScroll"), FString::Printf(TEXT("%d"), INT(BagSlot) - 1),
             FString::Printf(TEXT("%d"), INT(ItemID)));
        return;
    case EITEM_FatigueWine:
        // The five-point wine puts the item's own name into the question; the stronger one has its
        // name in the text.
        AskUse(Item->Effect1 == FatigueWineEffect
                   ? Text("使用「%s」可消除5點疲勞度,是否使用?", NameOf(*Item).Bytes)
                   : Text("使用「活力藥酒」可消除全部疲勞度,是否使用?"));
        return;
    default:
        break;
    }
    // Only emoticon packs get this far, since the other cases return inside the switch.
    const FEmoticonPack* Pack = PackOf(Type);
    FZkGUIDataMgr* Model = ZkGame::Ui();
    if (!Pack || !Model)
        return;
    // Each pack owns one bit. With a counter of 4, the turtle pack (bit 2) is already active and
    // only the notice opens, while the dog pack (bit 1) still asks.
    if ((Model->ItemSpent[30] >> Pack->Bit) & 1)
        Open(TEXT("ZKGUI.ZK_MessageBox"), Text("%s", Pack->Active));
    else
        AskUse(Text("%s", Pack->Question));
    unguard;
}

// Runs when the player confirms. It reads back the fields of the last UseItem call and sends
// nothing when the item ID is 0 or the item was not in the bag.
void FZkItemMgr::UseItem_Yes()
{
    FZkItemMgr* Items = ZkGame::Items();
    if (Items && Items->UsingItemID && Items->UsingItemKind == EITEMKIND_Bag)
        SendUse(static_cast<BYTE>(Items->UsingItemIndex), Items->UsingItemID);
}

// Refuses in a fixed order (passive item, level, scene) and shows a notice for the first reason
// that applies. A missing role or item record is refused without a notice.
bool FZkItemMgr::CheckItemUse(WORD ItemID)
{
    guard(FZkItemMgr::CheckItemUse);
    const _ZK_RoleDataType* Role = ZkGame::MyRoleData();
    const _ZK_ItemDataType* Item = GetItemData(ItemID);
    if (!Role || !Item)
        return false;
    const FColor Colour = ZkUi::NoticeColour();
    if (Item->UseRestrict == PassiveItem)
    {
        Hud(Colour, 3.f, "被動物品，無法使用。");
        return false;
    }
    const bool bPetEquipment = IsPetEquip(Item->ItemType);
    // NeedLevel is measured against the player's own level, so pet equipment is exempt from it.
    if (!bPetEquipment && Role->Lobby.Level < Item->NeedLevel)
    {
        Hud(Colour, 3.f, "等級不足");
        return false;
    }
    const SceneAttrRecord* Scene = ZkGame::SceneAttr();
    // Without a scene record there are no scene rules to apply, so the item passes.
    if (!Scene)
        return true;
    // An item bound to scene 12 is banned in scene 15; when SceneOnly is not 1, SceneNo is
    // ignored.
    bool bBanned = Item->SceneOnly == 1 && Scene->ID != Item->SceneNo;
    // A 0 in either list is an empty place; without the test for it, an empty place would ban
    // items of type 0.
    for (BYTE Kind : Scene->NoItemKinds)
        bBanned |= Kind && Kind == Item->ItemType;
    for (WORD ID : Scene->NoItemIDs)
        bBanned |= ID && ID == ItemID;
    if (bBanned)
    {
        Hud(Colour, 5.f, "目前場景無法使用%s", NameOf(*Item).Bytes);
        return false;
    }
    return true;
    unguard;
}

// Tells whether the item in the repair slot would do anything for the target. It sends nothing and
// changes neither entry.
bool FZkItemMgr::CheckFix(INT Index, INT Where)
{
    guard(FZkItemMgr::CheckFix);
    if (!ZkGame::Root() || !ZkUi::Present())
        return false;
    const _ZK_ObjType* Repair = BagEntry(ZkUi::RepairSlot());
    const _ZK_ObjType* Target = RepairTarget(Index, Where);
    const _ZK_ItemDataType* RepairItem = Repair ? GetItemData(Repair->ItemID) : nullptr;
    const _ZK_ItemDataType* TargetItem = Target ? GetItemData(Target->ItemID) : nullptr;
    if (!RepairItem || !TargetItem)
        return false;
    const WORD Effect = RepairItem->Effect1;
    const FRaiseMax* Raise = RaiseMaxOf(Effect);
    if (Raise && Where == RepairWorn)
        return false;
    if (RepairItem->ItemType != ZkItemType::Durability ||
        !(IsEquip(TargetItem->ItemType, true) || TargetItem->ItemType == ZkItemType::ResourceCollector))
        return false;
    // Mending needs something to mend: 30 of 50 passes, 50 of 50 does not.
    if (Effect == MendEffect)
        return Target->Durability < Target->MaxDurability;
    // An effect that neither mends nor raises has a null Raise and is refused. With effect 4, a
    // maximum of 244 passes and 245 does not.
    return Raise && Target->MaxDurability < Raise->Below;
    unguard;
}

// Tests the bag entry first, then the binding, and applies the rank and point rules only to the
// types that CheckBeWeaponDefense accepts.
bool FZkItemMgr::ItemCanDonateAlly(WORD ItemID, INT, _ZK_ObjType* Entry)
{
    guard(FZkItemMgr::ItemCanDonateAlly);
    if (!Entry || Entry->TimeLock || !ZkGame::Extract() || !ZkGame::Ui())
        return false;
    const _ZK_ItemDataType* Item = GetItemData(ItemID);
    if (!Item || !ZkGame::MyRoleData())
        return false;
    if (ZkBindType::In(ZkBindType::NoAllyDonation, Item->BindType))
        return false;
    // Types outside that group can be donated whatever their rank.
    if (!ZkGame::Extract()->CheckBeWeaponDefense(static_cast<BYTE>(Item->ItemType)))
        return true;
    if (Item->Rank == 0)
        return true;
    // Ranks 1 to 3 depend on the points worked out from the entry's Value: 8 passes and 9 is
    // refused. Higher ranks are refused below.
    if (Item->Rank <= 3)
        return ZkGame::Ui()->GetWDPoint(ItemID, Entry->Value) < 9;
    return false;
    unguard;
}
