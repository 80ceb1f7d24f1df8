// A player role, the own player or another: its state as the receive
// handlers set it and the queries that the frame, the picking and the idle
// test make of it. Its looks, actions and equipment come with the role code.
#pragma once

#include "roles/FZkBaseRole.h"
#include "world/FZkPathMove.h"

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

    FZkPlayer() = default;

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
    // The per-frame update of the role.
    virtual void Tick(FLOAT DeltaSeconds);
    // The player's reaction to the end of an animation on a channel.
    virtual void AnimEndNotify(INT Channel);

    INT RoleState{};
    BYTE MarkNumber{}; // selects the spell-mark material "%da"
    WORD GuildID{};
    WORD AllyID{};
    BYTE Faction{};
    BYTE Camp{};
    BYTE PKColour{};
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

    // --- Path following: the role's follower and the state it reads ---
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
