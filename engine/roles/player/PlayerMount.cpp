// The player's part of riding: what it carries moves between the pawn and
// the rider mesh, and the mount's two forms.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "game/hooks/GameNativeClasses.h"
#include "roles/base/MountsItem.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/PlayerSheatheTables.h"

namespace
{
// Keeps a player's looks right when riding starts, ends or changes form. SetSubMount and
// SetSubDismount hand everything carried to AttachCarried, which hangs it on the rider mesh or
// back on the pawn. While riding, the pawn itself plays the mount's animations and the rider mesh
// sits on one of the pawn's bones. SetMountTransform therefore poses the pawn in the new form
// first, then has MeasureRiderHeight read the seat bone, and starts the change animation last.
USkeletalMeshInstance* SkeletalOf(AActor* Actor)
{
    return Actor ? Cast<USkeletalMeshInstance>(Actor->GetMeshInstance()) : nullptr;
}

void AttachEmitter(AEmitter* Emitter, AActor* Body, const TCHAR* Bone)
{
    if (Emitter)
        Emitter->SetEmitterSpAttachment(Body, FName(Bone));
}

void AttachActor(AActor* Actor, AActor* Body, FName Bone)
{
    if (Actor && Body)
        Body->AttachToBone(Actor, Bone);
}

} // namespace

// Falls back to the pawn while bMounting is set but no rider mesh exists, so the result is null
// only when the pawn is.
AActor* FZkPlayer::GetBodyActor() const
{
    return bMounting && RiderMesh ? static_cast<AActor*>(RiderMesh) : Pawn;
}

void FZkPlayer::PlayBodyPose(FName Sequence, FLOAT Tween)
{
    if (!Pawn)
        return;
    Pawn->PlayAnim(Sequence, 1.f, Tween, 0);
    if (AZkBasePawn* Own = Cast<AZkBasePawn>(Pawn))
        Own->StandAnim = Sequence;
}

// Being knocked down wins over both dazing states. DefendNames starts at the first armed type,
// hence CurEWT - 1; an unarmed or out-of-range type takes entry 3. False means that no such state
// holds, and the caller may then choose another pose.
bool FZkPlayer::PlayDownOrDefendPose()
{
    if (bKnockDown)
        PlayBodyPose(KnockDownNames[1]);
    else if (bDazing == 1)
        PlayBodyPose(DazeName);
    else if (bDazing == 2)
        PlayBodyPose(CurEWT > EWT_Unarmed && CurEWT < EWT_Count ? DefendNames[CurEWT - 1] : DefendNames[3]);
    else
        return false;
    return true;
}

// The orb hangs on no bone. Its place is a table offset for the gender, scaled and then turned
// into the body's own axes, so it keeps its side as the body rotates.
void FZkPlayer::FloatOrb(AActor* Orb, AActor* Body, FLOAT Scale)
{
    if (!Orb || !Body || !Pawn)
        return;
    if (UMeshInstance* Instance = Pawn->GetMeshInstance())
        Instance->UpdateAnimation(0.f);
    FRotator Turn = Body->Rotation;
    Turn.Yaw += 49512;
    Orb->SetRotation(Turn);
    const FVector Offset = ZkSheathe::Position(GenderRow(), ZkSheathe::ORB_ROW) * Scale;
    const FCoords Axes = GMath_RotationCoords(Body->Rotation);
    Orb->SetLocation(Body->Location + Axes.XAxis * Offset.X + Axes.YAxis * Offset.Y + Axes.ZAxis * Offset.Z);
    // An orb still held by a bone would go on following it, so it is released first. Its base is
    // the pawn even when the offset was taken from the rider mesh.
    Pawn->DetachFromBone(Orb);
    Orb->SetBase(Pawn);
}

void FZkPlayer::AttachCarried(AActor* Body)
{
    if (!Body || !Pawn)
        return;
    AttachActor(WeaponActor[0], Body, FName(TEXT("wr01")));
    AttachActor(WeaponActor[1], Body, FName(TEXT("wl01")));
    // Slots 2 and 3 belong to the second weapon. Apart from a floating orb they reuse the bone
    // recorded on the actor, so changing bodies keeps the place where the weapon hung.
    if (WeaponActor[2] && CurSecondEWT == EWT_Orb)
        FloatOrb(WeaponActor[2], Body, ScaleFactor);
    else if (WeaponActor[2])
        AttachActor(WeaponActor[2], Body, WeaponActor[2]->AttachmentBone);
    if (WeaponActor[3])
        AttachActor(WeaponActor[3], Body, WeaponActor[3]->AttachmentBone);
    // Slots run in pairs, main weapon then second: Set 1 with Hand 0 is emitter 2. Leg weapons are
    // handled here because their emitters hang on the body itself.
    for (INT Set = 0; Set < 2; Set++)
        if ((Set == 0 ? CurEWT : CurSecondEWT) == EWT_Leg)
            for (INT Hand = 0; Hand < 2; Hand++)
                if (AEmitter* Emitter = WeaponEnchantEmitter[Set * 2 + Hand])
                    Emitter->SetEmitterSpAttachment(Body, Emitter->AttachmentBone);
    AttachActor(BackArmor, Body, FName(TEXT("Bip01 Spine1")));
    AttachActor(Shield, Body, FName(TEXT("Bip01 L ForeArm")));
    AttachEmitter(EquipEmitter, Body, TEXT("Bip01"));
    if (SpItemActor && SpItemActor->bFreeFloating)
    {
        // The base is let go before the move and taken again at the new place. On the rider mesh
        // that place is the seat bone, read from the pawn's skeleton.
        SpItemActor->SetBase(nullptr);
        SpItemActor->SetLocation(Body == Pawn ? Pawn->Location
                                              : Pawn->GetBoneCoords(Body->AttachmentBone).Origin);
        SpItemActor->SetBase(Pawn);
    }
    else
        AttachEmitter(SpItemActor, Body, TEXT("Bip01 Spine1"));
    AttachEmitter(FightingPointEmitter, Body, TEXT("Bip01"));
    AttachEmitter(KungfuStatusEmitters[0], Body, TEXT("Bip01 L Hand"));
    AttachEmitter(KungfuStatusEmitters[1], Body, TEXT("Bip01 R Hand"));
    if (PKEmitter)
    {
        // Stays at the pawn's feet whichever body is passed: Location.Z 100 with CollisionHeight
        // 40 puts it at 60.
        PKEmitter->SetBase(nullptr);
        PKEmitter->SetLocation(Pawn->Location - FVector(0, 0, Pawn->CollisionHeight));
        PKEmitter->SetBase(Pawn);
    }
}

void FZkPlayer::SetSubMount()
{
    guard(FZkPlayer::SetSubMount);
    PlayDownOrDefendPose();
    PathMove.CheckChangeAnim(0);
    AttachCarried(RiderMesh);
    SetBoneScaleStatus(BoneScaleStatus);
    unguard;
}

void FZkPlayer::SetSubDismount()
{
    guard(FZkPlayer::SetSubDismount);
    if (!Pawn)
        return;
    // SetMountTransform can leave "run01" here, so the entry is emptied before CheckChangeAnim
    // runs for the pawn on foot.
    Pawn->ZkMovementAnims[0] = NAME_None;
    PathMove.CheckChangeAnim(0);
    AttachCarried(Pawn);
    SetBoneScaleStatus(BoneScaleStatus);
    bMountTransformed = 0;
    // The fighting stance is restored only when no down or dazed pose was played, as it would
    // replace that pose.
    if (!PlayDownOrDefendPose())
        PerformSetFightingStatus(bFighting != 0, 1);
    SetBlendParams(false, true);
    SetChannelBlendBone(13, FName(TEXT("Bip01 R Clavicle")));
    SetChannelBlendBone(14, FName(TEXT("Bip01 L Clavicle")));
    bSheatheWholeBody = 0;
    unguard;
}

// The camera takes the negated height: a pawn at Z 100 with its seat at 160 gives RiderHeight 60
// and a camera offset of -60.
void FZkPlayer::MeasureRiderHeight()
{
    if (!Pawn || !RiderMesh)
        return;
    const FLOAT SeatZ = Pawn->GetBoneCoords(RiderMesh->AttachmentBone).Origin.Z;
    Pawn->RiderHeight = SeatZ - Pawn->Location.Z;
    if (IsOwnPlayer())
        ZkMounts::SetCameraHeightOffset(Pawn->Location.Z - SeatZ);
}

void FZkPlayer::SetMountTransform(bool bTransformed, bool bAnimate)
{
    guard(FZkPlayer::SetMountTransform);
    if (!bMounting || !Pawn)
        return;
    // Set before the item lookup, so the form is recorded even when the mount has no item data and
    // the rest is skipped.
    bMountTransformed = bTransformed ? 1 : 0;
    PathMove.CheckChangeAnim(0);
    const _ZK_ItemDataType* Found = ZkMounts::FindItem(MountID);
    if (!Found)
        return;
    const ZkMounts::FMountItem Item{*Found};
    Pawn->bUprightOnSlope = 1;
    Pawn->bMountTilt = 0;
    // The two forms number their modes differently. Mode 2 of the plain form tilts and also clears
    // bUprightOnSlope, while for the transformed form that takes mode 3, and its mode 1 does not
    // tilt at all.
    const BYTE Mode = bTransformed ? Item.TransformedSlopeMode() : Item.SlopeMode();
    const bool bTilts = bTransformed ? Mode > 1 : Mode != 0;
    const bool bRolls = bTransformed ? Mode == 3 : Mode == 2;
    Pawn->bMountTilt = bTilts ? 1 : 0;
    if (bRolls)
        Pawn->bUprightOnSlope = 0;

    const FName Idle(bTransformed ? TEXT("idle02") : TEXT("idle01"));
    const FName Change(bTransformed ? TEXT("change") : TEXT("return"));
    if (!bTransformed)
    {
        for (FName& Anim : Pawn->ZkMovementAnims)
            Anim = FName(TEXT("run01"));
        Pawn->ZkAnimFlags &= ~DWORD(0x10);
    }
    PlayBodyPose(Idle);
    USkeletalMeshInstance* Instance = SkeletalOf(Pawn);
    // Channel 15 is forced to the first idle frame at full weight and updated with zero time, so
    // the seat bone is read in the new pose at once. Its weight then returns to 0.
    if (RiderMesh && Instance && Instance->ValidateAnimChannel(15))
    {
        // The seat's height in the new form's pose.
        Instance->SetBlendAlphaEx(15, 1.f);
        Instance->PlayAnim(15, Idle, 1.f, 0.f, 0);
        Instance->SetAnimFrame(15, 0.f);
        Instance->UpdateAnimation(0.f);
        MeasureRiderHeight();
        Instance->SetBlendAlphaEx(15, 0.f);
    }
    // Must follow the measuring, which uses the same channel and would overwrite the change
    // animation.
    if (bAnimate && Instance)
    {
        bMountTransforming = 1;
        Instance->PlayAnim(15, Change, 1.f, 0.f, 0);
        Instance->SetBlendAlphaEx(15, 1.f);
    }
    unguard;
}
