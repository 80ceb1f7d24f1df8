// A scene device (a gate, a tower, an alliance flag ...): a fixed object the
// server drives through numbered states. Each state has a looping animation
// named by its number, may have a mesh variant of its own and a state
// emitter; changes play "%dto%d" transitions. A device takes hits like a
// role but keeps only its hit points, fades in when it appears and out when
// the server hides it.
#pragma once

#include "Core.h"

#include "combat/FTargetIndicator.h"

#include "roles/DamageKinds.h"
#include "roles/base/FZkBaseRole.h"
#include "roles/pawns/AZkDevicePawn.h"

class AEmitter;
struct R_NPCDevice;
struct _ZK_NpcClientDataType;

class ENGINE_API FZkDevice
{
public:
    // Fade kinds, the roles' own.
    using enum _FadeType;
    // Emitter indexes above this are ignored.
    static constexpr WORD MAX_EMITTER = 27;

    // Builds the device of a layout with its pawn; the caller keeps it only
    // when bValid is set.
    FZkDevice(DWORD InNpcID, WORD LayoutIndex);
    virtual ~FZkDevice();
    FZkDevice(const FZkDevice&) = delete;
    FZkDevice& operator=(const FZkDevice&) = delete;

    // Loads the skeletal mesh of the device at a layout index while a level
    // loads, so that its first appearance does not wait for it.
    static void PrecacheDeviceResource(WORD LayoutIndex);
    // The device record and NPC type of a layout; null when the layout is no
    // device or either index lies outside its table.
    static const R_NPCDevice* DeviceRecordOf(WORD LayoutIndex, DWORD* OutEventID = nullptr);
    static _ZK_NpcClientDataType* NpcTypeOf(const R_NPCDevice& Record);

    void SetInitState(BYTE State);
    // A state change the server sent; the same state again changes nothing.
    void ChangeState(BYTE State, BYTE bHide, WORD Emitter);
    void ChangeEmitter(WORD Emitter);
    // The end of an animation of the pawn: the mesh swap of a changed state
    // family, the state's loop after a one-shot, the fade-out of a hide.
    virtual void AnimEndNotify(INT Channel);
    void SetFade(INT Type, FLOAT Seconds);
    void Tick(FLOAT DeltaSeconds);
    void SetFadeStatus(BYTE bFade);
    void SetFadeAlphaValue(BYTE Alpha);
    // Asks the manager to delete this device at its next tick.
    void DeleteSelf();
    // Puts the mesh variant of a state on the pawn when it differs from the
    // loaded one; true when a mesh was put on.
    bool CreateDeviceMesh(BYTE State);
    // The alliance's flag name and flag texture on the device.
    void SetKingAllyLogoMark(WORD AllyID);
    // One hit or combat result on the device, as a player's BeAttacked.
    void BeAttacked(ZkDamageQueueType Kind, DWORD Damage, DWORD Stamp, bool bSetHP, bool bShowNumber,
                    BYTE HitKind, INT EffectNumber, FRotator HitRotation, ZkDamageClass Class, DWORD NewHP);
    // A hit-point update; one older than the stored stamp is dropped.
    void SetCurHP(DWORD Damage, bool bSet, DWORD NewHP, DWORD Stamp);

    BYTE bValid{};
    DWORD NpcID{};
    DWORD EventID{};
    WORD LayoutNo{};   // the layout index the device stands for (its event trigger)
    BYTE AttackMode{}; // 1 and 2: touching the device triggers its event
    BYTE bSceneHide{};
    DWORD HPStamp{};
    INT CurHP{};
    INT MaxHP{}; // 0: not sent yet
    // What it aims at; those aiming at it are reset when it goes.
    FTargetIndicator Target;
    const _ZK_NpcClientDataType* NpcData{};
    AZkDevicePawn* Pawn{};
    BYTE bHideState{};
    BYTE OrgNumber{};
    WORD EmitterID{};
    AEmitter* StateEmitter{};
    BYTE PrevState{};
    BYTE MeshState{}; // 0: no mesh loaded yet
    BYTE bFading{};
    DWORD FadeType{};
    FLOAT FadeTime{};
    FLOAT FadeElapsed{}; // 0: the fade has not begun
    // The server's timed values: the first with its arrival time in
    // milliseconds, and the second.
    DWORD TimedValueA{};
    DWORD TimedValueStamp{};
    DWORD TimedValueB{};

private:
    bool SpawnPawn(const R_NPCDevice& Record);
    void SetUpPawn(const R_NPCDevice& Record, WORD LayoutIndex);
    void CheckAllyDevice(WORD LayoutIndex);
    // Plays the animation once ("%dto%d", "%dHit") or looping ("%d").
    bool PlayOnce(const FString& Name, FLOAT Tween = 0.f);
    bool PlayLoop(BYTE State);
    bool IsLooping();
    void ShowHitEffects(DWORD Kind, INT EffectNumber, FRotator HitRotation, ZkDamageClass Class);
    BYTE CurrentState() const;
};
