// The cast emitters of a martial art: one or two effects on the hands, the
// weapons, the calves, the body or the head, by the art's attach mode.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "Pawn.h"
#include "roles/player/PlayerAvatarLoad.h"

namespace
{
// Where an attach mode puts its emitters.
enum ECastHolder : BYTE
{
    HOLD_None,
    HOLD_Pawn,
    HOLD_RightWeapon,
    HOLD_LeftWeapon,
};

// What a mode does besides attaching: mark the emitters, turn them, hide
// the leg weapon's enchant emitters.
enum ECastExtra : BYTE
{
    EXTRA_HandFlag = 0x1,
    EXTRA_BodyFlag = 0x2,
    EXTRA_Turned = 0x4,
    EXTRA_HideLegEmitters = 0x8,
};

struct FCastAttach
{
    ECastHolder First;
    const TCHAR* FirstBone;
    ECastHolder Second;
    const TCHAR* SecondBone;
    BYTE Extra;
};

// Modes 1 to 11.
const FCastAttach CastAttachModes[] = {
    {HOLD_Pawn, TEXT("wr01"), HOLD_None, nullptr, EXTRA_HandFlag},
    {HOLD_Pawn, TEXT("wl01"), HOLD_None, nullptr, EXTRA_HandFlag},
    {HOLD_Pawn, TEXT("wr01"), HOLD_Pawn, TEXT("wl01"), EXTRA_HandFlag},
    {HOLD_RightWeapon, TEXT("b.Weapon02"), HOLD_None, nullptr, EXTRA_HideLegEmitters},
    {HOLD_LeftWeapon, TEXT("b.Weapon02"), HOLD_None, nullptr, EXTRA_HideLegEmitters},
    {HOLD_RightWeapon, TEXT("b.Weapon02"), HOLD_LeftWeapon, TEXT("b.Weapon02"), EXTRA_HideLegEmitters},
    {HOLD_Pawn, TEXT("Bip01RCalf"), HOLD_None, nullptr, EXTRA_Turned | EXTRA_HideLegEmitters},
    {HOLD_Pawn, TEXT("Bip01LCalf"), HOLD_None, nullptr, EXTRA_Turned | EXTRA_HideLegEmitters},
    {HOLD_Pawn, TEXT("Bip01RCalf"), HOLD_Pawn, TEXT("Bip01LCalf"), EXTRA_Turned | EXTRA_HideLegEmitters},
    {HOLD_Pawn, TEXT("Bip01"), HOLD_None, nullptr, EXTRA_BodyFlag},
    {HOLD_Pawn, TEXT("Bip01Head"), HOLD_None, nullptr, EXTRA_BodyFlag},
};
constexpr INT CastAttachModeCount = INT(sizeof(CastAttachModes) / sizeof(CastAttachModes[0]));

// The actor flag of the emitters on the hands.
constexpr DWORD ZKF_HandCastEmitter = 0x04;
constexpr INT TurnedYaw = -16384;
} // namespace

void FZkPlayer::SpawnCastEmitter(WORD EffectNumber, BYTE AttachMode)
{
    guard(FZkPlayer::SpawnCastEmitter);
    if (AttachMode < 1 || AttachMode > CastAttachModeCount)
        return;
    const FCastAttach& Mode = CastAttachModes[AttachMode - 1];
    // The weapon that holds the effects: the main one while the second is
    // sheathed, else the second.
    const INT Weapon = bSecondSheathed ? 0 : 2;
    auto Holder = [&](ECastHolder Kind) -> AActor*
    {
        switch (Kind)
        {
        case HOLD_Pawn:
            return Pawn;
        case HOLD_RightWeapon:
            return WeaponActor[Weapon];
        case HOLD_LeftWeapon:
            return WeaponActor[Weapon + 1];
        default:
            return nullptr;
        }
    };
    const FString EffectName = FString::Printf(TEXT("L%03db"), EffectNumber);
    auto Spawn = [&](ECastHolder Kind, const TCHAR* Bone) -> AEmitter*
    {
        AActor* On = Holder(Kind);
        if (!On)
            return nullptr;
        AEmitter* Emitter = ZkSpawnEffect(*EffectName, EffectScale());
        if (!Emitter)
            return nullptr;
        for (UParticleEmitter* Particles : Emitter->Emitters)
            if (Particles)
                Particles->EmitterFlags |= UParticleEmitter::EF_KeepEmitting;
        Emitter->SetEmitterSpAttachment(On, FName(Bone));
        if (Mode.Extra & EXTRA_HandFlag)
            Emitter->ZkActorFlags |= ZKF_HandCastEmitter;
        if (Mode.Extra & EXTRA_BodyFlag)
            Emitter->ZkActorFlags |= AActor::ZKF_PlayerEmitter;
        if (Mode.Extra & EXTRA_Turned)
            Emitter->Rotation.Yaw = TurnedYaw;
        return Emitter;
    };
    CastEmitters[1] = Spawn(Mode.First, Mode.FirstBone);
    if (Mode.Second != HOLD_None)
        CastEmitters[2] = Spawn(Mode.Second, Mode.SecondBone);
    // On a held orb the effect takes the orb's size: half the length
    // between its two bones.
    AActor* First = WeaponActor[Weapon];
    const bool bOrbHeld =
        (CurEWT == EWT_Orb && bSecondSheathed) || (CurSecondEWT == EWT_Orb && First && First->Mesh);
    if (CastEmitters[1] && bOrbHeld && First)
    {
        const FVector A = First->GetBoneCoords(FName(TEXT("b.Weapon02"))).Origin;
        const FVector B = First->GetBoneCoords(FName(TEXT("b.Weapon03"))).Origin;
        CastEmitters[1]->ZkEffectSize = (A - B).Size() * 0.5f;
    }
    if (Mode.Extra & EXTRA_HideLegEmitters)
        for (INT Hand = 0; Hand < 2; Hand++)
            if (AEmitter* Enchant = WeaponEnchantEmitter[Weapon + Hand])
                Enchant->bHidden = 1;
    unguard;
}
