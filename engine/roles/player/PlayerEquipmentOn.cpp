// Putting a piece of equipment on a player: the weapons with their glow,
// the skinned parts and tattoos, the armour actors, and the whole-body
// forms (battle suit, shadow suit, robot) and the mount.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "data/ZKNet.h"
#include "game/manager/ZkGame.h"
#include "items/ItemDataType.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/PlayerAvatarLoad.h"
#include "roles/player/PlayerEquipmentTables.h"

namespace
{
enum : BYTE
{
    SUIT_Ordinary = 0, // the battle suit that holds the weapons' substitutes
};

// The skinned slot of each part that is one, by part (-1: none).
SkeletalAvatarType SkinnedSlot(AvatarPartType Part)
{
    switch (Part)
    {
    case APT_HeadWear:
        return SAT_Hair;
    case APT_Slot4:
        return SAT_Slot4;
    case APT_UpperGarment:
        return SAT_UpperGarment;
    case APT_Slot10:
        return SAT_Slot10;
    case APT_LowerGarment:
        return SAT_LowerGarment;
    case APT_Slot2:
        return SAT_Slot2;
    case APT_Gloves:
        return SAT_Gloves;
    case APT_Shoes:
        return SAT_Shoes;
    case APT_Slot6:
        return SAT_Slot6;
    default:
        // SAT_Count stands for a part without a skinned slot; PerformPutOnEquipment tests for it
        // and goes on to its own switch.
        return SAT_Count;
    }
}

// The main or second weapon.
bool PutOnWeapon(FZkPlayer& P, WORD ItemID, bool bMain)
{
    (bMain ? P.WeaponID : P.SecondWeaponID) = ItemID;
    // Under a shadow suit only the id is recorded. TakeOffShadowSuit later puts the recorded
    // weapons on through this same path.
    if (P.bWearingShadowSuit)
        return true;
    if (bMain)
        P.ClearAllWeaponEmitter(true);
    else
        P.ClearAllSecondWeaponEmitter();
    const _ZK_ItemDataType* Item = ZkItemRecord(ItemID);
    (bMain ? P.WeaponData : P.SecondWeaponData) = Item;
    if (!Item)
    {
        // With a body present, this also sets the id recorded above back to 0 and the kind to
        // EWT_Unarmed.
        P.PerformTakeOffEquipment(bMain ? APT_Weapon : APT_SecondWeapon);
        return false;
    }
    EquipedWeaponType& Kind = bMain ? P.CurEWT : P.CurSecondEWT;
    // Kind is a reference to the player's field, so the old value must be copied before the next
    // line overwrites it.
    const EquipedWeaponType OldKind = Kind;
    Kind = FZkPlayer::GetEWT(Item);
    // The battle suit holds its own weapon of the kind.
    WORD Shown = ItemID;
    // A result of 0 means the suit has no weapon of this kind, and the real item is shown.
    if (P.bWearingBattleSuit && ZkEquipmentTables::BattleSuitWeapon(Kind))
        Shown = ZkEquipmentTables::BattleSuitWeapon(Kind);
    // A leg weapon took the place of the lower garment and the shoes, so a change to another kind
    // brings both back from their recorded ids.
    if (OldKind == EWT_Leg && Kind != EWT_Leg)
    {
        P.SpawnSkeletalAvatarPart(P.EquipIDs[SAT_LowerGarment], SAT_LowerGarment, false);
        P.SpawnSkeletalAvatarPart(P.EquipIDs[SAT_Shoes], SAT_Shoes, false);
    }
    if (Kind != EWT_Leg)
    {
        // Both hands are given the same item, but only the right hand's result is returned.
        P.SpawnAttachedAvatarPart(Shown, bMain ? APT_WeaponLeft : APT_SecondWeaponLeft, true);
        return P.SpawnAttachedAvatarPart(Shown, bMain ? APT_WeaponRight : APT_SecondWeaponRight, true);
    }
    // A leg weapon is worn on the legs: the hands hold nothing, and drawn it
    // takes the lower garment's place.
    const INT First = bMain ? 0 : 2;
    // WeaponActor holds the main weapon's pair at 0 and 1 and the second weapon's at 2 and 3.
    ZkEmptyActorMesh(P.WeaponActor[First]);
    ZkEmptyActorMesh(P.WeaponActor[First + 1]);
    if (!(bMain ? P.bSheathed : P.bSecondSheathed))
    {
        AActor* Body = ZkBodyActor(P);
        if (!Body)
            return false;
        Body->ClearAvatarMesh(SAT_LowerGarment);
    }
    const _ZK_ItemDataType* ShownItem = ZkItemRecord(Shown);
    // When the suit's substitute has no record, the glow is taken from the real item.
    ZkSpawnPartEnchant(P, ShownItem ? *ShownItem : *Item, bMain ? APT_WeaponRight : APT_SecondWeaponRight,
                       Kind);
    if (bMain)
    {
        // On the ordinary body the leg weapon's mesh goes into the shoe slot. The battle suit is
        // one mesh, so no part is spawned and only the idle animation is checked.
        if (!P.bWearingBattleSuit)
            return P.SpawnSkeletalAvatarPart(Shown, SAT_Shoes, false);
        P.CheckChangeWeaponIdleAnim();
        return true;
    }
    // Unlike the main weapon, a second leg weapon takes the shoe slot only while it is drawn.
    if (!P.bWearingBattleSuit && !P.bSecondSheathed)
        return P.SpawnSkeletalAvatarPart(Shown, SAT_Shoes, false);
    return true;
}

// The armour actors stay, empty, while a suit is worn.
void EmptyArmour(FZkPlayer& P)
{
    // BackArmorID and ShieldID are left alone, so the armour can be built again when the suit
    // comes off.
    ZkDestroyAttached(P.BackArmor);
    ZkEmptyActorMesh(P.BackArmor);
    ZkEmptyActorMesh(P.Shield);
}

// The player leaves its mount before the mesh changes and mounts again at the end, once the suit
// and its weapons are in place.
bool PutOnBattleSuit(FZkPlayer& P, BYTE SuitKind)
{
    if (P.bWearingBattleSuit)
        return false;
    ZkHideEquipmentEmitters(P, true);
    EmptyArmour(P);
    ZkClearAllParts(P.Pawn);
    bool bWasTransformed = false;
    const WORD Mounted = ZkLeaveMountForSuit(P, bWasTransformed);
    // The zero location counts only if a pawn has to be spawned; an existing one stays where it
    // is. The call also sets bWearingBattleSuit, which PutOnWeapon reads, so it must come before
    // the substitutes.
    P.SpawnBattleSuit(SuitKind, FVector(), FRotator());
    if (SuitKind == SUIT_Ordinary)
    {
        // The suit holds its own weapons in place of the real ones, which
        // stay recorded.
        const WORD Main = P.WeaponID, Second = P.SecondWeaponID;
        // Without a recorded weapon the substitute for EWT_Unarmed is asked for, so empty hands
        // can get one too.
        if (WORD Substitute = ZkEquipmentTables::BattleSuitWeapon(Main ? P.CurEWT : EWT_Unarmed))
            P.PerformPutOnEquipment(Substitute, APT_Weapon, true);
        if (WORD Substitute = ZkEquipmentTables::BattleSuitWeapon(Second ? P.CurSecondEWT : EWT_Unarmed))
            P.PerformPutOnEquipment(Substitute, APT_SecondWeapon, true);
        // PutOnWeapon wrote the substitutes' ids into these fields. With a real weapon 500 and a
        // substitute 700, WeaponID is 700 here and must go back to 500, or the suit's weapon would
        // be worn on the ordinary body later.
        P.WeaponID = Main;
        P.SecondWeaponID = Second;
    }
    ZkRemountAfterSuit(P, Mounted, bWasTransformed);
    return true;
}

// Parts and ShadowSlots run in parallel: entry i of the suit dresses slot i of the table.
// PART_Cleared empties the slot, so nothing the player wore there shows through.
void DressShadowSuit(FZkPlayer& P, const ZkEquipmentTables::FShadowSuit& Suit)
{
    AActor* Body = ZkBodyActor(P);
    for (INT i = 0; i < ZkEquipmentTables::SHADOW_SLOTS; i++)
    {
        const BYTE Slot = ZkEquipmentTables::ShadowSlots[i];
        if (Suit.Parts[i] != ZkEquipmentTables::PART_Cleared)
            P.SpawnSkeletalAvatarPart(Suit.Parts[i], static_cast<SkeletalAvatarType>(Slot), false);
        else if (Body)
            Body->ClearAvatarMesh(Slot);
    }
}

bool PutOnShadowSuit(FZkPlayer& P, WORD Kind, bool bShowEffect)
{
    if (P.bWearingShadowSuit)
        return false;
    ZkHideEquipmentEmitters(P, true);
    EmptyArmour(P);
    // For a null suit the main weapon and the clothes stay as they are, but the second weapon
    // still comes off and the shadow suit flag is set.
    const ZkEquipmentTables::FShadowSuit* Suit = ZkEquipmentTables::ShadowSuit(Kind, P.Look.Gender);
    // The suit's weapon is shown; the real ones stay recorded.
    const WORD Main = P.WeaponID, Second = P.SecondWeaponID;
    if (Suit && Suit->Weapon == ZkEquipmentTables::WEAPON_Off)
        P.PerformTakeOffEquipment(APT_Weapon);
    else if (Suit)
        P.PerformPutOnEquipment(Suit->Weapon, APT_Weapon, false);
    P.PerformTakeOffEquipment(APT_SecondWeapon);
    // Both weapon calls above overwrite the recorded ids, so the saved ones are written back for
    // TakeOffShadowSuit.
    P.WeaponID = Main;
    P.SecondWeaponID = Second;
    if (Suit)
        DressShadowSuit(P, *Suit);
    // The flag is set only after the weapon calls: with it on, PutOnWeapon and TakeOffWeapon
    // change just the id and would leave the old weapon in the hands.
    P.bWearingShadowSuit = 1;
    if (bShowEffect)
        ZkAddPawnEffect(P, TEXT("L3765b"), false);
    return true;
}

bool PutOnRobot(FZkPlayer& P, WORD ItemID, bool bShowEffect)
{
    if (P.RobotID)
        return false;
    ZkHideEquipmentEmitters(P, true);
    P.ClearAllWeaponEmitter(true);
    P.ClearAllSecondWeaponEmitter();
    // Only the meshes go. The weapon ids stay recorded, and TakeOffRobot puts the weapons on again
    // from them.
    for (AActor* Weapon : P.WeaponActor)
        ZkEmptyActorMesh(Weapon);
    EmptyArmour(P);
    if (bShowEffect)
        ZkAddPawnEffect(P, TEXT("S001z"), true);
    ZkClearAllParts(P.Pawn);
    // A battle suit's flag and kind are not touched, so TakeOffRobot can return to the suit when
    // one was worn underneath.
    return P.SpawnRobot(ItemID, FVector(), FRotator());
}
} // namespace

// The emitters are hidden, not destroyed, so a later call with false shows the same ones again.
void ZkHideEquipmentEmitters(FZkPlayer& P, bool bHidden)
{
    for (AEmitter* Emitter : P.KungfuStatusEmitters)
        if (Emitter)
            Emitter->bHidden = bHidden;
    if (P.EquipEmitter)
        P.EquipEmitter->bHidden = bHidden;
}

// Returns the mount's id, or 0 when the player was not mounted, which ZkRemountAfterSuit takes as
// nothing to do. The id and the transformed state are read before Dismount, while they still
// describe the mount.
WORD ZkLeaveMountForSuit(FZkPlayer& P, bool& bWasTransformed)
{
    bWasTransformed = P.bMountTransformed != 0;
    if (!P.bMounting)
        return 0;
    const WORD Mounted = P.MountID;
    P.bMountTransforming = 0;
    P.Dismount();
    return Mounted;
}

void ZkRemountAfterSuit(FZkPlayer& P, WORD Mounted, bool bWasTransformed)
{
    if (!Mounted)
        return;
    P.Mount(Mounted);
    // The transformation belongs to the mount, so it is restored only after mounting.
    if (bWasTransformed)
        P.SetMountTransform(true, false);
    // Only the own player reports the stop; other players are changed without sending anything.
    if (ZkGame::MyPlayer() == &P)
        ZkGame::SendStop(UZKNet::MOVE_Stop, true);
}

// Does nothing without a pawn or an effect manager. At the feet, a location Z of 200 and a
// collision height of 50 place the effect at 150.
void ZkAddPawnEffect(FZkPlayer& P, const TCHAR* Name, bool bAtFeet)
{
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    if (!Effects || !P.Pawn)
        return;
    FVector Where = P.Pawn->Location;
    if (bAtFeet)
        Where.Z -= P.Pawn->CollisionHeight;
    Effects->AddEffect(Name, Where, P.Pawn->Rotation, P.ScaleFactor, false);
}

// Parts with a skinned slot are handled first and the rest go through the switch. Only the shadow
// suit and the robot heed bShowEffect.
bool FZkPlayer::PerformPutOnEquipment(WORD ItemID, AvatarPartType Part, bool bShowEffect)
{
    guard(FZkPlayer::PerformPutOnEquipment);
    const SkeletalAvatarType Slot = SkinnedSlot(Part);
    if (Slot != SAT_Count)
        return SpawnSkeletalAvatarPart(ItemID, Slot, true);
    switch (Part)
    {
    case APT_Weapon:
        return PutOnWeapon(*this, ItemID, true);
    case APT_SecondWeapon:
        return PutOnWeapon(*this, ItemID, false);
    case APT_Tattoo1:
    case APT_Tattoo2:
    case APT_Tattoo3:
        return SpawnTattooPart(ItemID, Part, true);
    case APT_BattleSuit:
        // The suit kind is the low byte of the item id: 0x0102 gives kind 2.
        return PutOnBattleSuit(*this, static_cast<BYTE>(ItemID & 0xFF));
    case APT_ShadowSuit:
        return PutOnShadowSuit(*this, ItemID, bShowEffect);
    case APT_Robot:
        return PutOnRobot(*this, ItemID, bShowEffect);
    case APT_Mount:
        Mount(ItemID);
        return true;
    case APT_BackArmor:
        // What hangs on the old back armour is removed first; from there the back armour is put on
        // the same way as the shield.
        ZkDestroyAttached(BackArmor);
        [[fallthrough]];
    case APT_Shield:
        return SpawnAttachedAvatarPart(ItemID, Part, true);
    default:
        return false;
    }
    unguard;
}
