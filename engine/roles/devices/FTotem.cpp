// A totem's body: its pawn at the grid point with the mesh of its kind, the
// name of the martial art that planted it, its body emitter, the bomb's
// count-down, the shake and the fades.
#include "roles/devices/FTotem.h"

#include "Emitter.h"
#include "Material.h"
#include "Mesh.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/CombatTables.h"
#include "combat/FZkFightMgr.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "roles/RoleWorld.h"
#include "roles/FadeSteps.h"
#include "roles/effects/HitKindRules.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/pawns/AZkDevicePawn.h"
#include "roles/player/FZkPlayer.h"

#include <cstring>

namespace
{
// Builds a totem in its constructor, changes how it looks while it stands, and takes its actors
// down in the destructor. Construction goes from record to pawn to mesh, and a failure in any of
// these leaves bValid at 0. SetFade and StartShake set the state that Tick then plays out on the
// pawn's alpha and PrePivot. A fade-out ends with Tick setting bDelete; the object itself stays
// until its owner deletes it.
const FName BodyBone(TEXT("point01"));
const FLOAT ShakeSeconds = 0.2f;
// Units of offset per second of shake time left, so the jitter stays below 15 * 0.2 = 3 units.
const FLOAT ShakeAmplitude = 15.f;

using ZkGame::Effects;

using ZkGame::Fight;

// The mesh of a totem kind as "Package.Name"; empty above kind 24.
FString MeshPathOf(BYTE Kind)
{
    if (Kind <= 5)
        return FString::Printf(TEXT("totem_k.to00%d_k"), Kind);
    if (Kind <= 7)
        return TEXT("Bomb_k.bo001_k");
    // The number in the name restarts with each family: kind 8 gives "hw001" and kind 10 "hw003",
    // while kind 11 gives "st001" and kind 24 "st014".
    if (Kind <= 10)
        return FString::Printf(TEXT("hollow_k.hw00%d_k"), Kind - 7);
    if (Kind <= 24)
        return FString::Printf(TEXT("stick_k.st%03d_k"), Kind - 10);
    return FString();
}

// Keeps every particle emitter spawning until the emitter is taken away.
void KeepEmitting(AEmitter* Emitter)
{
    if (!Emitter)
        return;
    for (UParticleEmitter* Particles : Emitter->Emitters)
        if (Particles)
            Particles->EmitterFlags |= UParticleEmitter::EF_KeepEmitting;
}

// The effect on the pawn's bone "point01"; without it the 'z' form at the
// pawn's feet, turned as the pawn.
AEmitter* SpawnOnBody(APawn& Pawn, INT EffectNumber)
{
    CI_ZkEffectMgr* Mgr = Effects();
    if (!Mgr)
        return nullptr;
    if (AEmitter* Emitter = Mgr->SpawnEmitter(*ZkHitKinds::EffectName(EffectNumber, 'b'), 1.f))
    {
        Emitter->SetEmitterSpAttachment(&Pawn, BodyBone);
        return Emitter;
    }
    AEmitter* Emitter = Mgr->SpawnEmitter(*ZkHitKinds::EffectName(EffectNumber, 'z'), 1.f);
    if (Emitter)
    {
        // Location is the middle of the collision cylinder, so the feet lie CollisionHeight below
        // it.
        Emitter->SetLocation(Pawn.Location - FVector(0, 0, Pawn.CollisionHeight));
        Emitter->SetRotation(Pawn.Rotation);
    }
    return Emitter;
}

void KillEmitter(AEmitter*& Emitter)
{
    if (Emitter)
        Emitter->Kill();
    Emitter = nullptr;
}
} // namespace

// An early return leaves bValid at 0, possibly with a pawn already spawned. The destructor still
// runs for such an object, so deleting it cleans that pawn up.
FTotem::FTotem(DWORD InMasterID, WORD InTotemID, WORD Type, WORD GridX, WORD GridY, BYTE Floor)
    : MasterID(InMasterID), TotemID(InTotemID)
{
    guard(FTotem::FTotem);
    FZkFightMgr* FightMgr = Fight();
    Record = FightMgr && FightMgr->m_TotemTable ? FightMgr->m_TotemTable->GetRecordByID(Type) : nullptr;
    ULevel* Level = ZkRoles::Level();
    if (!Record || !Level)
        return;
    FVector At = ZkRoles::WorldPos(GridX, GridY, nullptr, Floor);
    At.Z -= 50.f;
    Pawn =
        Cast<ATotem>(Level->SpawnActor(ATotem::StaticClass(), NAME_None, At, FRotator(0, 0, 0), nullptr, 1));
    if (!Pawn || !SpawnTotemMesh())
        return;
    // The art's name is Big5, the ANSI code page of the game's system.
    const WogonDataType* Art = FightMgr->GetWogonData(Record->Value12);
    // FightMgr cannot be null here, since a null one leaves Record null and returns above. The
    // length is capped at NAME_LEN because a name that fills its field has no terminator.
    Pawn->ShowName =
        Art ? appBig5ToString(Art->Name, INT(strnlen(Art->Name, WogonDataType::NAME_LEN))) : FString();
    Pawn->OwnerRole = this;
    Pawn->setPhysics(PHYS_None, nullptr, FVector(0, 0, 1));
    // Comes after the mesh, whose bone the emitter attaches to, and before SetHidden below, which
    // must find the emitter to hide it too.
    SpawnEmitter();
    bValid = 1;
    FZkRoleMgr* Roles = ZkGame::Roles();
    // Null when the player is not known at this moment; the master is then bound later by
    // MasterID.
    Master = Roles ? Roles->GetPlayerbyID(MasterID) : nullptr;
    if (Master && Master->Pawn && Master->Pawn->bHidden)
        SetHidden(true);
    unguard;
}

FTotem::~FTotem()
{
    guard(FTotem::~FTotem);
    // Each actor pointer goes through ZkLiveActor before it is used, and the pawn is touched only
    // if that returns one.
    BodyEmitter = ZkLiveActor(BodyEmitter);
    CountDownEmitter = ZkLiveActor(CountDownEmitter);
    ZkDestroyActor(BodyEmitter);
    ZkDestroyActor(CountDownEmitter);
    Pawn = ZkLiveActor(Pawn);
    if (Pawn)
    {
        // The pawn must not keep pointing at a totem that is being deleted, so the link is cut
        // before the pawn is destroyed.
        Pawn->OwnerRole = nullptr;
        if (ZkGame::Root())
            ZkGame::PurgeSelectActor(Pawn);
        ZkDestroyActor(Pawn);
    }
    unguard;
}

// Needs Record and Pawn set. Fails for a look above 24, whose path is empty, and for a mesh that
// does not load.
bool FTotem::SpawnTotemMesh()
{
    guard(FTotem::SpawnTotemMesh);
    const FString Path = MeshPathOf(Record->Look);
    USkeletalMesh* Mesh = Path.Len()
                              ? Cast<USkeletalMesh>(StaticLoadObject(USkeletalMesh::StaticClass(), nullptr,
                                                                     *Path, nullptr, LOAD_NoWarn))
                              : nullptr;
    if (!Mesh)
        return false;
    Pawn->SetMesh(Mesh);
    // Look 7 shares its mesh with look 6 and differs by this skin. If the skin does not load, the
    // totem still counts as built.
    if (Record->Look == 7)
        if (UMaterial* Skin = Cast<UMaterial>(StaticLoadObject(
                UMaterial::StaticClass(), nullptr, TEXT("Bomb_t.bo001_2a"), nullptr, LOAD_NoWarn)))
            Pawn->Skins.AddItem(Skin);
    Pawn->LoopAnim(FName(TEXT("idle01")), 1.f, 0.f, 0);
    Pawn->CallEvent(FName(TEXT("RePlayerShadow")));
    return true;
    unguard;
}

void FTotem::SpawnEmitter()
{
    guard(FTotem::SpawnEmitter);
    if (!Pawn || !Record->Emitters[0])
        return;
    BodyEmitter = SpawnOnBody(*Pawn, Record->Emitters[0]);
    KeepEmitting(BodyEmitter);
    unguard;
}

void FTotem::SetHidden(bool bHidden)
{
    guard(FTotem::SetHidden);
    if (Pawn)
        Pawn->bHidden = bHidden;
    if (BodyEmitter)
        BodyEmitter->bHidden = bHidden;
    unguard;
}

void FTotem::BombCountDown(BYTE Count)
{
    guard(FTotem::BombCountDown);
    // The previous digit goes first, so a count above 9 ends up removing the display.
    ZkDestroyActor(CountDownEmitter);
    CI_ZkEffectMgr* Mgr = Effects();
    if (Count > 9 || !Pawn || !Mgr)
        return;
    CountDownEmitter = Mgr->SpawnEmitter(*FString::Printf(TEXT("L740%db"), Count), 1.f);
    if (CountDownEmitter)
        CountDownEmitter->SetLocation(Pawn->Location);
    unguard;
}

void FTotem::SetFade(INT Type, FLOAT Seconds)
{
    guard(FTotem::SetFade);
    if (Type == FADE_Out)
    {
        // This death effect is not kept in BodyEmitter, so the kills below leave it alone.
        if (Pawn && Record && Record->FurtherEmitter)
            SpawnOnBody(*Pawn, Record->FurtherEmitter);
        KillEmitter(BodyEmitter);
        KillEmitter(CountDownEmitter);
        if (ZkGame::Root() && Pawn)
        {
            // The click mark and the spell mark let go of the pawn now, at the start of the fade,
            // not when it is destroyed.
            if (ZkGame::LClickActor() == Pawn)
                ZkGame::UpdateLClickMark(nullptr, 0);
            if (AZKDynamicProjector* Mark = ZkGame::SpellMark(); Mark && Mark->AttachActor == Pawn)
                Mark->eventUpdateAttachActor(nullptr);
        }
        bDying = 1;
    }
    FadeType = DWORD(Type);
    FadeTime = Seconds;
    FadeElapsed = 0.f;
    // Applies the first alpha at once instead of at the next frame. FadeElapsed stays 0 after this
    // call, so the next Tick runs the start branch again, which only repeats its settings.
    Tick(0.f);
    unguard;
}

void FTotem::SetFadeStatus(BYTE bFade)
{
    bFading = bFade ? 1 : 0;
    if (Pawn)
        ZkSetPawnAlphaDrawing(*Pawn, bFade);
}

void FTotem::SetFadeAlphaValue(BYTE Alpha)
{
    if (Pawn)
        ZkSetPawnAlpha(*Pawn, Alpha);
}

void FTotem::StartShake()
{
    // A hit during a shake starts it over at full length.
    ShakeState = 1;
    ShakeTime = ShakeSeconds;
}

void FTotem::Tick(FLOAT DeltaSeconds)
{
    guard(FTotem::Tick);
    if (!Pawn)
        return;
    Pawn->ZkTouchTime += DeltaSeconds;
    // A diagonal jitter whose amplitude falls to nothing with the time left.
    if (ShakeState)
    {
        ShakeTime -= DeltaSeconds;
        if (ShakeTime <= 0.f)
        {
            ShakeState = 0;
            Pawn->PrePivot.X = Pawn->PrePivot.Y = 0.f;
        }
        else
        {
            // The state flips each tick, so the offset changes sides. With ticks of 0.05 s the
            // first leaves 0.15 s and moves the pawn by (2.25, -2.25); the second leaves 0.1 s and
            // moves it by (-1.5, 1.5).
            const FLOAT Side = ShakeState == 1 ? 1.f : -1.f;
            Pawn->PrePivot.X = Side * ShakeAmplitude * ShakeTime;
            Pawn->PrePivot.Y = -Side * ShakeAmplitude * ShakeTime;
            ShakeState = ShakeState == 1 ? 2 : 1;
        }
    }
    // A fade stands still while the pawn is hidden: a totem placed hidden begins its fade-in once
    // it is shown.
    if (Pawn->bHidden || (FadeType != FADE_In && FadeType != FADE_Out))
        return;
    if (FadeElapsed == 0.f)
    {
        FadeElapsed = DeltaSeconds;
        SetFadeStatus(1);
        if (FadeType == FADE_Out)
            ZkDestroyShadows(*Pawn);
    }
    else
        FadeElapsed += DeltaSeconds;
    // The device's fade, whose fade-out ends in the manager's deletion.
    INT Alpha = ZkFadeAlpha(FadeType == FADE_In, FadeElapsed, FadeTime);
    if (FadeType == FADE_In)
    {
        // The alpha must be brought back into 0 to 255 before the cast to BYTE below, where 260
        // would wrap to 4 and -5 to 251.
        if (Alpha > 255)
        {
            SetFadeStatus(0);
            FadeElapsed = 0.f;
            FadeType = FADE_None;
            Alpha = 255;
        }
    }
    else if (Alpha < 0)
    {
        // FadeType stays FADE_Out, so the totem remains at alpha 0 until it is deleted.
        bDelete = 1;
        Alpha = 0;
    }
    SetFadeAlphaValue(BYTE(Alpha));
    unguard;
}

bool FTotem::IsOwnPlayers() const
{
    // Compares IDs and not the Master pointer, so it also holds while no master is bound.
    const FZkPlayer* Own = ZkGame::MyPlayer();
    return Own && Own->RoleID == MasterID;
}
