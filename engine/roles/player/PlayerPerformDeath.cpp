// The player's death as a queued action: the channel ends, the body stops
// blocking, falls, and slides to where the server says it lies.
#include "roles/player/FZkPlayer.h"

#include "game/manager/ZkGame.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "roles/ActorRemoval.h"
#include "roles/RoleWorld.h"

namespace
{
enum
{
    CHANNEL_UpperBody = 12,
};
constexpr FLOAT ActionTween = 0.1f;
// The body slides at this speed; its time in seconds per unit.
constexpr WORD SlideSpeed = 500;
constexpr FLOAT SlideSecondsPerUnit = 0.002f;
constexpr FLOAT SecondsPerFrame = 0.03334f;
} // namespace

void FZkPlayer::PerformDeath(DWORD DeathPos)
{
    guard(FZkPlayer::PerformDeath);
    if (ChannelKungfuID)
    {
        ChannelKungfuID = 0;
        ChannelKungfuStatusID = 0;
        Target.SetTarget(0, 0);
        PerformStopChannelKungfu(2);
        if (IsOwnPlayer())
            ZkGame::UpdateSpellMark(nullptr, 0, 0, 0);
    }
    if (Pawn)
    {
        // The body no longer blocks and stops where it is.
        Pawn->bBlockActors = 0;
        Pawn->bBlockPlayers = 0;
        Pawn->bZkMoving = 0;
    }
    bDead = 1;
    bFlying = 0;
    RoleState = STATE_Dead;
    SitStatus = ZST_Stand;
    ZkDestroyActor(SitEmitter);
    ComboValues[4] = 0;
    CastEmitterState = 0;
    bFighting = 0;
    bPlayingAnim = 1;
    SetStandAnim(DieNames[1]);
    FName Sequence = DieNames[0];
    FLOAT Rate = 1.f;
    USkeletalMeshInstance* Instance = Pawn ? Cast<USkeletalMeshInstance>(Pawn->GetMeshInstance()) : nullptr;
    if (DeathPos && Pawn)
    {
        const FVector Point = ZkRoles::WorldPos(WORD(DeathPos & 0xFFFF), WORD(DeathPos >> 16), Pawn, 0);
        const FLOAT Seconds = (Point - Pawn->Location).Size() * SlideSecondsPerUnit;
        Sequence = DieNames[3];
        if (const FMeshAnimSeq* Seq = Instance ? Instance->GetAnimNamed(Sequence) : nullptr)
            if (Seconds > 0.f)
                Rate = Instance->AnimGetFrameCount(Seq) / Seconds * SecondsPerFrame;
        SetKnockBack(true);
        SetBlendParams(true, false);
        if (Instance)
        {
            Instance->SetBlendAlphaEx(CHANNEL_UpperBody, 1.f);
            Instance->PlayAnim(CHANNEL_UpperBody, Sequence, Rate, ActionTween, 0);
        }
        PathMove.SetMove(SlideSpeed, Point);
    }
    if (!Pawn || !Pawn->PlayAnim(Sequence, Rate, ActionTween, 0))
        AnimEndNotify(0);
    unguard;
}
