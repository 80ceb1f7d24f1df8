// The NPC's operations that the statuses and the notifies call before the
// action queue brings them; each does the least.
#include "roles/npc/FZkNpc.h"

#include "roles/effects/HitSound.h"

// The ends of the queued actions come with the action queue.
void FZkNpc::AnimEndNotify(INT) {}
// The knock-down animation comes with the action queue: the state is kept.
void FZkNpc::StatusKnockDown(bool bOn, bool)
{
    bKnockDown = bOn ? 1 : 0;
}
// The dazing animation comes with the action queue: the state is kept.
void FZkNpc::StatusDazingAnim(BYTE Anim)
{
    bDazing = Anim ? 1 : 0;
}
// The transformation's animation and looks come with the action queue: the state is kept.
void FZkNpc::NpcTransform(bool bBack)
{
    bTransformed = bBack ? 0 : 1;
}
// The transformation's size comes with the action queue.
WORD FZkNpc::GetTransformScale() const
{
    return 0;
}
// The queued hit comes with the NPC hit code: the sound plays.
void FZkNpc::HitEffectSoundNotify(INT, bool, bool, USound* Sound, USound*, FLOAT Volume, INT Radius)
{
    ZkPlayHitSound(Pawn, Sound, Volume, Radius);
}
