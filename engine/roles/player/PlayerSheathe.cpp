// Drawing and sheathing: the sheathe animations on the clavicle channels,
// the weapons moving between the hands and their places on the body, and a
// martial art's demands on the weapons.
#include "roles/player/FZkPlayer.h"

#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/FZkFightMgr.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/PlayerSheatheTables.h"

namespace
{
// Plays the right hand's part, or the whole body for leg weapons; the left hand has the next
// channel.
const INT SheatheChannel = 13;
const INT LeftSheatheChannel = 14;

USkeletalMeshInstance* SkeletalOf(AActor* Actor)
{
    return Actor ? Cast<USkeletalMeshInstance>(Actor->GetMeshInstance()) : nullptr;
}

void PlaySheatheChannel(USkeletalMeshInstance* Instance, INT Channel, FName Sequence)
{
    Instance->SetBlendAlpha(Channel, 1.f);
    Instance->PlayAnim(Channel, Sequence, 1.f, 0.1f, 0);
}

// Hand i sheathes on the lower spine for fists, daggers and guns held low.
FName SheatheBone(EquipedWeaponType Kind, BYTE HighByte)
{
    // A gun is held low when its high byte for that hand is 0, so the two guns of a pair can go to
    // different bones.
    const bool bLow = Kind == EWT_Fist || Kind == EWT_Dagger || (Kind == EWT_Gun && HighByte == 0);
    return FName(bLow ? TEXT("Bip01 Spine") : TEXT("Bip01 Spine2"));
}

// The offset and turn are relative to the bone, so zero for both puts the actor exactly on it.
void PlaceOnBone(AActor* Body, AActor* Actor, FName Bone, const FVector& Where, const FRotator& Turn)
{
    Body->AttachToBone(Actor, Bone);
    Actor->RelativeRotation = Turn;
    Actor->SetRelativeLocation(Where);
}

// The weapon a martial art's weapon class asks for (1 to 6 and 14 to 16),
// null for a class that asks for none.
const EquipedWeaponType* WeaponOfClass(BYTE Class)
{
    struct FClassWeapon
    {
        BYTE Class;
        EquipedWeaponType Kind;
    };
    // The table is static, so the pointer returned into it stays valid after the call.
    static constexpr FClassWeapon Classes[] = {
        {1, EWT_Sword}, {2, EWT_Leg},    {3, EWT_Blade}, {4, EWT_Gun},     {5, EWT_Fist},
        {6, EWT_Orb},   {14, EWT_Stick}, {15, EWT_Es},   {16, EWT_Dagger},
    };
    for (const FClassWeapon& Row : Classes)
        if (Row.Class == Class)
            return &Row.Kind;
    return nullptr;
}
} // namespace

void FZkPlayer::SetChannelBlendBone(INT Channel, FName Bone)
{
    USkeletalMeshInstance* Instance = SkeletalOf(Pawn);
    if (!Instance)
        return;
    // The present alpha is read and passed back, so changing the bone does not alter how strongly
    // the channel shows. A channel that does not exist yet starts at 0.
    const FLOAT Alpha =
        Instance->Channels.IsValidIndex(Channel) ? Instance->Channels(Channel).BlendAlpha : 0.f;
    Instance->SetBlendParams(Channel, Alpha, 0.f, 0.f, Bone);
}

// Starts the animation alone; the weapons change place in SheatheNotify. Mode 0 puts the weapon
// away, 1 draws it, and any other value does whichever applies. Nothing happens in a fight, on a
// mount or without a weapon.
void FZkPlayer::Sheathe(BYTE Mode)
{
    guard(FZkPlayer::Sheathe);
    if (bFighting || bMounting || bCoMounting || !WeaponData || !Pawn)
        return;
    if ((Mode == 0 && bSheathed) || (Mode == 1 && !bSheathed))
        return;
    USkeletalMeshInstance* Instance = SkeletalOf(Pawn);
    if (!Instance)
        return;
    bPlayingSheatheAnim = 1;
    // UnequipNames has no row for unarmed, so a sword, for example, reads row CurEWT - 1. A right
    // gun held low borrows the fist animation.
    const FName Anim = CurEWT == EWT_Gun && WeaponData->SheatheHighR == 0
                           ? FName(TEXT("Fist_Unequip"))
                           : (CurEWT > EWT_Unarmed ? UnequipNames[CurEWT - 1] : FName(NAME_None));
    // Leg weapons move the whole body, the others the right arm from its clavicle.
    // bSheatheWholeBody records which is set, so the bone changes only on a switch between the
    // two.
    if (CurEWT == EWT_Leg)
    {
        if (!bSheatheWholeBody)
        {
            SetChannelBlendBone(SheatheChannel, NAME_None);
            bSheatheWholeBody = 1;
        }
    }
    else if (bSheatheWholeBody)
    {
        SetChannelBlendBone(SheatheChannel, FName(TEXT("Bip01 R Clavicle")));
        bSheatheWholeBody = 0;
    }
    PlaySheatheChannel(Instance, SheatheChannel, Anim);
    // The left channel is used when a second weapon actor has a mesh. Orbs are left out, as they
    // have no left-hand part.
    if (WeaponActor[1] && WeaponActor[1]->Mesh && CurEWT != EWT_Orb)
    {
        // The left gun held low is put away as a fist weapon.
        const bool bLowLeftGun = CurEWT == EWT_Gun && WeaponData->SheatheHighL == 0;
        const FName LeftAnim =
            CurEWT == EWT_Gun ? FName(bLowLeftGun ? TEXT("Fist_Unequip") : TEXT("Gun_Unequip")) : Anim;
        PlaySheatheChannel(Instance, LeftSheatheChannel, LeftAnim);
    }
    unguard;
}

// Puts one weapon set where its sheathed flag says, so the flag must be changed before the call.
// True means the hand actors were handled; false means no data, no body or a leg weapon, which has
// no actor to move.
bool FZkPlayer::MoveSheathedWeapons(bool bSecond)
{
    const bool bSheathe = (bSecond ? bSecondSheathed : bSheathed) != 0;
    const _ZK_ItemDataType* Data = bSecond ? SecondWeaponData : WeaponData;
    const EquipedWeaponType Kind = bSecond ? CurSecondEWT : CurEWT;
    AActor* Body = GetBodyActor();
    if (!Data || !Body)
        return false;
    if (Kind == EWT_Leg)
    {
        // Leg weapons are worn as body parts, and a battle suit keeps those parts from being
        // exchanged.
        if (bWearingBattleSuit)
            return false;
        if (bSheathe)
        {
            // Putting a leg weapon away brings back the player's own lower garment and shoes.
            // Drawing it clears the garment and fits the weapon in the shoes' place.
            SpawnSkeletalAvatarPart(EquipIDs[SAT_LowerGarment], SAT_LowerGarment, false);
            SpawnSkeletalAvatarPart(EquipIDs[SAT_Shoes], SAT_Shoes, false);
        }
        else
        {
            Body->ClearAvatarMesh(SAT_LowerGarment);
            SpawnSkeletalAvatarPart(bSecond ? SecondWeaponID : WeaponID, SAT_Shoes, false);
        }
        return false;
    }
    // Slots 0 and 1 hold the right and left weapon of the main set, 2 and 3 those of the second.
    AActor* Right = WeaponActor[bSecond ? 2 : 0];
    AActor* Left = WeaponActor[bSecond ? 3 : 1];
    const INT Gender = GenderRow();
    if (Right && Kind != EWT_Orb)
    {
        const INT Row = ZkSheathe::RightRow(Kind, Data);
        PlaceOnBone(Body, Right, bSheathe ? SheatheBone(Kind, Data->SheatheHighR) : FName(TEXT("wr01")),
                    bSheathe ? ZkSheathe::Position(Gender, Row) : FVector(0, 0, 0),
                    bSheathe ? ZkSheathe::Rotation(Gender, Row) : FRotator(0, 0, 0));
    }
    else if (Right && bSheathe)
    {
        // A sheathed orb floats beside the body instead of hanging on a bone, with bFreeFloating
        // set to match; drawing it undoes both and attaches it to the right hand.
        FloatOrb(Right, Body, ScaleFactor);
        Right->LoopAnim(FName(TEXT("Move")));
        Right->bFreeFloating = 1;
    }
    else if (Right)
    {
        Right->RelativeLocation = FVector(0, 0, 0);
        Right->RelativeRotation = FRotator(0, 0, 0);
        Right->LoopAnim(FName(TEXT("Stand")));
        Right->bFreeFloating = 0;
        Body->AttachToBone(Right, FName(TEXT("wr01")));
    }
    if (Left && Kind != EWT_Orb)
    {
        const INT Row = ZkSheathe::LeftRow(Kind, Data);
        // A full turn is 65536 units, so these two kinds are held turned by half a circle and the
        // others by a quarter.
        const bool bBackwards = Kind == EWT_Es || Kind == EWT_Dagger;
        PlaceOnBone(Body, Left, bSheathe ? SheatheBone(Kind, Data->SheatheHighL) : FName(TEXT("wl01")),
                    bSheathe ? ZkSheathe::Position(Gender, Row) : FVector(0, 0, 0),
                    bSheathe ? ZkSheathe::Rotation(Gender, Row)
                             : FRotator(0, bBackwards ? -32768 : -16384, 0));
    }
    return true;
}

// Each call flips the state, so callers check bSheathed first if they want a particular one. The
// flag flips even without a weapon or body, and the result is then false.
bool FZkPlayer::SheatheNotify(bool bPlaySound)
{
    guard(FZkPlayer::SheatheNotify);
    bSheathed = bSheathed ? 0 : 1;
    if (!WeaponData || !GetBodyActor())
        return false;
    if (bPlaySound && ZkGame::Items())
        ZkGame::Items()->PlayItemSound(WeaponData->ItemID);
    if (!MoveSheathedWeapons(false))
        return false;
    // Reached when hand weapons were moved; a leg weapon has already returned false and does not
    // come this far.
    CheckChangeWeaponIdleAnim();
    return true;
    unguard;
}

// The same switch for the second set, except that the idle animation is not touched, as it follows
// the main weapon.
bool FZkPlayer::SecondSheatheNotify(bool bPlaySound)
{
    guard(FZkPlayer::SecondSheatheNotify);
    bSecondSheathed = bSecondSheathed ? 0 : 1;
    if (!SecondWeaponData || !GetBodyActor())
        return false;
    if (bPlaySound && ZkGame::Items())
        ZkGame::Items()->PlayItemSound(SecondWeaponData->ItemID);
    return MoveSheathedWeapons(true);
    unguard;
}

// Prepares the weapons for a martial art. One that needs no weapon has the main set put away; one
// that needs another kind than the main set also switches the second set over.
void FZkPlayer::CheckWeaponSheatheStatus(const WogonDataType* Skill)
{
    guard(FZkPlayer::CheckWeaponSheatheStatus);
    if (!Skill)
        return;
    if (Skill->bNeedsWeapon)
    {
        // With a sword in hand, class 3 asks for a blade: the second set is switched and the sword
        // sheathed. Class 1 matches the sword and changes nothing, nor does a class outside the
        // table.
        const EquipedWeaponType* Wanted = WeaponOfClass(Skill->WeaponClass);
        if (!Wanted || *Wanted == CurEWT)
            return;
        SecondSheatheNotify(false);
    }
    if (!bSheathed)
    {
        // Marks that this sheathing was forced by the martial art, the same mark PerformEmotion
        // leaves. A weapon already put away gets no mark.
        bSheathePending = 1;
        SheatheNotify(false);
    }
    unguard;
}
