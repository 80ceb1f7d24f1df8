// A player role, the own player or another: its state as the receive
// handlers set it and the queries that the frame, the picking and the idle
// test make of it. Its looks, actions and equipment come with the role code.
#pragma once

#include "roles/base/FZkBaseRole.h"
#include "roles/RoleLookData.h"
#include "world/FZkPathMove.h"

class USound;

class ENGINE_API FZkPlayer : public FZkBaseRole
{
public:
    // Role states the game manager's timed actions count.
    enum
    {
        STATE_CollectA = 20,
        STATE_CollectB = 21,
        STATE_CollectC = 22,
        STATE_PetAction = 23,
        STATE_MountSummon = 24,
        STATE_Dead = 44,
        STATE_Meditating = 256,
    };

    enum
    {
        NAME_LEN = 15, // Big5, with the terminator
    };
    // Postures of SitType.
    enum
    {
        SIT_Meditation = 256,
        SIT_Seated = 257,
    };

    // A player without a pawn; whoever makes it gives it one.
    FZkPlayer() = default;
    // A player of that look in the world: Pawn is a pawn to reuse, or null
    // to spawn one at Location. bPawnReady tells whether it was built.
    FZkPlayer(_ZK_RoleBaseLook InLook, FVector Location, FRotator Rotation, bool bInDead, APawn* InPawn);
    // Forgets the pawn everywhere in the game before the base destroys it.
    ~FZkPlayer() override;

    // Makes the player the owner of its pawn when the pawn is a game pawn.
    static void SetPawnOwner(FZkPlayer* Player);
    // Spawns the player's pawn when it has none and readies it; the body's
    // meshes come with the avatar code. False when no pawn could be made.
    bool SpawnSkeletalAvatarPawn(FVector Location, FRotator Rotation);
    APawn* GetPawn() const { return Pawn; }
    _ZK_RoleBaseLook* GetCurrentLook() { return &Look; }
    bool IsDead() const { return bDead; }
    bool IsSheathed() const { return bSheathed; }

    bool IsFighting() const { return bFighting; }
    // Collecting resources: the collecting tool is in use.
    bool IsCollecting() const { return CollectingTool != 0; }
    bool IsActivatingInnerKungfu() const { return bActivatingInnerKungfu; }
    bool IsActivatingNonmovingInnerKungfu() const { return bActivatingInnerKungfu && bInnerKungfuHoldsStill; }
    bool IsCastingChannelKungfu() const { return ChannelKungfuID != 0; }
    WORD GetChannelKungfuStatusID() const { return ChannelKungfuStatusID; }
    // 0 standing, 1-255 sitting, 256 and 257 zazen.
    INT GetSitStatus() const { return SitType; }
    bool IsTrueAuraStatus() const { return bTrueAura; }
    bool IsFlying() const { return bFlying; }
    bool IsPlayingAnim() const { return bPlayingAnim; }
    bool IsPlayingSheatheAnim() const { return bPlayingSheatheAnim; }
    // The robot (automatic play) that runs for the player, 0 when none.
    WORD GetRobotID() const { return RobotID; }
    bool GetPKStatus() const { return PKStatus != 0; }
    bool InSpeechShowTime() const { return SpeechTimer < SpeechShowTime; }

    // Hides or shows the player's pawn. In a matinee the argument is not
    // used: the own player is hidden and the others follow the matinee's
    // hide-other-players flag.
    void ZkSetHidden(bool bHidden);
    void SetEyeState(bool bOpen) { bEyesOpen = bOpen; }
    // The per-frame update of the role: the base's, then the walk along its
    // path.
    virtual void Tick(FLOAT DeltaSeconds);
    // The player's reaction to the end of an animation on a channel.
    virtual void AnimEndNotify(INT Channel);

    // --- The base's slots (FZkPlayerPending.cpp until the player code) ---
    void SubCreateTargetSpinnyAvatar(AActor* Target) override;
    // Queues the player's deletion with the role manager.
    void DeleteSelf() override;
    void SetSubFadeStatus(bool bFade) override;
    void SetSubFadeAlphaValue(BYTE Alpha) override;
    void SetSubTexColorMod(bool bOn, BYTE R, BYTE G, BYTE B) override;
    void SetSubMount() override;
    void SetSubDismount() override;
    void SetSubCoMount() override;
    void SetSubDisCoMount() override;
    void SetSubScaleFactor(FLOAT Scale) override;

    // --- What the statuses and the notifies ask of the player ---
    void StatusKnockDown(bool bKnockDown, bool bAnim);
    void StatusDazingAnim(BYTE Anim);
    void SetDeath(BYTE Kind);
    void Reborn();
    // The pose a dead player lies in (the second of the die animations).
    static FName DeadPoseName();
    // Form 0 is the player's own form again.
    void DevilTransform(BYTE Form, bool bAnim);
    void StartTrueAura(bool bAnim);
    bool GetMovingPhantom() const { return bMovingPhantom != 0; }
    void SetMovingPhantom(bool bOn) { bMovingPhantom = bOn ? 1 : 0; }
    // The sheathe frame of an animation: the weapon goes to (or leaves) its
    // sheathe.
    void SheatheNotify(bool bSheathe);
    // The hit frame of an attack: its sounds and the queued hit.
    void HitEffectSoundNotify(INT HitCount, bool bHitFlag, bool bLastHit, USound* Sound, USound* Sound3,
                              FLOAT Volume, INT Radius);

    // --- Roles in the world (the look constructor and the role manager) ---
    BYTE bPawnReady{}; // the constructor built the pawn
    char Name[NAME_LEN]{};
    char SubName[NAME_LEN]{};
    _ZK_RoleBaseLook Look{};
    BYTE School{};
    WORD DisplayFlags{};
    BYTE AllyFlagMode{};
    BYTE PartyIconStyle{};
    WORD TitleID{};
    WORD ServerEquipIDs[_ZK_RoleLookData::EQUIP_SLOTS]{};
    WORD WeaponWDValue{};
    WORD SecondWeaponWDValue{};
    BYTE EquipAuraClass{};
    BYTE EquipAuraLevel{};
    BYTE BattleAuraClass{};
    BYTE bSecondSheathed{1};
    BYTE SkinVariant[3]{'a', 'a', 'a'};
    FLOAT FaceTimer{0.5f};

    INT RoleState{};
    BYTE MarkNumber{}; // selects the spell-mark material "%da"
    WORD GuildID{};
    WORD AllyID{};
    BYTE Faction{};
    BYTE Camp{};
    BYTE PKColour{}; // the name's PK colour index, 9 no team colour
    BYTE PKStatus{};
    INT SitType{};
    WORD CollectingTool{};
    bool bFighting{};
    bool bDead{};
    bool bActivatingInnerKungfu{};
    bool bInnerKungfuHoldsStill{};
    WORD ChannelKungfuID{};
    WORD ChannelKungfuStatusID{};
    bool bTrueAura{};
    bool bFlying{};
    bool bPlayingAnim{};
    bool bPlayingSheatheAnim{};
    WORD RobotID{};
    bool bEyesOpen{true};
    FLOAT SpeechTimer{};
    FLOAT SpeechShowTime{};
    BYTE StatusMark{};     // a status of kind 7 is on the player
    BYTE bMovingPhantom{}; // after-images while moving

    // --- Path following: the role's follower and the state it reads ---
    // The knocked-back, flying and mount-transformed states that the server's
    // movement messages set.
    void SetKnockBack(bool bInKnockBack);
    void SetFly(bool bFly);
    void SetMountTransform(bool bTransformed, bool bShow);
    bool IsMountTransformed() const { return bMountTransformed; }
    BYTE GetCurEWT() const { return CurEWT; }
    BYTE GetPlayingEmotionKind() const { return PlayingEmotionKind; }
    FZkPathMove PathMove;
    bool bKnockBack{};        // SetKnockBack
    bool bMountTransformed{}; // SetMountTransform
    bool bSheathed{};         // SheatheNotify: the weapon is put away
    BYTE CurEWT{};            // equipped weapon type (6 orb, 8 es, 9 dagger)
    BYTE PlayingEmotionKind{};
    // The movement animations by weapon (FZkPathMoveAnims.cpp).
    static const TCHAR* const RunningNames[4];
    static const TCHAR* const SprintNames[4];
    static const TCHAR* const OrbRunningNames[4];
    static const TCHAR* const OrbSprintNames[4];
    static const TCHAR* const FsRunningNames[4];
    static const TCHAR* const FsSprintNames[4];
    static const TCHAR* const DaRunningNames[4];
    static const TCHAR* const DaSprintNames[4];
    static const TCHAR* const ChargeName;
    static const TCHAR* const OrbChargeName;
    static const TCHAR* const FsChargeName;
    static const TCHAR* const DaChargeName;
    static const TCHAR* const KnockBackName;
    static const TCHAR* const DazeName;
};
