// Taking a piece of equipment off a player: the defaults come back, and a
// whole-body form gives the ordinary body back with everything it wears.
#include "roles/player/FZkPlayer.h"

#include "Pawn.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/PlayerAvatarLoad.h"

namespace
{
// A part and the skinned slot it shows in.
struct FPartSlot
{
    AvatarPartType Part;
    SkeletalAvatarType Slot;
};
// The slots only items fill.
const FPartSlot ItemOnlyParts[] = {
    {APT_Slot4, SAT_Slot4}, {APT_Slot10, SAT_Slot10}, {APT_Slot2, SAT_Slot2}, {APT_Slot6, SAT_Slot6}};

// The parts with a default, with their slot.
const FPartSlot DefaultParts[] = {{APT_HeadWear, SAT_Hair},
                                  {APT_UpperGarment, SAT_UpperGarment},
                                  {APT_LowerGarment, SAT_LowerGarment},
                                  {APT_Gloves, SAT_Gloves},
                                  {APT_Shoes, SAT_Shoes}};

bool TakeOffWeapon(FZkPlayer& P, bool bMain)
{
    (bMain ? P.WeaponID : P.SecondWeaponID) = 0;
    if (P.bWearingShadowSuit)
        return true;
    if (bMain)
        P.ClearAllWeaponEmitter(true);
    else
        P.ClearAllSecondWeaponEmitter();
    const EquipedWeaponType Kind = bMain ? P.CurEWT : P.CurSecondEWT;
    const INT First = bMain ? 0 : 2;
    if (Kind != EWT_Leg)
    {
        ZkEmptyActorMesh(P.WeaponActor[First]);
        ZkEmptyActorMesh(P.WeaponActor[First + 1]);
    }
    else if (!P.bWearingBattleSuit && (bMain || !P.bSecondSheathed))
    {
        P.SpawnSkeletalAvatarPart(P.EquipIDs[SAT_LowerGarment], SAT_LowerGarment, false);
        P.SpawnSkeletalAvatarPart(P.EquipIDs[SAT_Shoes], SAT_Shoes, false);
    }
    if (!bMain)
    {
        P.SecondWeaponData = nullptr;
        P.CurSecondEWT = EWT_Unarmed;
        return true;
    }
    P.WeaponData = nullptr;
    P.CurEWT = EWT_Unarmed;
    P.CheckChangeWeaponIdleAnim();
    return true;
}

// What is recorded goes on the ordinary body again: the weapons, the
// items of the slots (with bAllSlots), the back armour and the shield.
void WearAgain(FZkPlayer& P, bool bAllSlots)
{
    if (P.WeaponID)
        P.PerformPutOnEquipment(P.WeaponID, APT_Weapon, true);
    if (P.SecondWeaponID)
        P.PerformPutOnEquipment(P.SecondWeaponID, APT_SecondWeapon, true);
    if (bAllSlots)
        for (INT Slot = 0; Slot < SAT_Count; Slot++)
            if (P.EquipIDs[Slot] && Slot != SAT_Face && Slot != SAT_Trait)
                P.SpawnSkeletalAvatarPart(P.EquipIDs[Slot], static_cast<SkeletalAvatarType>(Slot), true);
    if (P.BackArmorID)
        P.SpawnAttachedAvatarPart(P.BackArmorID, APT_BackArmor, true);
    if (P.ShieldID)
        P.SpawnAttachedAvatarPart(P.ShieldID, APT_Shield, true);
}

bool TakeOffBattleSuit(FZkPlayer& P)
{
    if (!P.bWearingBattleSuit)
        return false;
    P.bWearingBattleSuit = 0;
    P.BattleSuitKind = 0;
    // A robot worn over the suit stays; its removal brings the body back.
    if (P.RobotID)
        return true;
    bool bWasTransformed = false;
    const WORD Mounted = ZkLeaveMountForSuit(P, bWasTransformed);
    // A passenger leaves its driver while the body changes.
    FZkPlayer* Driver = nullptr;
    if (P.bCoMounting && ZkGame::Roles())
        Driver = ZkGame::Roles()->GetPlayerbyID(P.Passengers[0]);
    if (Driver)
        Driver->DisCoMount(&P);
    P.SpawnSkeletalAvatarPawn(FVector(), FRotator());
    WearAgain(P, true);
    if (Mounted)
        ZkRemountAfterSuit(P, Mounted, bWasTransformed);
    else if (Driver)
        Driver->CoMount(&P);
    ZkHideEquipmentEmitters(P, false);
    return true;
}

bool TakeOffShadowSuit(FZkPlayer& P)
{
    if (!P.bWearingShadowSuit)
        return false;
    P.bWearingShadowSuit = 0;
    ZkHideEquipmentEmitters(P, false);
    if (P.WeaponID)
        P.PerformPutOnEquipment(P.WeaponID, APT_Weapon, true);
    if (P.SecondWeaponID)
        P.PerformPutOnEquipment(P.SecondWeaponID, APT_SecondWeapon, true);
    // Every slot a suit dresses comes back to what is worn, else to its
    // default (the hair) or to nothing (the slots only items fill), so that
    // no part of the suit stays.
    for (SkeletalAvatarType Slot :
         {SAT_UpperGarment, SAT_LowerGarment, SAT_Gloves, SAT_Shoes, SAT_Slot10, SAT_Hair})
        P.SpawnSkeletalAvatarPart(P.EquipIDs[Slot], Slot, true);
    for (SkeletalAvatarType Slot : {SAT_Slot2, SAT_Slot4, SAT_Slot6})
        if (P.EquipIDs[Slot])
            P.SpawnSkeletalAvatarPart(P.EquipIDs[Slot], Slot, true);
        else if (AActor* Body = ZkBodyActor(P))
            Body->ClearAvatarMesh(static_cast<BYTE>(Slot));
    if (P.BackArmorID)
        P.SpawnAttachedAvatarPart(P.BackArmorID, APT_BackArmor, true);
    if (P.ShieldID)
        P.SpawnAttachedAvatarPart(P.ShieldID, APT_Shield, true);
    ZkAddPawnEffect(P, TEXT("L3766b"), false);
    return true;
}

bool TakeOffRobot(FZkPlayer& P)
{
    if (!P.RobotID)
        return false;
    if (P.bWearingBattleSuit)
        P.SpawnBattleSuit(P.BattleSuitKind, FVector(), FRotator());
    else
        P.SpawnSkeletalAvatarPawn(FVector(), FRotator());
    if (P.bWearingBattleSuit)
    {
        if (P.WeaponID)
            P.PerformPutOnEquipment(P.WeaponID, APT_Weapon, true);
        if (P.SecondWeaponID)
            P.PerformPutOnEquipment(P.SecondWeaponID, APT_SecondWeapon, true);
    }
    else
        WearAgain(P, true);
    ZkAddPawnEffect(P, TEXT("S002z"), true);
    ZkHideEquipmentEmitters(P, false);
    P.RobotID = 0;
    if (P.Pawn)
        P.Pawn->ExtraOverheadHeight = P.BoneScaleStatus ? P.ScaleFactor * 20.f : 0.f;
    return true;
}
} // namespace

bool FZkPlayer::PerformTakeOffEquipment(AvatarPartType Part)
{
    guard(FZkPlayer::PerformTakeOffEquipment);
    AActor* Body = ZkBodyActor(*this);
    if (!Body)
        return false;
    for (const FPartSlot& P : DefaultParts)
        if (P.Part == Part)
            return SpawnSkeletalAvatarPart(0, P.Slot, true);
    for (const FPartSlot& P : ItemOnlyParts)
        if (P.Part == Part)
        {
            EquipIDs[P.Slot] = 0;
            if (!bWearingShadowSuit)
                Body->ClearAvatarMesh(static_cast<BYTE>(P.Slot));
            return true;
        }
    switch (Part)
    {
    case APT_Weapon:
        return TakeOffWeapon(*this, true);
    case APT_SecondWeapon:
        return TakeOffWeapon(*this, false);
    case APT_Tattoo1:
    case APT_Tattoo2:
    case APT_Tattoo3:
        return SpawnTattooPart(0, Part, true);
    case APT_BattleSuit:
        return TakeOffBattleSuit(*this);
    case APT_ShadowSuit:
        return TakeOffShadowSuit(*this);
    case APT_Robot:
        return TakeOffRobot(*this);
    case APT_Mount:
        Dismount();
        return true;
    case APT_BackArmor:
        if (!BackArmor)
            return false;
        ZkDestroyAttached(BackArmor);
        ZkEmptyActorMesh(BackArmor);
        BackArmorID = 0;
        return true;
    case APT_Shield:
        if (!Shield)
            return false;
        ZkEmptyActorMesh(Shield);
        ShieldID = 0;
        return true;
    default:
        return false;
    }
    unguard;
}
