// One pet in the world, or an NPC that follows a player for a while: its
// statuses (the container it derives), its pawn, path follower, target,
// fight queue, body and colour effects, fade, size and speech.
#pragma once

#include "Core.h"

#include "combat/FTargetIndicator.h"

#include "roles/DamageKinds.h"
#include "roles/base/FZkBaseRole.h"
#include "roles/pawns/AZkPetPawn.h"
#include "roles/player/FightQueueData.h"
#include "roles/status/FZkStatusArray.h"
#include "world/FZkPathMove.h"

class AActor;
class AEmitter;
class AZkAvatarMesh;
class FZkPlayer;
class RibbonHandle;
class USound;
struct VORN_Pet_Look_Table;
struct _ZK_ItemDataType;

class ENGINE_API FTzPet : public FZkStatusArray
{
public:
    // A pet the server reports: its master's role ID, its Pets_Val.dat key
    // (the default name), its pet item (the look), its name, power and
    // enchant level, and its map cell and floor (0 = terrain).
    FTzPet(DWORD MasterID, WORD ValKey, WORD PetItemID, char* Name, WORD Power, BYTE EnchantLevel, WORD X,
           WORD Y, BYTE Floor);
    // A follow NPC of that player, from a row of the NPC client table.
    FTzPet(FZkPlayer* InMaster, WORD NpcRow);
    // A pet with nothing built yet: what both constructors start from
    // (fixtures build on it).
    FTzPet() = default;
    ~FTzPet();
    FTzPet(const FTzPet&) = delete;
    FTzPet& operator=(const FTzPet&) = delete;

    void Tick(FLOAT DeltaTime);

    // Looks.
    void SetHidden(UBOOL bHidden);
    void SetFadeStatus(UBOOL bFade);
    void SetFadeAlphaValue(BYTE Alpha);
    void SetTexColorMod(BYTE R, BYTE G, BYTE B);
    void SetFade(_FadeType Type, FLOAT Duration);
    void SetScaleFactor(FLOAT Scale, UBOOL bAlsoDesired);
    void SetPower(WORD Power);
    void SetSlowMotion(FLOAT Seconds);
    void SetAccelAnim();

    AZkPetPawn* GetPawn() const { return Pawn; }
    const VORN_Pet_Look_Table* GetPetData() const { return PetData; }
    FLOAT GetScaleFactor() const { return ScaleFactor; }
    void SetDesiredScaleFactor(FLOAT Scale) { DesiredScaleFactor = Scale; }
    bool IsDead() const { return bDead != 0; }
    bool IsFighting() const { return bFighting != 0; }
    bool IsActivatingInnerKungfu() const { return bActivatingInnerKungfu != 0; }
    bool IsPlayingAttackAnim() const { return bPlayingAttackAnim != 0; }
    bool IsFading() const { return bFading != 0; }
    bool IsTexColorMod() const { return bTexColorMod != 0; }
    bool GetStealthStatus() const { return bStealth != 0; }
    void SetStealthStatus(UBOOL bOn) { bStealth = bOn ? 1 : 0; }
    bool IsDazing() const { return bDazing != 0; }
    bool IsKnockDown() const { return bKnockDown != 0; }
    bool IsCharging() const { return ChargeCount != 0; }
    bool InSpeechShowTime() const { return SpeechElapsed <= SpeechShowTime; }
    void SetShake()
    {
        ShakeState = 1;
        ShakeTime = 0.2f;
    }
    void FaceLoc(FVector Loc);

    // Movement.
    UBOOL PetSetMove(WORD Speed, FVector Dest);
    UBOOL DetermineFollowDest(FLOAT MaxDist, FVector& Dest);
    void Flee();

    // Speech.
    void SetSpeechString(const TCHAR* Text, FLOAT ShowTime);
    void UpdateSpeech(FLOAT DeltaTime);

    // --- Fight (PetFight) ---
    // What the combat relays queue (each entry is played in turn).
    void SetFightingStatus(UBOOL bFight);
    void AttackTarget(DWORD TargetID, BYTE TargetType, DWORD Damage, BYTE HitKind, WORD Duration,
                      DWORD TargetHP);
    void AttackMissTarget(DWORD TargetID, BYTE TargetType, WORD Duration);
    void CastAtkSkill(DWORD NpcID, BYTE Unused, WORD Skill, DWORD Damage, WORD Duration, DWORD TargetHP);
    void SetDeath();
    void ActInnerKungfu(DWORD TargetID, WORD Skill, ZkFightQueueType Kind);
    // The entry takes ownership of Targets.
    void CastInnerKungfu(WORD Skill, BYTE TargetType, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount,
                         BYTE TotemCount, BYTE HitKind, WORD Size, TArray<ZkInnerKungfuTargetData*>* Targets,
                         ZkFightQueueType Kind, DWORD TargetHP, DWORD Extra);
    void LaunchFlyingInnerKungfu(WORD Skill, BYTE TargetType, DWORD Target, WORD FlightTime);
    void CancelActInnerKungfu();
    // The animation system's notifies.
    void AnimEndNotify(INT Channel);
    void HitEffectSoundNotify(INT HitCount, UBOOL bUnused, UBOOL bLastHit, USound* HitSound,
                              USound* CriticalSound, FLOAT Unused2, INT Unused3);
    // A blow or another combat result on the pet.
    void BeAttacked(ZkDamageQueueType Kind, DWORD Value, DWORD Time, UBOOL bHasHP, UBOOL bFromMe,
                    BYTE HitKind, INT EffectNumber, FRotator Dir, ZkDamageClass DamageClass, DWORD HP);

protected:
    void PerformSetFightingStatus(UBOOL bFight, BYTE Speed);
    void PerformAttackAction(FVector TargetLocation, INT Duration);
    void PerformCastAtkSkill(WORD Skill, FVector TargetLocation, INT Duration);
    void PerformActInnerKungfu(WORD Skill);
    void PerformCastInnerKungfu(WORD Skill);
    void PerformCancelActInnerKungfu();
    void CheckFightQueue();
    // The queue's own steps: a new entry, its play by kind (true: it stays
    // at the head), the broken-off charge, the death, the head's removal.
    void QueueEntry(ZkFightQueueData* Entry);
    bool PlayQueueHead(ZkFightQueueData& Head);
    void BreakOffCharge();
    void PerformDeath();
    void RemoveHead(ZkFightQueueData* Entry);
    bool PlayOnBothChannels(FName Sequence, FLOAT Rate, FLOAT Tween);
    // What the shared stances (roles/base/QueueStances.h) ask of the pet.
    friend struct FZkQueueStances;
    FName QueueDazeSequence(BYTE Kind) const;
    void SetQueueStand(FName Sequence);
    bool PlayQueueAction(FName Sequence) { return PlayOnBothChannels(Sequence, 1.f, 0.1f); }
    void HoldQueueHead() { bActionPlaying = 1; }
    // An attack animation fitted into what is left of Duration (bPlain: the
    // plain attack, whose critical kind 3 doubles the damage).
    void PlayAttackAnim(FName Sequence, INT Duration, bool bPlain);
    void EnterStance();
    bool IsOwnPet() const;
    // The blow of the head: an area release and a projectile.
    void ApplyAreaBlow(ZkFightQueueData& Head, INT HitCount, UBOOL bLastHit, ZkDamageClass Class);
    void ApplyFlightBlow(ZkFightQueueData& Head);
    // What BeAttacked shows.
    void PlayHitReaction();
    void ShowImpact(ZkDamageQueueType Kind, INT EffectNumber, FRotator Dir, ZkDamageClass DamageClass);
    void ShowHitNumbers(ZkDamageQueueType Kind, DWORD Value, BYTE HitKind, UBOOL bHasHP);

public:
    // --- end Fight ---

    // --- Statuses (PetFight) ---
    // Answers what the container answers (true: the status was there).
    UBOOL AddStatus(WORD ID, FLOAT Time, DWORD P1, DWORD P2, DWORD P3, BYTE Slot);
    void RemoveStatus(WORD ID, BYTE Slot);
    void Clone(FZkStatusArray* Source);
    void ClearStatus();
    void StatusEffect(WORD StatusID, BYTE Type, WORD Value, DWORD HP);
    void StatusDazingAnim(BYTE Value);
    void StatusKnockDown(UBOOL bDown, UBOOL bFall);
    void AddBodyEffect(UBOOL bReplace, FName Effect, _BodyEffectType Type, FLOAT Period);
    void RemoveBodyEffect(FName Effect);
    void ClearBodyEffect();
    void AddColorEffect(UBOOL bReplace, WORD StatusID, BYTE Color);
    void RemoveColorEffect(WORD StatusID);
    void CheckEnchantEmitter(BYTE Level);
    void SetPetWeapon(WORD ItemID);
    void CreatePetTargetSpinnyAvatar(AActor* Avatar);
    // The timed body effects and the colour pulses, once a frame (Tick).
    void TickBodyEffects(FLOAT DeltaTime);
    void TickColorEffects(FLOAT DeltaTime);

private:
    // The visuals of one status: on its first add (bCloned: copied from a
    // list) and on its last removal.
    void ShowStatus(WORD StatusID, bool bCloned);
    void HideStatus(WORD StatusID);
    void AddChargeRibbon();
    // One hand's weapon actor; false when the whole weapon setup must end.
    bool DressWeaponHand(bool bRight);

public:
    // --- end Statuses ---

protected:
    // The stamp test of a hit-point change; Time is appTimeGetTime.
    void SetCurHP(DWORD Damage, UBOOL bHasHP, DWORD HP, DWORD Time);
    // The steps of Tick.
    void TickFollow(FLOAT DeltaTime);
    void TickShake(FLOAT DeltaTime);
    void TickRest(FLOAT DeltaTime);
    void TickFade(FLOAT DeltaTime);
    void TickFacing();

public:
    FZkPathMove Move;
    BYTE bFollowNpc{};
    BYTE bSpawned{};
    BYTE bDeleteMe{};
    BYTE bFollowMasterMoving{};
    FZkPlayer* Master{};
    DWORD PetID{};
    DWORD LastHPTime{};
    INT CurHP{};
    INT MaxHP{}; // 0: not given (no cap)
    // What the pet acts on; also the indicators aiming at it.
    FTargetIndicator Target;
    BYTE bAutoSelected{};
    AZkPetPawn* Pawn{};
    const VORN_Pet_Look_Table* PetData{}; // null for a follow NPC
    const _ZK_ItemDataType* WeaponItem{};
    AZkAvatarMesh* RightWeapon{};
    AZkAvatarMesh* LeftWeapon{};
    RibbonHandle* ChargeRibbon{};
    AEmitter* EnchantEmitter{};
    FLOAT ScaleFactor{1.f};
    FLOAT DesiredScaleFactor{1.f};
    FLOAT RestTimer{};
    BYTE bFighting{};
    TArray<ZkFightQueueData*> FightQueue; // oldest first
    BYTE bActionPlaying{};
    BYTE bPlayingAttackAnim{};
    BYTE bDead{};
    BYTE bCriticalDeath{};
    FLOAT FightIdleTime{};
    BYTE bActivatingInnerKungfu{};
    AEmitter* ChargeEmitter{};
    BYTE AttackVariant{};
    BYTE bFleeing{};
    FLOAT FleeTime{};
    BYTE bFading{};
    _FadeType FadeType{FADE_None};
    FLOAT FadeDuration{};
    FLOAT FadeElapsed{}; // 0: the fade is about to start
    BYTE bStealth{};
    BYTE StealthAlpha{255};
    TArray<AEmitter*> BodyEffectEmitters;
    TArray<BodyEffectData*> BodyEffects;
    TArray<ColorEffectData*> ColorEffects;
    INT ColorEffectIndex{};
    FLOAT ColorEffectTime{};
    BYTE bTexColorMod{};
    BYTE ShakeState{};
    FLOAT ShakeTime{};
    FLOAT SlowMotionTime{};
    FLOAT SavedAnimRate{}; // 0: none saved
    BYTE bDazing{};
    BYTE bKnockDown{};
    // Knocked back: the pet's follower plays the slide while it moves.
    BYTE bKnockBack{};
    BYTE ChargeCount{};
    FLOAT SpeechElapsed{};
    FLOAT SpeechShowTime{};
    BYTE bSpeechChanged{};

    // The follow re-check countdown that all follow NPCs share.
    static FLOAT FollowCheckCountdown;
};
