// The player's operations that others call before the player code brings
// them; each does the least.
#include "roles/player/FZkPlayer.h"

#include "roles/effects/HitSound.h"

// The activation's end comes with the attack code: the activation stops.
void FZkPlayer::PerformCancelActInnerKungfu()
{
    ActivatingInnerKungfuID = 0;
    bActivatingInnerKungfu = 0;
    bActivatingNonmovingInnerKungfu = 0;
}
// The channel's end comes with the attack code: the channel stops.
void FZkPlayer::PerformStopChannelKungfu(BYTE)
{
    ChannelKungfuID = 0;
    ChannelKungfuStatusID = 0;
}
// The death animation comes with the action code: the state is kept.
void FZkPlayer::SetDeath(DWORD)
{
    bDeathMark = 1;
    bDead = 1;
}
// The aura's animations come with the attack code: the state is kept.
void FZkPlayer::StartTrueAura(bool)
{
    bTrueAura = 1;
}
// The queued hit comes with the hit resolution code: the devil form swaps, the sound plays.
void FZkPlayer::HitEffectSoundNotify(INT, bool, bool, USound* Sound, USound*, FLOAT Volume, INT Radius)
{
    if (bPlayingAnim && FightQueue.Num() && FightQueue(0)->Kind == FQ_DevilTransform)
        DevilTransformNotify(BYTE(FightQueue(0)->Value), Sound, Volume, Radius);
    else
        ZkPlayHitSound(Pawn, Sound, Volume, Radius);
}
// The knocked-back look comes with the being-hit code: the state is kept.
void FZkPlayer::SetKnockBack(bool bInKnockBack)
{
    bKnockBack = bInKnockBack ? 1 : 0;
}
