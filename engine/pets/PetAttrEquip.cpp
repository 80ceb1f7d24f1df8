// What the pets' three pieces of equipment add: a weapon's upgrade and
// internal damage, armour's upgrade (current pet only) and the pieces'
// random, add-point, inlaid and built-in effects.
#include "pets/FVornPetAttrMgr.h"

#include "game/manager/RoleItemRecords.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/ItemDataType.h"
#include "items/ItemTables.h"
#include "pets/VORN_Pet_Data.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
// An item of another type still passes through the four effect steps, but its Value is not added.
constexpr WORD WeaponType = 83, ArmourTypeA = 84, ArmourTypeB = 85;
constexpr WORD FirstPairClass = 5;   // item offset 72: needed for the first add-point pair
constexpr WORD AllAddPointsRank = 4; // item offset 74: unlocks every add-point effect

// A null table and a key without a record both end as a null pointer, so callers need a single
// test. The trailing return type takes over the record type of whichever table is passed.
template <class TTable, class TKey>
auto Find(const TTable* Table, TKey Key) -> decltype(Table->GetRecordByID(Key))
{
    return Table ? Table->GetRecordByID(Key) : nullptr;
}
} // namespace

void FVornPetAttrMgr::CalcEquipEffectValue(const VORN_Pet_Data& Pet)
{
    guard(FVornPetAttrMgr::CalcEquipEffectValue);
    const FPetAttrSink Sink{EffectSlots, false};
    // Clears the equipment sums alone, so repeated updates don't pile up and the other sources
    // keep their values.
    PetSinkClear(Sink, PSR_Equip);
    CalcEquipment(Sink, Pet);
    unguard;
}

void FVornPetAttrMgr::CalcSummonEquipEffVal(const VORN_Pet_Data& Pet)
{
    guard(FVornPetAttrMgr::CalcSummonEquipEffVal);
    // The same gathering for the summoned pet. Its sink takes fewer kinds and has fewer slots, and
    // CalcEquipment reads bSummon to leave armour's Value out.
    const FPetAttrSink Sink{SummonSlots, true};
    PetSinkClear(Sink, PSR_Equip);
    CalcEquipment(Sink, Pet);
    unguard;
}

void FVornPetAttrMgr::CalcEquipment(const FPetAttrSink& Sink, const VORN_Pet_Data& Pet)
{
    const FZkItemMgr* Items = ZkGame::Items();
    // The callers have already cleared the sums, so without an item manager equipment counts as
    // nothing.
    if (!Items)
        return;
    FZkGUIDataMgr* Gui = ZkGame::Ui();
    for (const _ZK_ObjType& Object : Pet.PetEquip)
    {
        // A piece with no durability left is skipped entirely, its random and inlaid effects
        // included.
        const _ZK_ItemDataType* Item =
            Object.ItemID && Object.Durability ? Items->GetItemData(Object.ItemID) : nullptr;
        if (!Item)
            continue;
        // The upgrade level used by the weapon and add-point steps. Without the interface manager
        // it is 0.
        const BYTE Point = Gui ? Gui->GetWDPoint(Object.ItemID, Object.Value) : 0;
        if (Item->ItemType == WeaponType)
        {
            // Added by field, so neither the kind filter nor the scale applies to it.
            PetSinkAddField(Sink, PAF_MeleeDamage, Object.Value, PSR_Equip);
            // The internal damage takes two lookups: the item's AtkRankID finds a record whose
            // ForceID names the row that f_WeaponAddForce reads by upgrade level.
            if (const EquipAddPointAtkDefType* Rank = Find(ZkGame::EquipAddPointAtkDef(), Item->AtkRankID))
                f_WeaponAddForce(Sink, Rank->ForceID, Point);
        }
        else if ((Item->ItemType == ArmourTypeA || Item->ItemType == ArmourTypeB) && !Sink.bSummon)
            PetSinkAddField(Sink, PAF_Defense, Object.Value, PSR_Equip);
        CalcEquipRandomEff(Sink, Object);
        CalcEquipAddPoint(Sink, *Item, Point);
        CalcInlayPoint(Sink, Object);
        CalcEquipExtraEff(Sink, *Item);
    }
}

void FVornPetAttrMgr::f_WeaponAddForce(const FPetAttrSink& Sink, WORD ForceID, BYTE Point)
{
    const EquipAddPointForceValType* Force = Find(ZkGame::EquipAddPointForce(), ForceID);
    // The level is checked against the row's length before it is used as an index; a level beyond
    // it adds nothing.
    if (Force && Point < EquipAddPointForceValType::LEVELS)
        PetSinkAddField(Sink, PAF_InternalDamage, Force->Value[Point], PSR_Equip);
}

void FVornPetAttrMgr::CalcEquipRandomEff(const FPetAttrSink& Sink, const _ZK_ObjType& Object)
{
    for (WORD Key : Object.Effect)
        AddEffByEquipEffMainTb(Sink, Key);
}

void FVornPetAttrMgr::CalcEquipAddPoint(const FPetAttrSink& Sink, const _ZK_ItemDataType& Item, BYTE Point)
{
    const EquipAddPointEffType* Add = Find(ZkGame::EquipAddPointEff(), Item.AddPointID);
    const bool bAll = Item.Rank == AllAddPointsRank;
    // Up to level 4 nothing counts unless the item's rank unlocks every effect.
    if (!Add || (Point <= 4 && !bAll))
        return;
    // Per pair, the upgrade level above which it counts, and whether every
    // effect being unlocked makes it count anyway.
    struct FPairRule
    {
        INT Above;
        bool bAllUnlocks;
        bool bAllRequired;
    };
    // At level 8 without the unlocking rank, pair 1 counts (8 > 7) and pair 2 does not (8 > 8
    // fails). At level 4 with that rank, pairs 1 to 3 count through the unlock and pair 4 because
    // 4 > 3, while pair 5 still fails.
    const FPairRule Rules[EquipAddPointEffType::PAIRS] = {
        {4, true, false}, {7, true, false}, {8, true, false},
        {9, true, false}, {3, false, true}, {4, false, true},
    };
    for (INT Member = 0; Member < 2; Member++)
        for (INT Pair = 0; Pair < EquipAddPointEffType::PAIRS; Pair++)
        {
            const FPairRule& Rule = Rules[Pair];
            const bool bAbove = Point > Rule.Above;
            bool bCounts = Rule.bAllRequired ? bAbove && bAll : bAbove || (Rule.bAllUnlocks && bAll);
            // The class is a further condition on the first pair, which the unlocking rank does
            // not waive.
            if (Pair == 0)
                bCounts = bCounts && Item.EquipClass == FirstPairClass;
            if (bCounts)
                AddEffByEquipEffMainTb(Sink, Add->Effect[Pair][Member]);
        }
}

void FVornPetAttrMgr::CalcInlayPoint(const FPetAttrSink& Sink, const _ZK_ObjType& Object)
{
    // A zero entry is an empty place. Each gem's record names two effects, and both go through the
    // main effect table.
    for (WORD Gem : Object.InlayEff)
        if (const EquipDigEffType* Dig = Gem ? Find(ZkGame::EquipDig(), Gem) : nullptr)
        {
            AddEffByEquipEffMainTb(Sink, Dig->Effect1);
            AddEffByEquipEffMainTb(Sink, Dig->Effect2);
        }
}

void FVornPetAttrMgr::CalcEquipExtraEff(const FPetAttrSink& Sink, const _ZK_ItemDataType& Item)
{
    // The item record holds the kind and value themselves, so no effect table is consulted.
    PetSinkAddKind(Sink, Item.Effect1, Item.Value1, PSR_Equip);
}

void FVornPetAttrMgr::AddEffByEquipEffMainTb(const FPetAttrSink& Sink, WORD Key)
{
    // The shared end of the random, add-point and inlaid effects: the key finds a kind and a
    // value. Key 0 or an unknown key adds nothing, and PetSinkAddKind drops penalty and percent
    // kinds, so equipment can't feed the penalties.
    if (const EquipEffMainType* Effect = Key ? Find(ZkGame::EquipEffMain(), Key) : nullptr)
        PetSinkAddKind(Sink, Effect->Kind, Effect->Value, PSR_Equip);
}
