// The player's stances: the fighting stance with the resting animation it
// chooses, the drawn weapon and the fighting music, and the hand emitters
// of a martial art's status.
#include "game/manager/GameSetting.h"
#include "roles/player/FZkPlayer.h"

#include "Emitter.h"
#include "Engine.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/player/PlayerAvatarLoad.h"
#include "roles/RoleRequests.h"

namespace
{
enum
{
    CHANNEL_Sheathe = 13,
    CHANNEL_SecondSheathe = 14,
};

// The hand emitters of a martial art's status by weapon type; the stick,
// es and dagger have none.
const TCHAR* const KungfuStatusEmitterNames[EWT_Stick] = {
    TEXT("L481b"), TEXT("L480b"), TEXT("L482b"), TEXT("S023b"), TEXT("S022b"), TEXT("S021b"), TEXT("S020b"),
};

using ZkGame::Net;

// The tween of a resting animation: mode 0 eases into fighting faster than
// out of it; modes 1 and up take 0.3 s a step above the first.
FLOAT RestingTween(bool bFighting, BYTE TweenMode)
{
    if (TweenMode == 0)
        return bFighting ? 0.1f : 0.3f;
    return (TweenMode - 1) * 0.3f;
}
} // namespace

void FZkPlayer::PerformSetFightingStatus(bool bInFighting, BYTE TweenMode)
{
    guard(FZkPlayer::PerformSetFightingStatus);
    if (bInFighting == IsFighting() && TweenMode == 0)
        return;
    bFighting = bInFighting ? 1 : 0;
    const bool bHeld = SitStatus != ZST_Stand || bFlying || bActivatingInnerKungfu || ChannelKungfuID ||
                       bTrueAura || bCoMounting || bDazing || bKnockDown;
    if (!bHeld)
    {
        FName Resting;
        if (bDead)
            Resting = DieNames[1];
        else if (bMounting)
            Resting = FName(bMountTransformed ? TEXT("idle02") : TEXT("idle01"));
        else if (!bFighting)
            Resting = bSheathed ? IdleNames[0] : IdleNames[CurEWT];
        else
            Resting = ConfrontNames[CurEWT];
        if (!bPlayingAnim && Pawn)
            Pawn->LoopAnim(Resting, 1.f, RestingTween(bFighting, TweenMode), 0);
        SetStandAnim(Resting);
    }
    const bool bOwn = IsOwnPlayer();
    if (bPlayingSheatheAnim)
    {
        bPlayingSheatheAnim = 0;
        if (USkeletalMeshInstance* Instance =
                Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr)
            for (INT Channel : {CHANNEL_Sheathe, CHANNEL_SecondSheathe})
                if (Instance->Channels.IsValidIndex(Channel))
                {
                    Instance->SetBlendAlphaEx(Channel, 0.f);
                    Instance->ForceAnimRate(Channel, 0.f);
                }
        if (bOwn)
            if (UZKNet* N = Net())
                N->Send_ItemCommand(ZkRoleRequest::WeaponCategory, ZkRoleRequest::WeaponDrawn, 0,
                                    bSheathed ? 0 : 1, 0, 0);
    }
    if (bSheathed && bFighting && !bSheathePending)
    {
        if (bOwn)
            if (UZKNet* N = Net())
                N->Send_ItemCommand(ZkRoleRequest::WeaponCategory, ZkRoleRequest::WeaponDrawn, 0, 1, 0, 0);
        SheatheNotify(true);
    }
    if (TweenMode == 0 && ZkGame::Root() && ZkGame::InWorld())
    {
        if (bFighting)
            FightingTimer = 0.f;
        if (bOwn && ZkGame::Settings()->FightSound && !ZkGame::InMatinee())
            ZkGame::PerformFightingMusic(bFighting != 0);
    }
    unguard;
}

void FZkPlayer::PerformSetKungfuStatus(BYTE Level)
{
    guard(FZkPlayer::PerformSetKungfuStatus);
    if (KungfuStatusLv == 0)
    {
        if (CurEWT >= EWT_Stick)
            return;
        const FLOAT Size = ScaleFactor * (Look.Gender ? 0.8f : 1.f);
        // Made when used: a name nothing holds may be collected.
        const FName Hands[2] = {FName(TEXT("Bip01 L Hand")), FName(TEXT("Bip01 R Hand"))};
        AActor* Body = ZkBodyActor(*this);
        for (INT i = 0; i < 2; i++)
        {
            if (KungfuStatusEmitters[i])
                continue;
            KungfuStatusEmitters[i] = ZkSpawnEffect(KungfuStatusEmitterNames[CurEWT], Size);
            if (!KungfuStatusEmitters[i])
                continue;
            KungfuStatusEmitters[i]->ZkActorFlags |= AActor::ZKF_PlayerEmitter;
            if (Body)
                Body->AttachToBone(KungfuStatusEmitters[i], Hands[i]);
        }
        if (!KungfuStatusEmitters[0] || !KungfuStatusEmitters[1])
            return;
    }
    KungfuStatusLv = Level;
    unguard;
}
