// Hiding a player with everything that belongs to it, the outline drawn by
// distance, and the transformation statuses.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "Pawn.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/pawns/ZkActors.h"

namespace
{
void SetHiddenFlag(AActor* Actor, bool bHidden)
{
    if (Actor)
        Actor->bHidden = bHidden ? 1 : 0;
}
} // namespace

// Remembers the wish in bWeaponHidden even when it cannot be carried out yet. Weapons are not
// shown on a hidden body; ZkSetHidden brings them back with it if the wish still allows.
void FZkPlayer::SetWeaponHidden(bool bHidden)
{
    guard(FZkPlayer::SetWeaponHidden);
    bWeaponHidden = bHidden ? 1 : 0;
    if (!bHidden && Pawn && Pawn->bHidden)
        return;
    for (AActor* Weapon : WeaponActor)
        SetHiddenFlag(Weapon, bHidden);
    unguard;
}

void FZkPlayer::SetBackArmorHidden(bool bHidden)
{
    SetHiddenFlag(BackArmor, bHidden);
}

void FZkPlayer::SetShieldHidden(bool bHidden)
{
    SetHiddenFlag(Shield, bHidden);
}

void FZkPlayer::SetPKEmitterVisible(bool bVisible)
{
    SetHiddenFlag(PKEmitter, !bVisible);
}

void FZkPlayer::ZkSetHidden(bool bHidden)
{
    guard(FZkPlayer::ZkSetHidden);
    // During a matinee the argument is ignored: the own player is hidden, and others follow the
    // matinee setting.
    if (ZkGame::InMatinee())
        bHidden = IsOwnPlayer() || ZkGame::HideOtherPlayersInMatinee();
    SetHiddenFlag(Pawn, bHidden);
    // Hiding takes the weapons along, but showing the body leaves them hidden if SetWeaponHidden
    // had put them away, as it does for a seated player.
    if (bHidden || !bWeaponHidden)
        for (AActor* Weapon : WeaponActor)
            SetHiddenFlag(Weapon, bHidden);
    FTzPetMgr* Pets = ZkGame::Pets();
    if (Pets && bHasPet)
        Pets->SetPetHidden(RoleID, bHidden);
    if (Pets && FollowNpcID)
        Pets->SetNpcHidden(RoleID, bHidden);
    if (bHasTotem && ZkGame::Totems())
        ZkGame::Totems()->SetMasterTotemsHidden(RoleID, bHidden);
    // While co-mounting, the PK marker keeps whatever visibility it has.
    if (!bCoMounting)
        SetHiddenFlag(PKEmitter, bHidden);
    // Reads the flag just set on the pawn, so the matinee override counts here too. The ally flag
    // appears on a visible pawn in mode 1.
    if (Pawn)
        SetHiddenFlag(Pawn->AllyFlagActor, Pawn->bHidden || AllyFlagMode != 1);
    unguard;
}

void FZkPlayer::CheckDrawSilhouette()
{
    guard(FZkPlayer::CheckDrawSilhouette);
    if (!Pawn)
        return;
    // Starts from the present state so that 700 to 800 units is a dead band: coming closer from
    // 900, the outline stays off at 750 and appears below 700; moving away from 600, it lasts
    // until past 800. Fading switches it off at any distance.
    bool bOn = Pawn->bSilhouette != 0;
    if (bFading)
        bOn = false;
    else if (Pawn->ViewDistance > 800.f)
        bOn = false;
    else if (Pawn->ViewDistance < 700.f)
        bOn = true;
    // Between the two the outline keeps its state.
    if (bOn == (Pawn->bSilhouette != 0))
        return;
    AActor* Shown[] = {Pawn,           WeaponActor[0], WeaponActor[1], WeaponActor[2],
                       WeaponActor[3], BackArmor,      Shield};
    for (AActor* Actor : Shown)
        if (Actor)
            Actor->bSilhouette = bOn ? 1 : 0;
    unguard;
}

// Returns the first matching status in the order listed, or 0, so the result serves both as a yes
// or no and as the form's ID.
WORD FZkPlayer::IsHenshin()
{
    guard(FZkPlayer::IsHenshin);
    for (WORD Form : {173, 174, 175})
        if (IsInStatus(Form))
            return Form;
    return 0;
    unguard;
}
