// Postures and small state changes of a player: seats and meditation,
// flying, emotions, the PK marker, the upper-body blend, the body's
// proportions and the fighting point.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "game/hooks/GameNativeClasses.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "roles/base/MountsItem.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/ZkActors.h"

namespace
{
// The three animations of a seat: sitting down, seated, standing up.
struct FSeatAnims
{
    FName Down, Seated, Up;
};

// Seats 257 to 259.
const TCHAR* const PlainSeats[3][3] = {
    {TEXT("a011"), TEXT("a029"), TEXT("a013")},
    {TEXT("a035"), TEXT("a039"), TEXT("a037")},
    {TEXT("a017"), TEXT("a041"), TEXT("a021")},
};

// False for a martial art's seat without its record. Meditation of a school
// outside 1 to 5 has no animations (none of the names).
bool SeatAnims(ZkSitType Type, BYTE School, FSeatAnims& Out)
{
    // Cleared first, so a path that returns true without filling it hands back empty names.
    Out = {};
    if (Type == ZST_Zazen)
    {
        // School 1 reads row 0 and school 5 row 4; the range test keeps other schools from
        // indexing outside the table.
        if (School >= 1 && School <= 5)
            Out = {FZkPlayer::ZazenNames[School - 1][0], FZkPlayer::ZazenNames[School - 1][1],
                   FZkPlayer::ZazenNames[School - 1][2]};
        return true;
    }
    if (Type >= ZST_Seat1 && Type <= ZST_Seat3)
    {
        // Seat 258 takes row 1: a035 to sit down, a039 while seated, a037 to stand up.
        const TCHAR* const* Names = PlainSeats[Type - ZST_Seat1];
        Out = {FName(Names[0]), FName(Names[1]), FName(Names[2])};
        return true;
    }
    FZkFightMgr* Fight = ZkGame::Fight();
    // Types between 0 and ZST_Zazen are themselves the IDs of martial art records.
    const WogonDataType* Art =
        Fight && Type > 0 && Type < ZST_Zazen ? Fight->GetWogonData(WORD(Type)) : nullptr;
    if (!Art)
        return false;
    // ActivationAnim holds a base name: a base "x" gives "xa" for sitting down and "xb" for being
    // seated. CastAnim is used unchanged for standing up.
    const FString Base = appBig5ToString(Art->ActivationAnim, sizeof(Art->ActivationAnim));
    Out = {FName(*(Base + TEXT("a"))), FName(*(Base + TEXT("b"))),
           FName(*appBig5ToString(Art->CastAnim, sizeof(Art->CastAnim)))};
    return true;
}

// Sitting down and standing up both ask here, so the eyes open again for exactly the seats that
// closed them.
bool ClosesEyes(ZkSitType Type)
{
    return Type == ZST_Zazen || Type == ZST_Seat3;
}

// Takes the pointer by reference and clears it, because the tests on SitEmitter and PKEmitter read
// a null pointer as leave to spawn a new emitter.
void KillEmitter(AEmitter*& Emitter)
{
    if (Emitter)
        Emitter->Kill();
    Emitter = nullptr;
}
} // namespace

// Women get the effect at 0.8 of the body's scale: a ScaleFactor of 1.5 gives 1.2. The result is
// null without an effect manager, so callers test it.
AEmitter* FZkPlayer::SpawnPlayerEmitter(const TCHAR* Effect)
{
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    return Effects ? Effects->SpawnEmitter(Effect, ScaleFactor * (IsFemale() ? 0.8f : 1.f)) : nullptr;
}

// Sits down or stands up. With bAnimate the call is a queued action and holds bPlayingAnim while
// its animation runs; without it a sitting body goes straight to the seated pose. Type must name
// the same seat when standing up, since it selects the animation, the emitter to end and whether
// the eyes open.
void FZkPlayer::PerformSetSitStatus(bool bSit, ZkSitType Type, bool bAnimate)
{
    guard(FZkPlayer::PerformSetSitStatus);
    if (bAnimate)
        bPlayingAnim = 1;
    FSeatAnims Anims;
    // A seat that does not start ends the queued action at once.
    if (!SeatAnims(Type, School, Anims) || !Pawn)
    {
        if (bAnimate)
            bPlayingAnim = 0;
        return;
    }
    AZkBasePawn* Own = Cast<AZkBasePawn>(Pawn);
    bool bStarted;
    if (bSit)
    {
        // The test on SitEmitter keeps a repeated call from stacking a second meditation effect on
        // the body.
        if (Type == ZST_Zazen && !SitEmitter)
            if ((SitEmitter = SpawnPlayerEmitter(TEXT("L7026b"))) != nullptr)
            {
                SitEmitter->ZkActorFlags |= AActor::ZKF_PlayerEmitter;
                SitEmitter->SetEmitterSpAttachment(Pawn, FName(TEXT("Bip01")));
            }
        // The animated form blends into Down over 0.1 seconds; the other shows Seated with no
        // blend at all.
        bStarted =
            bAnimate ? Pawn->PlayAnim(Anims.Down, 1.f, 0.1f, 0) : Pawn->PlayAnim(Anims.Seated, 1.f, 0.f, 0);
        // Seated becomes the stand animation, so the idle pose after sitting down is the seated
        // one. Meditation outside schools 1 to 5 has no such name, and StandAnim then keeps its
        // value.
        if (Own && Anims.Seated != NAME_None)
            Own->StandAnim = Anims.Seated;
        if (ClosesEyes(Type))
            SetEyeState(false);
        SetWeaponHidden(true);
        SitStatus = Type;
    }
    else
    {
        if (Type == ZST_Zazen)
            KillEmitter(SitEmitter);
        bStarted = Pawn->PlayAnim(Anims.Up, 1.f, 0.1f, 0);
        // Fighting takes precedence over the sheathed state. Out of a fight, row 0 is the idle
        // animation with the weapon put away, and the other rows go by weapon type.
        if (Own)
            Own->StandAnim = bFighting ? ConfrontNames[CurEWT] : bSheathed ? IdleNames[0] : IdleNames[CurEWT];
        if (ClosesEyes(Type))
            SetEyeState(true);
        SitStatus = ZST_Stand;
    }
    // The flag was raised before it was known whether an animation would start; left up, it would
    // wait for an end that never comes.
    if (bAnimate && !bStarted)
        bPlayingAnim = 0;
    unguard;
}

// Switches between flying and the ground pose, then adjusts what depends on it: camera, overhead
// height, movement animation and wings.
void FZkPlayer::SetFly(bool bFly)
{
    guard(FZkPlayer::SetFly);
    // A repeated request returns here, so it does not restart the pose or the wing animation.
    if ((bFlying != 0) == bFly)
        return;
    bFlying = bFly ? 1 : 0;
    if (bFly)
        PlayBodyPose(FName(TEXT("fly01")), 0.1f);
    else
        PerformSetFightingStatus(bFighting != 0, 1);
    // At a ScaleFactor of 1 the offset is -40 in flight and 0 on the ground; at 1.2 it is -48 and
    // about -3.5.
    if (IsOwnPlayer())
        ZkMounts::SetCameraHeightOffset(bFly ? ScaleFactor * -40.f
                                             : ScaleFactor * (ScaleFactor - 1.f) * -14.6f);
    UpdateOverheadHeight();
    PathMove.CheckChangeAnim(0);
    if (BackArmor && BackArmor->Mesh)
    {
        // Emitters on the back armor are four times as large in flight: a ScaleFactor of 1.2 gives
        // 2.4 against 0.6.
        for (AActor* Attached : BackArmor->Attached)
            if (AEmitter* Emitter = Cast<AEmitter>(Attached))
                Emitter->SetEmitterScale(bFly ? ScaleFactor * 2.f : ScaleFactor * 0.5f);
        // The wings loop an animation if the mesh is skeletal and has sequences; other back armor
        // keeps still.
        USkeletalMesh* Wings = Cast<USkeletalMesh>(BackArmor->Mesh);
        if (Wings && Wings->AnimSeqs.Num() > 0)
            BackArmor->LoopAnim(FName(bFly ? TEXT("fly") : TEXT("idle")), 1.f, 0.f, 0);
    }
    unguard;
}

void FZkPlayer::PerformEmotion(BYTE Kind)
{
    guard(FZkPlayer::PerformEmotion);
    // This also guards the indexes below: ShowNames and TauntNames have no row for unarmed, hence
    // CurEWT - 1, while LeisureNames keeps row 0 for a sheathed weapon.
    const bool bArmed = CurEWT > EWT_Unarmed && CurEWT < EWT_Count;
    FName Anim;
    if (Kind >= ZkEmotion::FirstOwn && Kind <= ZkEmotion::LastOwn)
        Anim = EmotionNames[Kind - ZkEmotion::FirstOwn];
    else if (Kind == ZkEmotion::Show)
        Anim = bArmed ? ShowNames[CurEWT - 1] : FName(TEXT("show_fist"));
    else if (Kind == ZkEmotion::Taunt)
        Anim = bArmed ? TauntNames[CurEWT - 1] : FName(TEXT("taunt_fist"));
    else if (Kind == ZkEmotion::PickUp)
        Anim = PickUpName;
    else if (Kind == ZkEmotion::Leisure)
        Anim = bSheathed ? LeisureNames[0] : LeisureNames[CurEWT];
    else
        return;
    // Set after the kind is recognised, so an unknown kind returns with the state untouched.
    bPlayingAnim = 1;
    PlayingEmotionKind = Kind;
    // The weapon is put away for the emotion and drawn again after it.
    if (Kind != ZkEmotion::Show && Kind != ZkEmotion::Taunt && Kind != ZkEmotion::Leisure && WeaponData &&
        !bSheathed)
    {
        // The pending mark goes up before SheatheNotify, which moves the weapon at once, without a
        // sheathe animation and, given false, without a sound.
        bSheathePending = 1;
        SheatheNotify(false);
    }
    // When nothing plays, the end is reported by hand; otherwise the emotion would stay open.
    if (!Pawn || !Pawn->PlayAnim(Anim, 1.f, 0.1f, 0))
        AnimEndNotify(0);
    unguard;
}

// Switching on twice keeps the first emitter, and switching off works without a Pawn.
void FZkPlayer::SetPKStatus(bool bOn)
{
    guard(FZkPlayer::SetPKStatus);
    if (!bOn)
    {
        KillEmitter(PKEmitter);
        return;
    }
    if (PKEmitter || !Pawn)
        return;
    PKEmitter = SpawnPlayerEmitter(TEXT("L7140z"));
    if (!PKEmitter)
        return;
    // The pawn's location is the middle of its collision cylinder, so subtracting CollisionHeight
    // puts the marker at the feet. It is placed before SetBase, so the pawn carries it from there.
    PKEmitter->SetLocation(Pawn->Location - FVector(0, 0, Pawn->CollisionHeight));
    PKEmitter->bFreeFloating = 1;
    PKEmitter->SetBase(Pawn);
    unguard;
}

// Chooses where channel 12 takes effect: from Bip01 Spine1 upwards, or on the whole body when no
// bone is named.
void FZkPlayer::SetBlendParams(bool bWholeBody, bool bForce)
{
    guard(FZkPlayer::SetBlendParams);
    if ((bWholeBodyBlend != 0) == bWholeBody && !bForce)
        return;
    // The flag is recorded even when there is no mesh instance, so applying the same value to a
    // later instance takes bForce.
    bWholeBodyBlend = bWholeBody ? 1 : 0;
    if (USkeletalMeshInstance* Instance =
            Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr)
        Instance->SetBlendParams(12, 0.f, 0.f, 0.f,
                                 bWholeBody ? FName(NAME_None) : FName(TEXT("Bip01 Spine1")), 0);
    unguard;
}

// Status 0 restores the normal proportions, 1 enlarges the head threefold, and 2 also enlarges
// hands and feet by 2.5. Higher values are stored but leave the bone scales as they are.
void FZkPlayer::SetBoneScaleStatus(BYTE Status)
{
    guard(FZkPlayer::SetBoneScaleStatus);
    BoneScaleStatus = Status;
    AActor* Body = GetBodyActor();
    if (USkeletalMeshInstance* Instance =
            Body ? Cast<USkeletalMeshInstance>(Body->GetMeshInstance()) : nullptr)
    {
        // Emptied before the new scales are set; going from 2 to 1 would otherwise keep the large
        // hands and feet.
        if (Status <= 2)
            Instance->BoneScales.Empty();
        if (Status == 1 || Status == 2)
            Instance->SetBoneScale(0, 3.f, FName(TEXT("Bip01 Head")));
        if (Status == 2)
        {
            const TCHAR* Limbs[] = {TEXT("Bip01 L Foot"), TEXT("Bip01 R Foot"), TEXT("Bip01 L Hand"),
                                    TEXT("Bip01 R Hand")};
            // The limbs take slots 1 to 4, because slot 0 belongs to the head.
            for (INT i = 0; i < 4; i++)
                Instance->SetBoneScale(i + 1, 2.5f, FName(Limbs[i]));
        }
    }
    // A mounted player's pivot is left alone, so the standing height does not overwrite the one
    // used on the mount.
    if (Pawn && !bMounting && !bCoMounting)
        Pawn->PrePivot.Z = GetStandPivotZ(ScaleFactor);
    UpdateOverheadHeight();
    unguard;
}

void FZkPlayer::SetFightingPoint(BYTE Point)
{
    guard(FZkPlayer::SetFightingPoint);
    if (Point == FightingPoint)
        return;
    FightingPoint = Point;
    // The old emitter goes whatever the new point is, so a point outside 1 to 9 simply clears the
    // display.
    FightingPointEmitter = ZkLiveActor(FightingPointEmitter);
    ZkDestroyActor(FightingPointEmitter);
    AActor* Body = GetBodyActor();
    if (Point < 1 || Point > 9 || !Body)
        return;
    // The effect name is computed: point 1 gives L7547b and point 9 gives L7555b.
    FightingPointEmitter = SpawnPlayerEmitter(*FString::Printf(TEXT("L%db"), Point + 7546));
    if (!FightingPointEmitter)
        return;
    FightingPointEmitter->ZkActorFlags |= AActor::ZKF_PlayerEmitter;
    FightingPointEmitter->SetEmitterSpAttachment(Body, FName(TEXT("Bip01")));
    unguard;
}
