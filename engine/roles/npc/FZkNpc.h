// An NPC or monster of the scene: a role whose pawn is an AZkNpcPawn, built
// from its NPC type record and its event layout: its looks (mesh, variant
// skins, weapons, own emitters, size), its mission hint, eyes and outline,
// its life and statuses, its straight walks, its idling and its automatic
// speech. The action queue and the hits come with the fighting code.
#pragma once

#include "roles/base/FZkBaseRole.h"

#include "combat/FTargetIndicator.h"

class AActor;
class AEmitter;
class AZkAvatarMesh;
class AZkNpcPawn;
class USound;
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
    // The touch radius of the NPC's type record (0 without one).
    WORD GetNpcRadius() const;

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

    // --- What the statuses and the notifies ask (FZkNpcPending.cpp until
    // the action queue) ---
    virtual void AnimEndNotify(INT Channel);
    void StatusKnockDown(bool bKnockDown, bool bAnim);
    void StatusDazingAnim(BYTE Anim);
    // bBack: the NPC's own form again.
    void NpcTransform(bool bBack);
    // The size in percent that a transformation gives the NPC (0: none).
    WORD GetTransformScale() const;
    void HitEffectSoundNotify(INT HitCount, bool bHitFlag, bool bLastHit, USound* Sound, USound* Sound3,
                              FLOAT Volume, INT Radius);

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
    BYTE ServiceType{};
    BYTE Camp{};
    BYTE bTransformed{};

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
};
