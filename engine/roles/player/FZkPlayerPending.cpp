// The player's operations that the role base, the statuses and the
// notifies call before the player code brings them; each does the least.
#include "roles/player/FZkPlayer.h"

#include "roles/effects/HitSound.h"

#include "game/manager/FZkGameMgr.h"
#include "roles/managers/FZkRoleMgr.h"

// The player's own parts of the preview come with the avatar code.
void FZkPlayer::SubCreateTargetSpinnyAvatar(AActor*) {}
// The role manager deletes the player at the start of a later tick.
void FZkPlayer::DeleteSelf()
{
    if (GZkGameMgr && GZkGameMgr->m_FZkRoleMgr)
        GZkGameMgr->m_FZkRoleMgr->EnqueuePlayerDeath(RoleID);
}
// The player's further actors (name plate, emitters) come with the player code.
void FZkPlayer::SetSubFadeStatus(bool) {}
// As above.
void FZkPlayer::SetSubFadeAlphaValue(BYTE) {}
// As above.
void FZkPlayer::SetSubTexColorMod(bool, BYTE, BYTE, BYTE) {}
// The body on the mount comes with the mount code.
void FZkPlayer::SetSubMount() {}
// As above.
void FZkPlayer::SetSubDismount() {}
// As above.
void FZkPlayer::SetSubCoMount() {}
// As above.
void FZkPlayer::SetSubDisCoMount() {}
// The camera and the plate heights come with the player code.
void FZkPlayer::SetSubScaleFactor(FLOAT) {}
// The knock-down animation comes with the action code: the state is kept.
void FZkPlayer::StatusKnockDown(bool bOn, bool)
{
    bKnockDown = bOn ? 1 : 0;
}
// The dazing animation comes with the action code: the state is kept.
void FZkPlayer::StatusDazingAnim(BYTE Anim)
{
    bDazing = Anim ? 1 : 0;
}
// The death animation comes with the action code: the state is kept.
void FZkPlayer::SetDeath(BYTE)
{
    bDead = true;
}
// The revive animation comes with the player code: the state is kept.
void FZkPlayer::Reborn()
{
    bDead = false;
    RoleState = 0;
}
// The player's animation tables come with the player code.
FName FZkPlayer::DeadPoseName()
{
    return FName(TEXT("Die_Idle"));
}
// The devil forms come with the transformation code.
void FZkPlayer::DevilTransform(BYTE, bool) {}
// The aura's emitters come with the attack code: the state is kept.
void FZkPlayer::StartTrueAura(bool)
{
    bTrueAura = true;
}
// The sheathing animations come with the mount and weapon code: the state is kept.
void FZkPlayer::SheatheNotify(bool bSheathe)
{
    bSheathed = bSheathe;
}
// The queued hit and its third sound come with the hit resolution code: the sound plays.
void FZkPlayer::HitEffectSoundNotify(INT, bool, bool, USound* Sound, USound*, FLOAT Volume, INT Radius)
{
    ZkPlayHitSound(Pawn, Sound, Volume, Radius);
}
// The knocked-back look comes with the player code: the state is kept.
void FZkPlayer::SetKnockBack(bool bInKnockBack)
{
    bKnockBack = bInKnockBack;
}
// The flying look comes with the player code: the state is kept.
void FZkPlayer::SetFly(bool bFly)
{
    bFlying = bFly;
}
// The transformed mount's look comes with the mount code: the state is kept.
void FZkPlayer::SetMountTransform(bool bTransformed, bool)
{
    bMountTransformed = bTransformed;
}
