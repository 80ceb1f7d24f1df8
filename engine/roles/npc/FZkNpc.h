// An NPC or monster of the scene: a role whose pawn is an AZkNpcPawn, built
// from its NPC type record and its event layout: its looks (mesh, variant
// skins, weapons, own emitters, size), its mission hint, eyes and outline,
// its life and statuses, its straight walks, its idling and its automatic
// speech, its action queue (stance, attacks, martial arts, death, drama
// animations, transformations, dazing and knock-down) and its hits: those it
// takes and those it deals.
#pragma once

#include "roles/base/FZkBaseRole.h"
#include "roles/DamageKinds.h"
#include "roles/player/FightQueueData.h"

#include "combat/FTargetIndicator.h"

class AActor;
class AEmitter;
class AZkAvatarMesh;
class AZkNpcPawn;
class APawn;
class USound;
struct WogonDataType;
struct _ZK_ItemDataType;
struct _ZK_NpcClientDataType;

// The size factor of a type's scale code (1.0 outside 10,001 to 10,027).
ENGINE_API FLOAT ZkNpcSizeFactor(WORD ScaleCode);

class ENGINE_API FZkNpc : public FZkBaseRole
{
public:
    // An NPC without pawn or type (for the NPCs the tests set up).
    FZkNpc() = default;
    // Builds the NPC of the layout (or of NpcType - 1 when NpcType is not
    // 0) with its pawn at the place; bPawnReady says whether it could.
    FZkNpc(DWORD InNpcID, WORD InLayoutIndex, WORD InLayoutMember, FVector Location, FRotator Rotation,
           WORD InNpcType);
    // Frees the NPC's own actors; the base takes the pawn and weapons.
    ~FZkNpc() override;

    // --- Looks (NpcLooks.cpp) ---
    // Builds (or rebuilds) the looks from NPC type Type; false when the
    // mesh or one of its skins is missing.
    bool SpawnNpcMesh(WORD Type, FVector Location, FRotator Rotation);
    void SpawnNpcWeapon(bool bRight);
    void SpawnNpcSpEmitter(char* MeshName);
    // Loads the mesh, skins and weapon meshes of a layout's NPC ahead.
    static void PrecacheNpcResource(WORD LayoutIndex, WORD LayoutMember);
    void SetPawnOwner(FZkNpc* Npc);

    // --- Effects, hints, eyes and outline (NpcEffects.cpp) ---
    // Plays effect 1 to 43 on the NPC.
    void ShowEmitter(WORD EmitterNo);
    void SetMissionHint(BYTE Hint);
    AActor* GetHintActor() const;
    // Swaps the eye skins open or closed; false when one is missing.
    bool SetEyeState(bool bOpen);
    void CheckDrawSilhouette();

    // --- Life and statuses (NpcHealth.cpp) ---
    using FZkBaseRole::AddStatus;
    using FZkBaseRole::Clone;
    using FZkBaseRole::RemoveStatus;
    using FZkBaseRole::StatusEffect;
    void StatusEffect(WORD StatusID, BYTE Type, WORD Value, DWORD HP);
    void AddStatus(WORD StatusID);
    void RemoveStatus(WORD StatusID);
    void Clone(FZkStatusArray* Array);
    void SetCurHP(DWORD Damage, bool bSet, DWORD NewHP, DWORD Stamp);
    INT GetNpcHeight() const;
    void DecBeHitCount();
    bool IsPlayingAnim() const { return bPlayingAnim != 0; }

    // --- Movement and the frame (NpcMovement.cpp) ---
    void SetMove(WORD Speed, FVector Dest);
    void CheckMove(FLOAT DeltaTime);
    void Tick(FLOAT DeltaTime);
    // Ends the walk where the pawn stands.
    void StopMove();

    // --- Speech (NpcSpeech.cpp) ---
    void GetSpeechData();
    void ResetSpeech(INT Unused);
    void ReUpdateSpeech();
    void UpdateSpeech(FLOAT DeltaTime);
    INT GetFightingSpeechIdx() const;
    void ServerForceSpeech(WORD StringID);
    void ServerForceSpeech(const TCHAR* Text, FLOAT Seconds);
    void Speech_Precaching();
    void Speech_PrecacheEnd();
    bool InSpeechShowTime() const { return SpeechTime <= SpeechShowTime; }

    // --- The stance (NpcFightStatus.cpp) ---
    void PerformSetFightingStatus(bool bOn, BYTE TweenMode);

    // --- What the clicks, the camera and the picking ask ---
    bool IsFighting() const { return bFighting != 0; }
    bool IsDead() const { return bDeathPending || bDying; }
    BYTE GetNPCMode() const { return NpcMode; }
    // The plate's name colour class of the NPC's record (0 without one).
    BYTE GetDontShowNpcLv() const;
    // The touch radius of the NPC's type record (0 without one).
    WORD GetNpcRadius() const;
    // What automatic play's hunt reads: the level and the rank of the NPC's
    // type record (0 without one; rank 1 to 4 is "頭目" to "神魔").
    WORD GetLv() const;
    BYTE GetNpcNewRank() const { return GetNpcRank(); }
    BYTE GetMissionHint() const { return MissionHint; }
    bool IsActivatingInnerKungfu() const { return bActivatingInnerKungfu != 0; }
    void SetSpeechTime(FLOAT Seconds) { SpeechTime = Seconds; }
    INT GetCommonSpeechCount() const { return CommonSpeechCount; }
    INT GetFightingSpeechCount() const { return FightSpeechCount; }
    // The type, rank and St byte of the client record; 0 until SpawnNpcMesh
    // binds one.
    WORD GetNpcType() const;
    BYTE GetNpcRank() const;
    BYTE GetNpcSt() const;

    // --- The base's slots (FZkNpc.cpp) ---
    void SubCreateTargetSpinnyAvatar(AActor* Target) override;
    // Queues the NPC's deletion with the NPC manager.
    void DeleteSelf() override;
    void SetSubFadeStatus(bool bFade) override;
    void SetSubFadeAlphaValue(BYTE Alpha) override;
    void SetSubTexColorMod(bool bOn, BYTE R, BYTE G, BYTE B) override;
    void SetSubMount() override;
    void SetSubDismount() override;
    void SetSubCoMount() override;
    void SetSubDisCoMount() override;
    void SetSubScaleFactor(FLOAT Scale) override;

    // --- The action queue (NpcFightQueue.cpp): each entry queues one
    // action and lets the queue go on ---
    using TargetList = TArray<ZkInnerKungfuTargetData*>;
    void SetFightingStatus(bool bOn, BYTE TargetKind, DWORD TargetID);
    // Code: 0 NPC, 1 player, 2 device, 3 pet, 4 totem; others queue nothing.
    void AttackTarget(DWORD TargetID, BYTE Code, DWORD Damage, BYTE HitKind, WORD TimeBudgetMs);
    // Code: 0 NPC, 1 player, 3 pet; others queue nothing.
    void AttackMissTarget(DWORD TargetID, BYTE Code, WORD TimeBudgetMs);
    void ActInnerKungfu(DWORD TargetID, WORD KungfuID, ZkFightQueueType Kind, BYTE Slot);
    // The list (NPCs, players, pets, then the others) is owned from now on.
    void CastInnerKungfu(WORD KungfuID, BYTE TargetMode, BYTE NpcCount, BYTE PlayerCount, BYTE PetCount,
                         BYTE OtherCount, BYTE HitKind, WORD EffectScale, TargetList* List,
                         ZkFightQueueType Kind, DWORD GroundPos);
    void CastAbsorbKungfu(WORD KungfuID, BYTE Code, DWORD TargetID, BYTE AbsorbKind, DWORD Amount);
    void LaunchFlyingInnerKungfu(WORD KungfuID, BYTE TargetCode, DWORD TargetID, WORD FlightTimeMs);
    void RangeAttack(BYTE NpcCount, BYTE PlayerCount, BYTE PetCount, BYTE OtherCount, WORD EffectScale,
                     TargetList* List);
    void CancelActInnerKungfu();
    // The death waits for the hits announced against the NPC.
    void SetDeath();
    void SetBesiege(DWORD PlayerID);
    void SetStopBesiege();
    // Anim 1 to 23 (an animation) or 100 (a question mark); others nothing.
    void NpcDramaAnim(BYTE Anim);
    // bDone: the new looks; else the lead-in of the transformation.
    void NpcTransform(bool bDone);
    void StatusDazingAnim(BYTE Status);
    void StatusKnockDown(bool bDown, bool bPlay);
    // The end of an animation of the pawn: a held entry ends.
    virtual void AnimEndNotify(INT Channel);
    // The size in percent that a transformation gives the NPC (0: none).
    WORD GetTransformScale() const;

    // --- Hits (NpcBeAttacked.cpp, NpcHitResolution.cpp) ---
    // Shows one hit or combat result on the NPC.
    void BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bLastHit, bool bByOwnPlayer,
                    BYTE HitKind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class,
                    DWORD HPAfter);
    // A hit frame of the NPC's own attack: the head entry's targets take it.
    void HitEffectSoundNotify(INT HitCount, bool bHitFlag, bool bLastHit, USound* Sound, USound* Sound3,
                              FLOAT Volume, INT Radius);
    void IncBeHitCount() { BeHitCount++; }

    // The drama animations by number (1 to 23; entry 0 is none).
    static const TCHAR* const DramaAnimNames[24];

    // Set while the manager deletes NPCs in bulk.
    static bool DestructorFlag;

    DWORD NpcID{};
    WORD LayoutIndex{};
    BYTE LayoutMember{};
    WORD NpcType{};
    BYTE FloorID{};
    BYTE AttackMode{}; // 1-2 friendly talk, 3, 4, 5, 7 attackable
    BYTE Party{};
    DWORD HPStamp{};
    INT CurHP{};
    INT MaxHP{};
    BYTE bDeathPending{};
    BYTE bPawnReady{};
    FTargetIndicator Target;
    AZkNpcPawn* NpcPawn{};
    _ZK_NpcClientDataType* ClientData{};
    const _ZK_ItemDataType* WeaponData{};
    FLOAT LeisureTime{};
    FLOAT DeathTime{};
    AZkAvatarMesh* HintActor{};
    BYTE MissionHint{};
    AEmitter* ActivationEmitter{};
    BYTE AttackIndex{};
    TArray<AEmitter*> SpEmitters;
    BYTE bAvatarLook{};
    BYTE BodyType{};
    FVector MoveStartOffset{};
    BYTE bFighting{};
    BYTE bPlayingAnim{};
    BYTE bFaceTarget{};
    BYTE bDying{};
    BYTE bAltDeathAnim{};
    WORD BeHitCount{};
    FLOAT FightIdleTime{};
    BYTE bActivatingInnerKungfu{};
    BYTE bEyesOpen{1};
    BYTE bBesieging{};
    BYTE bCastWeapon{};
    WORD NpcTypeOverride{};
    INT RangeAttackCount{};
    BYTE NpcMode{};
    FLOAT SpeechTime{};
    FLOAT SpeechShowTime{3.f};
    FLOAT SpeechCycleTime{5.f};
    BYTE SpeechOrder{};
    DWORD CommonSpeechGroup{};
    BYTE CommonSpeechCount{};
    DWORD FightSpeechGroup{};
    BYTE FightSpeechCount{};
    INT SpeechIndex{-1};
    // The timed values of the server (kind 1 of its list): the first with
    // its arrival time in milliseconds, and the second.
    DWORD TimedValueA{};
    DWORD TimedValueStamp{};
    DWORD TimedValueB{};
    // What the near look, the touches and the picking read of the NPC.
    WORD ModelID{};
    // The services the clicks and touches treat apart (the others go by
    // the attack mode): two that refuse a fighting player and have a cursor
    // each, one with no cursor, one that talks only while it stands, the
    // guards a player in PK state may attack, three that never turn to the
    // player.
    enum EService : BYTE
    {
        SERVICE_Peaceful = 14,
        SERVICE_NoCursor = 15,
        SERVICE_StandingTalk = 16,
        SERVICE_Unturning = 18,
        SERVICE_Peaceful2 = 29,
        SERVICE_FirstPKGuard = 30,
        SERVICE_LastPKGuard = 34,
        SERVICE_PKGuard = 36,
        SERVICE_Unturning2 = 38,
        SERVICE_Unturning3 = 64,
    };
    BYTE ServiceType{};
    BYTE Camp{};
    BYTE bTransformed{};
    // Left out of automatic play's hunt.
    BYTE bSimExcluded{};
    TArray<ZkFightQueueData*> FightQueue; // owned, head first
    BYTE bCheckingQueue{};                // the dispatcher runs

private:
    // The pawn's NPC animation names: idle, ready, rest 1 and 2, hit, die 1
    // and 2, and the six attacks.
    FName& Anim(INT Index);
    void ClearLooks();
    bool DressSkeletalMesh();
    void DressAvatarLook();
    void SetAvatarAnims();
    void ApplyCollision();
    void SetNamePlate();

    // The queue (NpcFightQueue.cpp).
    ZkFightQueueData* NewQueueEntry(DWORD Kind);
    void QueueEntry(ZkFightQueueData* Entry);
    void CheckFightQueue();
    // Carries the head out; true when it stays at the head (held).
    bool PerformQueueHead(ZkFightQueueData& Head);
    void EndActivation();
    void AimCast(const ZkFightQueueData& Head);
    bool PerformDeath();
    void PerformTransformPrepare();
    void PerformTransform();
    // Frees and removes the head when it is still Entry.
    void RemoveHead(ZkFightQueueData* Entry);
    // Frees the entries; an NPC's attacks still announced lower its count.
    void FreeFightQueue();

    // The performers (NpcPerformers.cpp).
    void PerformAttackAction(FVector TargetLocation, INT TimeBudgetMs);
    void PerformActInnerKungfu(WORD KungfuID, BYTE Slot);
    void PerformCancelActInnerKungfu();
    void PerformCastInnerKungfu(WORD KungfuID);
    void PerformSetBesiege(FVector Location);
    void PerformSetStopBesiege();
    // Plays on channel 0 and, when that started, on channel 12 at alpha 1.
    bool PlayOnBothChannels(FName Sequence, FLOAT Rate, FLOAT Tween);
    // What the shared stances (roles/base/QueueStances.h) ask of the NPC.
    friend struct FZkQueueStances;
    FName QueueDazeSequence(BYTE Kind) const;
    void SetQueueStand(FName Sequence);
    bool PlayQueueAction(FName Sequence) { return PlayOnBothChannels(Sequence, 1.f, 0.1f); }
    void HoldQueueHead() { bPlayingAnim = 1; }
    // A normal attack at random among those the mesh has; AttackIndex is it.
    FName PickNormalAttack();
    void SpawnActivationEmitter(WORD EmitterNo);
    // Dresses the weapon of an item (0: the type's own) on both hands.
    void DressWeapon(WORD ItemID);

    // The pawn's animation name of that index, none without a pawn.
    FName AnimName(INT Index) const;

    // The hits (NpcBeAttacked.cpp, NpcHitResolution.cpp).
    void PlayHitReaction();
    void ShowImpact(DWORD Kind, INT EffectNumber, FRotator AttackerRotation, ZkDamageClass Class);
    void ShowHitNumbers(DWORD Kind, DWORD Damage, BYTE HitKind, bool bLastHit);
    ZkDamageClass GetDamageClass() const;
    bool CheckRangedAttackNpcType(APawn* TargetPawn);
    void HandleRangeAttack(APawn* ImpactPawn);
    void ResolveAttack(ZkFightQueueData& Entry, DWORD Share, bool bLastHit, USound* Sound,
                       ZkDamageClass Class);
    void ResolveMiss(ZkFightQueueData& Entry, bool bLastHit);
    void ResolveCast(ZkFightQueueData& Entry, INT HitCount, bool bLastHit, USound* Sound,
                     ZkDamageClass Class);
    void ResolveFlight(ZkFightQueueData& Entry, USound* Sound);
    void ResolveAbsorb(ZkFightQueueData& Entry, USound* Sound, ZkDamageClass Class);
    // The hit count step: the last hit of a shown attack; a waiting death
    // goes on when none is left.
    void CountShownHit(bool bLastHit);
};
