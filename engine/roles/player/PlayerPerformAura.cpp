// The player's martial-art status and true aura as queued actions: the
// level-up effect and the entering animation of a status, its end, and the
// aura's start, loop and end by the player's school.
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "Pawn.h"
#include "combat/CI_ZkEffectMgr.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "roles/player/FightQueueArt.h"

namespace PlayerPerformAuraLocal
{
enum
{
    SCHOOLS = 5,
    SCHOOL_Tiger = 4, // a woman of this school has her own aura names
};
constexpr FLOAT ActionTween = 0.1f;

// The effect at the pawn (or at its feet), marked and carried by it.
void AddCarriedEffect(FZkPlayer& P, const TCHAR* Name, bool bAtFeet)
{
    CI_ZkEffectMgr* Effects = ZkGame::Effects();
    if (!Effects || !P.Pawn)
        return;
    FVector Where = P.Pawn->Location;
    if (bAtFeet)
        Where.Z -= P.Pawn->CollisionHeight;
    if (AEmitter* Emitter = Effects->AddEffect(Name, Where, P.Pawn->Rotation, P.ScaleFactor, false))
    {
        Emitter->ZkActorFlags |= AActor::ZKF_PlayerEmitter;
        Emitter->SetBase(P.Pawn);
    }
}

// The level-up effect of a status effect kind (the art's byte 23), null for
// none.
const TCHAR* LevelUpEffect(BYTE Kind)
{
    struct FKindEffect
    {
        BYTE Kind;
        const TCHAR* Effect;
    };
    static constexpr FKindEffect Effects[] = {{1, TEXT("L054z")}, {3, TEXT("L055z")}, {4, TEXT("L056z")}};
    for (const FKindEffect& Row : Effects)
        if (Row.Kind == Kind)
            return Row.Effect;
    return nullptr;
}
} // namespace PlayerPerformAuraLocal

void FZkPlayer::PerformKungfuStatusOn(const ZkFightQueueData& Entry)
{
    guard(FZkPlayer::PerformKungfuStatusOn);
    // Read now: the entry ends with the animation when it cannot start.
    const WORD Skill = Entry.SkillID;
    const BYTE Level = Entry.ByteA;
    if (Skill && Skill != GetKungfuID())
    {
        KungfuStatusLv = 0;
        SetCurrentKungfu(Skill);
    }
    if (KungfuStatusLv < Level && KungfuData)
        if (const TCHAR* Effect =
                PlayerPerformAuraLocal::LevelUpEffect(ZkFightArt::StatusEffectKind(*KungfuData)))
            PlayerPerformAuraLocal::AddCarriedEffect(*this, Effect, true);
    if (KungfuStatusLv)
    {
        PerformSetKungfuStatus(Level);
        return;
    }
    // Entering the status: its name, the weapon put away, "c001".
    if (KungfuData && ZkGame::Effects() && Pawn)
        ZkGame::Effects()->AddKungfuNameEffect(Pawn, ZkFightArt::NameEffect(*KungfuData), 1, Pawn->Location);
    bPlayingAnim = 1;
    if (!IsSheathed())
    {
        bSheathePending = 1;
        SheatheNotify(false);
    }
    // Names are made when used: a name nothing holds may be collected.
    const FName Entering(TEXT("c001"));
    const bool bStarted = PlayBlendedAction(Entering, 1.f, PlayerPerformAuraLocal::ActionTween, false);
    PerformSetKungfuStatus(Level);
    if (!bStarted)
        AnimEndNotify(0);
    unguard;
}

void FZkPlayer::PerformKungfuStatusOff()
{
    guard(FZkPlayer::PerformKungfuStatusOff);
    KungfuID = 0;
    KungfuStatusLv = 0;
    KungfuData = nullptr;
    ZkDestroyActor(KungfuStatusEmitters[0]);
    ZkDestroyActor(KungfuStatusEmitters[1]);
    PlayerPerformAuraLocal::AddCarriedEffect(*this, TEXT("L386b"), false);
    unguard;
}

FName FZkPlayer::TrueAuraName(INT Phase) const
{
    // A school outside the table has no aura animation.
    if (School < 1 || School > PlayerPerformAuraLocal::SCHOOLS)
        return NAME_None;
    if (School == PlayerPerformAuraLocal::SCHOOL_Tiger && Look.Gender == 1)
    {
        const TCHAR* const Own[3] = {TEXT("Ti_Bust1"), TEXT("Ti_Bust2"), TEXT("Ti_Bust3")};
        return FName(Own[Phase]);
    }
    return TrueAuraNames[School - 1][Phase];
}

void FZkPlayer::PerformStartTrueAura(bool bAnimate)
{
    guard(FZkPlayer::PerformStartTrueAura);
    if (bAnimate)
        bPlayingAnim = 1;
    bTrueAura = 1;
    const FName Start = TrueAuraName(0);
    const FName Loop = TrueAuraName(1);
    bool bStarted = false;
    if (Pawn)
        bStarted = bAnimate ? Pawn->PlayAnim(Start, 1.f, PlayerPerformAuraLocal::ActionTween, 0)
                            : Pawn->LoopAnim(Loop, 1.f, 0.f, 0);
    if (Loop != NAME_None)
        SetStandAnim(Loop);
    SetWeaponHidden(true);
    if (bAnimate && !bStarted)
        AnimEndNotify(0);
    unguard;
}

void FZkPlayer::PerformStopTrueAura(BYTE)
{
    guard(FZkPlayer::PerformStopTrueAura);
    bPlayingAnim = 1;
    const FName End = TrueAuraName(2);
    const bool bStarted =
        Pawn && End != NAME_None && Pawn->PlayAnim(End, 1.f, PlayerPerformAuraLocal::ActionTween, 0);
    bTrueAura = 0;
    PerformSetFightingStatus(IsFighting(), 1);
    if (!bStarted)
        AnimEndNotify(0);
    unguard;
}
