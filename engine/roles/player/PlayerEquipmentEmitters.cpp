// The emitters a player's equipment shows: the aura of its equipment or
// battle suit, the weapons' glow, and the effects of special items.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"
#include "items/ItemDataType.h"
#include "roles/ActorRemoval.h"
#include "roles/FZkPhantomMgr.h"
#include "roles/player/PlayerAvatarLoad.h"
#include "roles/player/PlayerEquipmentTables.h"

namespace
{
enum : WORD
{
    ITEM_Lantern = 30812, // the one special item with an activation effect
};
enum : BYTE
{
    SPITEM_OnSpine = 1, // the record's attachment byte: on the spine
};
} // namespace

void FZkPlayer::ClearEquipEmitter()
{
    guard(FZkPlayer::ClearEquipEmitter);
    EquipEmitter = ZkLiveActor(EquipEmitter);
    ZkDestroyActor(EquipEmitter);
    unguard;
}

// Rebuilds the aura from the present suit and equipment values. The old emitter goes first, so
// repeated calls do not pile up auras, and a player without a body ends up with none.
void FZkPlayer::CheckEquipEmitter()
{
    guard(FZkPlayer::CheckEquipEmitter);
    ClearEquipEmitter();
    AActor* Body = ZkBodyActor(*this);
    if (!Body)
        return;
    const TCHAR* Aura =
        ZkEquipmentTables::EquipAuraName(BattleSuitKind, BattleAuraClass, EquipAuraClass, EquipAuraLevel);
    // An empty name means that nothing worn gives an aura.
    if (*Aura)
    {
        EquipEmitter = ZkSpawnEffect(Aura, Look.Gender ? ScaleFactor * 0.8f : ScaleFactor);
        if (EquipEmitter)
        {
            EquipEmitter->ZkActorFlags |= AActor::ZKF_PlayerEmitter;
            EquipEmitter->SetEmitterSpAttachment(Body, FName(TEXT("Bip01")));
            EquipEmitter->RelativeLocation.Z = 8.f;
        }
    }
    // Under a shadow suit or a robot the aura is still spawned, only hidden, so that
    // ZkHideEquipmentEmitters can show it again when that form comes off.
    if (EquipEmitter && (bWearingShadowSuit || RobotID))
        EquipEmitter->bHidden = 1;
    unguard;
}

// Changing or taking off the main weapon passes bForce, so the kept glow goes then too.
void FZkPlayer::ClearAllWeaponEmitter(bool bForce)
{
    guard(FZkPlayer::ClearAllWeaponEmitter);
    // A status that gives the weapon its look keeps the glow it brought.
    if (WeaponEmitterKeepID && !bForce)
        return;
    FZkBaseRole::ClearAllWeaponEmitter();
    unguard;
}

// The old effect is killed before the item is looked up, so an id without a record simply removes
// it.
void FZkPlayer::SetSpItemEmitter(WORD ItemID)
{
    guard(FZkPlayer::SetSpItemEmitter);
    if (AEmitter* Old = ZkLiveActor(SpItemActor))
        Old->Kill();
    SpItemActor = nullptr;
    AActor* Body = ZkBodyActor(*this);
    const _ZK_ItemDataType* Item = ZkItemRecord(ItemID);
    if (!Body || !Item)
        return;
    // For a special item this model field names an effect, not a mesh. It is read with the field's
    // fixed length as its bound.
    const std::string Effect = ZkAvatarNames::FieldText(Item->ModelMeshA, _ZK_ItemDataType::MODEL_LEN);
    const FString EffectName(appFromAnsi(Effect.c_str()).c_str());
    SpItemActor = ZkSpawnEffect(*EffectName, Look.Gender ? ScaleFactor * 0.8f : ScaleFactor);
    if (!SpItemActor)
        return;
    if (Item->EquipPos == SPITEM_OnSpine)
    {
        // A full turn is 65536 rotation units, so -16384 pitches the effect by minus 90 degrees.
        SpItemActor->RelativeRotation.Pitch = -16384;
        SpItemActor->SetEmitterSpAttachment(Body, FName(TEXT("Bip01 Spine1")));
        return;
    }
    // Any other attachment byte leaves the effect off the bones. It is moved to the body before it
    // is based on the pawn, because a based actor keeps the offset it has at that moment.
    SpItemActor->SetLocation(Body->Location);
    SpItemActor->bFreeFloating = 1;
    SpItemActor->SetBase(Pawn);
    unguard;
}

// Any item but the lantern is ignored. The phantom is added only when its manager exists; the
// effect does not depend on it.
void FZkPlayer::ActivateSpItem(WORD ItemID)
{
    guard(FZkPlayer::ActivateSpItem);
    if (ItemID != ITEM_Lantern || !Pawn)
        return;
    ZkAddPawnEffect(*this, TEXT("S007b"), false);
    if (ZkGame::Phantoms())
        ZkGame::Phantoms()->AddPhantom(Pawn, 2.f, static_cast<PhantomType>(0));
    unguard;
}
