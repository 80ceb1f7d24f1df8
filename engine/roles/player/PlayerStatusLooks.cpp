// Statuses that change a player's looks: a weapon look with its damage
// class, the body forms that some statuses put on, the devil
// transformation, and the player's part of the spinning preview copy.
#include "roles/player/FZkPlayer.h"

#include <cstdlib>

#include "combat/StatusDataType.h"
#include "Emitter.h"
#include "game/manager/ZkGame.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "roles/ActorRemoval.h"
#include "roles/effects/HitSound.h"
#include "roles/pawns/ZkActors.h"
#include "roles/player/PlayerAvatarLoad.h"

namespace
{
// While this bit is set in DisplayFlags, the devil transformation leaves out its CheckEquipEmitter
// calls.
constexpr WORD DisplaySuppressesEmitters = 0x8;

// The shadow-suit form a status ID puts on, 0 for the other statuses.
BYTE BodyFormOfStatus(WORD StatusID)
{
    if (StatusID == 1439)
        return 8;
    // The two ranges map by subtraction: 1451 to 1454 give forms 2 to 5, and 1533 to 1544 give
    // forms 9 to 20.
    if (StatusID >= 1451 && StatusID <= 1454)
        return BYTE(StatusID - 1449);
    if (StatusID >= 1533 && StatusID <= 1544)
        return BYTE(StatusID - 1524);
    if (StatusID == 1661)
        return 21;
    if (StatusID == 1662)
        return 22;
    return 0;
}
} // namespace

// --- Status looks ---

bool FZkPlayer::AddStatus(WORD StatusID, FLOAT Time, DWORD Param1, DWORD Param2, DWORD Param3,
                          BYTE ServerIndex)
{
    guard(FZkPlayer::AddStatus);
    const bool bWasPresent =
        FZkBaseRole::AddStatus(true, StatusID, Time, Param1, Param2, Param3, ServerIndex);
    // The looks are shown whatever the base answered, so a status that was already present puts
    // its look on again.
    ShowStatusLooks(StatusID, true);
    return bWasPresent;
    unguard;
}

// The base drops the status first, then its looks are undone from the status's definition: the
// weapon is put on again without the override, and a body form is taken off. A status with neither
// changes nothing visible.
void FZkPlayer::RemoveStatus(WORD StatusID, BYTE ServerIndex)
{
    guard(FZkPlayer::RemoveStatus);
    FZkBaseRole::RemoveStatus(true, StatusID, ServerIndex);
    const StatusDataType* Data = GetStatusData(StatusID);
    if (Data && Data->WeaponLookItemID)
    {
        // Both overrides are cleared before the weapon is put on again; the other way round it
        // would be put on while the status's look was still set.
        WeaponEmitterKeepID = 0;
        StatusDamageClass = 0;
        PutOnEquipment(WeaponID, APT_Weapon, true);
    }
    if (BodyFormOfStatus(StatusID))
        TakeOffEquipment(APT_ShadowSuit);
    unguard;
}

void FZkPlayer::Clone(FZkStatusArray* Source)
{
    guard(FZkPlayer::Clone);
    // The base's copy must come first, because the loop reads this role's own list.
    FZkBaseRole::Clone(true, Source);
    for (INT i = 0; i < GetStatusCount(); i++)
        ShowStatusLooks(GetStatus(i).StatusID, false);
    unguard;
}

// Shared by AddStatus and Clone. When several statuses carry a weapon look, the last one shown
// sets the two override fields. bImmediate reaches the shadow suit alone; the weapon is put on
// with true in both cases.
void FZkPlayer::ShowStatusLooks(WORD StatusID, bool bImmediate)
{
    const StatusDataType* Data = GetStatusData(StatusID);
    if (Data && Data->WeaponLookItemID)
    {
        WeaponEmitterKeepID = Data->WeaponLookItemID;
        StatusDamageClass = Data->DamageClass;
        // The weapon is put on again so that it shows the status's look.
        if (WeaponID)
            PutOnEquipment(WeaponID, APT_Weapon, true);
    }
    if (const BYTE Form = BodyFormOfStatus(StatusID))
        PutOnEquipment(Form, APT_ShadowSuit, bImmediate);
}

// --- The devil transformation ---

void FZkPlayer::DevilTransform(BYTE Form, bool bAnimated)
{
    guard(FZkPlayer::DevilTransform);
    // There are three ways through: an animated change is queued, an unanimated one puts the suit
    // on at once, and form 0 ends the transformation, whatever bAnimated says.
    if (Form && bAnimated)
    {
        ZkFightQueueData* Entry = NewQueueEntry(FQ_DevilTransform);
        Entry->Value = Form;
        QueueEntry(Entry);
        return;
    }
    if (Form)
    {
        PutOnEquipment(Form, APT_BattleSuit, true);
        return;
    }
    // The suit is taken off if one is worn, but the ending effect is spawned either way.
    // BattleSuitKind is cleared before the equipment emitters are checked.
    if (BattleSuitKind)
        TakeOffEquipment(APT_BattleSuit);
    SpawnDevilEmitter(TEXT("L8402b"));
    BattleSuitKind = 0;
    if (!(DisplayFlags & DisplaySuppressesEmitters))
        CheckEquipEmitter();
    unguard;
}

// Returns null if the effect could not be made. Otherwise it is flagged as a player's emitter and
// hung on the root bone if there is a body. A ScaleFactor of 1.5 with a nonzero gender gives size
// 1.2. DevilTransform drops the result; the other two callers keep it in ActionEmitter, so that
// the next stage can destroy it.
AEmitter* FZkPlayer::SpawnDevilEmitter(const TCHAR* EffectName)
{
    AEmitter* Emitter = ZkSpawnEffect(EffectName, ScaleFactor * (Look.Gender ? 0.8f : 1.f));
    if (!Emitter)
        return nullptr;
    Emitter->ZkActorFlags |= AActor::ZKF_PlayerEmitter;
    if (AActor* Body = ZkBodyActor(*this))
        Body->AttachToBone(Emitter, FName(TEXT("Bip01")));
    return Emitter;
}

// Starts the transformation with one of two animations chosen at random and the first effect. The
// body itself changes later, in DevilTransformNotify.
void FZkPlayer::PerformDevilTransform(const ZkFightQueueData&)
{
    bPlayingAnim = 1;
    const FName Sequence = DevilTransformNames[std::rand() % 2];
    const bool bStarted = PlayBlendedAction(Sequence, 1.f, 0.1f, true);
    ZkDestroyActor(ActionEmitter);
    ActionEmitter = SpawnDevilEmitter(TEXT("L8400b"));
    // A drawn weapon is put away first, with the pending flag set before the notify runs.
    if (!bSheathed)
    {
        bSheathePending = 1;
        SheatheNotify(false);
    }
    // An animation that did not start will not report its end, so the end is reported here, after
    // the emitter and the weapon have been dealt with.
    if (!bStarted)
        AnimEndNotify(0);
}

// Swaps the body in the middle of the animation and carries the playing sequence over to the new
// one. The start effect in ActionEmitter then gives way to the second one.
void FZkPlayer::DevilTransformNotify(BYTE Form, USound* Sound, FLOAT Volume, INT Radius)
{
    guard(FZkPlayer::DevilTransformNotify);
    USkeletalMeshInstance* Instance = Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr;
    // Sequence and frame are read before the suit goes on, since the swap can replace the mesh
    // instance; for the same reason the instance is fetched again afterwards.
    const FName Sequence = Instance ? Instance->GetActiveAnimSequence(0) : NAME_None;
    const FLOAT Frame = Instance ? Instance->GetActiveAnimFrame(0) : 0.f;
    PerformPutOnEquipment(Form, APT_BattleSuit, false);
    // The animation goes on from the same frame on the new body.
    if (Pawn && Sequence != NAME_None && PlayBlendedAction(Sequence, 1.f, 0.f, true))
        if (USkeletalMeshInstance* NewInstance = Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()))
        {
            // Both channels get the same frame so that they stay in step: a change at 0.40 goes on
            // at 0.41.
            NewInstance->SetAnimFrame(0, Frame + 0.01f);
            NewInstance->SetAnimFrame(12, Frame + 0.01f);
        }
    ZkDestroyActor(ActionEmitter);
    ActionEmitter = SpawnDevilEmitter(TEXT("L8401b"));
    if (!(DisplayFlags & DisplaySuppressesEmitters))
        CheckEquipEmitter();
    ZkPlayHitSound(Pawn, Sound, Volume, Radius);
    if (IsOwnPlayer())
        ZkGame::Shake();
    unguard;
}

// --- The spinning preview ---

void FZkPlayer::SubCreateTargetSpinnyAvatar(AActor* Preview)
{
    guard(FZkPlayer::SubCreateTargetSpinnyAvatar);
    if (!Preview)
        return;
    Preview->LoopAnim(IdleNames[CurEWT], 1.f, 0.f, 0);
    // An empty preview gets its full set of zeroed slots here; without them the copy loop below
    // would have no slot to fill.
    if (!Preview->AvatarMeshes.Num())
        Preview->AvatarMeshes.AddZeroed(SAT_Count);
    // While the player is mounted, the pieces come from the rider's mesh instead of the pawn's.
    AActor* Source = bMounting ? static_cast<AActor*>(RiderMesh) : static_cast<AActor*>(Pawn);
    if (!Source)
        return;
    // The garment, glove and shoe slots 1 to 6 are not copied.
    for (INT i = 0; i < Source->AvatarMeshes.Num() && i < Preview->AvatarMeshes.Num(); i++)
    {
        if (i >= SAT_LowerGarment && i <= SAT_Slot6)
            continue;
        FAvatarMeshSlot& To = Preview->AvatarMeshes(i);
        To.Mesh = Source->AvatarMeshes(i).Mesh;
        To.Skins = Source->AvatarMeshes(i).Skins;
        To.StreamLOD = -1;
    }
    unguard;
}
