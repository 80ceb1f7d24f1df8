// The shop's 3D preview: the goods a player looks at are placed, by their
// item kind, in a look array of the avatar (the layout of MyEquipData); gift
// sets, lucky weapon boxes and pet boxes place the items they hold; a mount
// gets its glows hung on the avatar.
#include "items/FWTreasureMgr.h"

#include "Emitter.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "items/TreasureKinds.h"
#include "roles/base/MountsItem.h"

using namespace ZkTreasure;

namespace
{
// The look place of an item kind, -1 for kinds the preview does not show.
INT LookPlace(WORD Kind)
{
    // Weapons and mounts are recognised by their own tests first; the table below holds the other
    // shown kinds, one place each.
    if (IsWeaponKind(Kind))
        return 0;
    if (IsMountKind(Kind))
        return 14;
    // Kind 65 gives place 2 and kind 103 gives 11. Place 1 is missing from the table because
    // Set3DSuitEquipPosID writes it itself, next to a weapon.
    static const struct
    {
        WORD Kind;
        INT Place;
    } Places[] = {{62, 8}, {63, 7}, {64, 10}, {65, 2},   {66, 4},   {67, 3},
                  {68, 5}, {69, 6}, {70, 9},  {103, 11}, {104, 12}, {105, 13}};
    for (const auto& P : Places)
        if (P.Kind == Kind)
            return P.Place;
    return -1;
}

// A table that is not there gives null as well, so the callers need just one null test.
const YouHuiRecord* Bundle(const YouHuiTable* Table, WORD ID)
{
    return Table ? Table->GetRecordByID(ID) : nullptr;
}
} // namespace

// Puts a single item straight into its place; a bundle goes to one of the two methods below, which
// call back here for the items it holds. Look needs at least 15 entries, since a mount is written
// to index 14. Part matters for bundles alone: it is the group of a gift set or the weapon number
// of a lucky box.
void FWTreasureMgr::Set3DSuitEquipPosID(WORD Kind, WORD ItemID, WORD* Look, INT Part)
{
    if (!ItemID || !Look)
        return;
    if (Kind == KIND_Bundle)
    {
        const TreasureItem* Good = GetTreasureData(ItemID);
        if (Good && Good->ItemMode == MODE_GiftSet)
            Set3DSuitYouHuiPos(ItemID, Look, Part);
        else if (Good && Good->ItemMode == MODE_LuckyWeapon)
            Set3DLuckyWeaponPos(ItemID, Look, Part);
        // Other bundles leave Look as it is; pet boxes are handled by Set3DPetID.
        return;
    }
    const INT Place = LookPlace(Kind);
    if (Place < 0)
        return;
    Look[Place] = ItemID;
    if (Place == 0)
        Look[1] = 0; // a weapon in the preview's hand holds no second one
}

void FWTreasureMgr::Set3DSuitYouHuiPos(WORD ID, WORD* Look, INT Part)
{
    if (!ID || !Look || Part < 0 || Part >= YouHuiRecord::GROUPS)
        return;
    const YouHuiRecord* Set = Bundle(m_YouHuiTable, ID);
    if (!Set)
        return;
    // Counts the groups that hold at least one item. The break leaves the inner loop only, so
    // groups with 4, 0 and 2 items count as 2 suits.
    INT Suits = 0;
    for (const auto& Group : Set->Items)
        for (WORD ItemID : Group)
            if (ItemID)
            {
                Suits++;
                break;
            }
    // One suit alone is stored as 0, so a value above 0 means there are suits to choose from: 1
    // becomes 0, 3 stays 3.
    LuckySuitNum = static_cast<BYTE>(Suits > 1 ? Suits : 0);
    for (WORD ItemID : Set->Items[Part])
    {
        // A bundle inside the set is passed over; following it could recurse without end if a set
        // led back to itself. Of two items with the same place, the later one stays.
        const WORD Kind = KindOf(ItemID);
        if (Kind && Kind != KIND_Bundle)
            Set3DSuitEquipPosID(Kind, ItemID, Look, Part);
    }
}

void FWTreasureMgr::Set3DLuckyWeaponPos(WORD ID, WORD* Look, INT Index)
{
    // Cleared before the checks, so a call that stops early, as with Index -1, does not keep the
    // count of an earlier box.
    LuckyWeaponMaxCount = 0;
    if (!ID || !Look || Index == -1)
        return;
    const YouHuiRecord* Box = Bundle(m_YouHuiTable, ID);
    if (!Box)
        return;
    WORD Weapons[LUCKY_WEAPONS]{};
    INT Count = 0;
    for (INT i = 0; i < LUCKY_WEAPONS; i++)
        if (IsWeaponKind(KindOf(Box->Items[0][i])))
        {
            Weapons[i] = Box->Items[0][i];
            Count++;
        }
    for (WORD& Weapon : LuckyWeaponIDs)
        Weapon = 0;
    SetLuckyWeaponID(Weapons);
    // An index outside the box falls back to the first weapon: with 3 weapons, 5 becomes 0.
    // Set3DLuckyPetPos shows nothing in that case.
    if (Index < 0 || Index >= Count)
        Index = 0;
    LuckyWeaponMaxCount = static_cast<BYTE>(Count);
    if (const WORD Kind = KindOf(Weapons[Index]))
    {
        Set3DSuitEquipPosID(Kind, Weapons[Index], Look, Index);
        bShowLuckyWeapon = 1;
    }
}

// The pet goes to Look[0], the entry that Set3DSuitEquipPosID gives to a weapon, so one array
// cannot hold both.
void FWTreasureMgr::Set3DPetID(WORD Kind, WORD ItemID, WORD* Look, INT Part)
{
    if (!Look)
        return;
    if (IsPetKind(Kind))
        Look[0] = ItemID;
    else if (Kind == KIND_Bundle)
    {
        const TreasureItem* Good = GetTreasureData(ItemID);
        if (Good && Good->ItemMode == MODE_PetBox)
            Set3DLuckyPetPos(ItemID, Look, Part);
    }
}

void FWTreasureMgr::Set3DLuckyPetPos(WORD ID, WORD* Look, INT Index)
{
    if (!ID || !Look || Index == -1 || !ZkGame::Items())
        return;
    const YouHuiRecord* Box = Bundle(m_YouHuiTable, ID);
    if (!Box)
        return;
    INT Count = 0;
    for (INT i = 0; i < LUCKY_PETS; i++)
        Count += Box->Items[0][i] != 0;
    // Stored before the range test: an index past the end still updates the count but leaves
    // LuckyPetIDs and Look alone.
    LuckyPetCount = static_cast<BYTE>(Count);
    if (Index < 0 || Index >= Count)
        return;
    WORD Pets[LUCKY_PETS]{};
    for (INT i = 0; i < LUCKY_PETS; i++)
        if (IsPetKind(KindOf(Box->Items[0][i])))
            Pets[i] = Box->Items[0][i];
    for (WORD& Pet : LuckyPetIDs)
        Pet = 0;
    SetLuckyPetID(Pets);
    // The kind passed on is a pet kind, so Set3DPetID writes Look[0] at once and does not come
    // back here.
    if (const WORD Kind = KindOf(Pets[Index]))
    {
        Set3DPetID(Kind, Pets[Index], Look, Index);
        bShowLuckyPet = 1;
        LuckyPetIdx = 0;
    }
}

// The glows of a mount are a run of EffCount neighbouring records from EffFirst on: 40 and 3 give
// records 40, 41 and 42. A glow that cannot be read or spawned is skipped and the rest still
// appear.
void FWTreasureMgr::SetSpinnyAvatarHorseEffect(AActor* Avatar, WORD ItemID)
{
    guard(FWTreasureMgr::SetSpinnyAvatarHorseEffect);
    const _ZK_ItemDataType* Item = ItemOf(ItemID);
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    const ItemEffTable* Table = ZkGame::Items() ? ZkGame::Items()->m_ItemEffTable : nullptr;
    if (!Avatar || !Item || !IsMountKind(Item->ItemType) || !Effects || !Table)
        return;
    // LifeSkill is taken as a percentage here: 150 gives a scale of 1.5.
    const FLOAT Scale = Item->LifeSkill / 100.f;
    for (INT i = 0; i < Item->EffCount; i++)
    {
        // Records beyond the file are passed over, not read.
        const INT Position = Item->EffFirst + i;
        if (Position >= Table->GetRecordAmount())
            continue;
        // The position was compared as an INT above; cast first, 65536 would wrap to record 0.
        const ItemEffRecord* Record = Table->GetRecordByIndex(static_cast<WORD>(Position));
        if (!Record)
            continue;
        const ZkMounts::FMountEffect Glow = ZkMounts::ReadMountEffect(*Record);
        AEmitter* Emitter = Effects->SpawnEmitter(*Glow.Emitter, Scale);
        if (!Emitter)
            continue;
        Emitter->RelativeLocation = Glow.Location;
        Emitter->RelativeRotation = Glow.Rotation;
        Avatar->AttachToBone(Emitter, Glow.Bone);
    }
    unguard;
}
