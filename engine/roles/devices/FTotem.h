// A totem a player's martial art plants on the ground (a staff, a barrier
// stick, a bomb, a hollow): its pawn with body emitter and plate, its
// strikes and casts, its shaking when hit, the bomb's count-down and its
// fades. The server owns its life; the totem manager owns the object.
#pragma once

#include "Core.h"

#include "combat/FTargetIndicator.h"

#include "roles/DamageKinds.h"
#include "roles/base/FZkBaseRole.h"
#include "roles/pawns/AZkDevicePawn.h"

class AEmitter;
class FZkPlayer;
struct TotemRecord;
struct ZkInnerKungfuTargetData;

// What a totem's cast does to its targets: heals them, gives them an
// amount, puts its record's status on them, or hits them.
enum class ETotemCastKind : BYTE
{
    Heal = 0,
    Amount = 1,
    Status = 2,
    InnerHit = 3,
};

class ENGINE_API FTotem
{
public:
    // Fade kinds of SetFade, the roles' own (FADE_Out: the totem dies: death
    // effect, no plate, no traces).
    using enum _FadeType;

    // An empty totem (no record, no pawn), filled in by its maker.
    FTotem() = default;
    // Places the totem of that "Totem.dat" type at the grid point; bValid
    // tells whether it could be built.
    FTotem(DWORD InMasterID, WORD InTotemID, WORD Type, WORD GridX, WORD GridY, BYTE Floor);
    virtual ~FTotem();
    FTotem(const FTotem&) = delete;
    FTotem& operator=(const FTotem&) = delete;

    bool SpawnTotemMesh();
    void SpawnEmitter();
    void SetFade(INT Type, FLOAT Seconds);
    void Tick(FLOAT DeltaSeconds);
    void SetFadeStatus(BYTE bFade);
    void SetFadeAlphaValue(BYTE Alpha);
    void StartShake();
    void SetHidden(bool bHidden);
    // Shows the bomb's count 0 to 9; a higher count shows none.
    void BombCountDown(BYTE Count);
    // A strike of one target (an EZkTargetMode: player, NPC or pet).
    void AttackTarget(DWORD TargetID, BYTE TargetKind, DWORD Damage, BYTE HitKind);
    // A cast (CastKind an ETotemCastKind) on the listed NPCs, players and
    // pets (in that order); the list and its records are this call's to free.
    void CastMove(BYTE NpcCount, BYTE PlayerCount, BYTE PetCount, BYTE HitKind, WORD EffectSize,
                  TArray<ZkInnerKungfuTargetData*>* List, BYTE CastKind);
    // One hit or combat result on the totem, as a player's BeAttacked.
    void BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit, bool bByOwnPlayer,
                    BYTE HitKind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class,
                    DWORD HPAfter);
    // A hit-point update; older ones (by their stamp) are dropped.
    void SetCurHP(DWORD Damage, bool bSet, DWORD NewHP, DWORD Stamp);
    // Whether the master is the local player.
    bool IsOwnPlayers() const;

    BYTE bValid{};
    // The fade-out has ended: the manager deletes the totem at its next tick.
    BYTE bDelete{};
    // The master while that player is present.
    FZkPlayer* Master{};
    DWORD MasterID{};
    WORD TotemID{};
    BYTE bDying{};
    DWORD HPStamp{};
    INT CurHP{};
    INT MaxHP{};
    // What it aims at; those aiming at it are reset when it goes.
    FTargetIndicator Target;
    const TotemRecord* Record{};
    ATotem* Pawn{};
    AEmitter* BodyEmitter{};
    AEmitter* CountDownEmitter{};
    BYTE bFading{};
    DWORD FadeType{};
    FLOAT FadeTime{};
    FLOAT FadeElapsed{}; // 0: the fade has not begun
    BYTE ShakeState{};   // 0 still, 1 and 2 the two directions
    FLOAT ShakeTime{};
    // Marked by the automatic target selection.
    BYTE AutoSelected{};
};
