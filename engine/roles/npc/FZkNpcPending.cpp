// The NPC's operations that the role base, the statuses and the notifies
// call before the NPC code brings them; each does the least.
#include "roles/npc/FZkNpc.h"

#include "roles/effects/HitSound.h"

#include "game/manager/FZkGameMgr.h"
#include "roles/managers/FZkNpcMgr.h"

// An NPC has no parts of its own in a preview.
void FZkNpc::SubCreateTargetSpinnyAvatar(AActor*) {}
// The NPC manager deletes the NPC at the start of a later tick.
void FZkNpc::DeleteSelf()
{
    if (GZkGameMgr && GZkGameMgr->m_FZkNpcMgr)
        GZkGameMgr->m_FZkNpcMgr->EnqueueNpcDeath(RoleID);
}
// The NPC's further actors come with the NPC code.
void FZkNpc::SetSubFadeStatus(bool) {}
// As above.
void FZkNpc::SetSubFadeAlphaValue(BYTE) {}
// As above.
void FZkNpc::SetSubTexColorMod(bool, BYTE, BYTE, BYTE) {}
// NPCs do not ride.
void FZkNpc::SetSubMount() {}
// As above.
void FZkNpc::SetSubDismount() {}
// As above.
void FZkNpc::SetSubCoMount() {}
// As above.
void FZkNpc::SetSubDisCoMount() {}
// The NPC's plate height comes with the NPC code.
void FZkNpc::SetSubScaleFactor(FLOAT) {}
// The knock-down animation comes with the NPC actions: the state is kept.
void FZkNpc::StatusKnockDown(bool bOn, bool)
{
    bKnockDown = bOn ? 1 : 0;
}
// The dazing animation comes with the NPC actions: the state is kept.
void FZkNpc::StatusDazingAnim(BYTE Anim)
{
    bDazing = Anim ? 1 : 0;
}
// The transformed model comes with the NPC code: the state is kept.
void FZkNpc::NpcTransform(bool bBack)
{
    bTransformed = bBack ? 0 : 1;
}
// The NPC type records come with the NPC data.
WORD FZkNpc::GetTransformScale() const
{
    return 0;
}
// The queued hit and its third sound come with the NPC hit code: the sound plays.
void FZkNpc::HitEffectSoundNotify(INT, bool, bool, USound* Sound, USound*, FLOAT Volume, INT Radius)
{
    ZkPlayHitSound(Pawn, Sound, Volume, Radius);
}
