// The stances every fight queue plays alike, the player's, the NPC's and the
// pet's: a daze, a knock-down and the getting up from it. The pet is no role
// base, so the steps are written once over the queue's owner, which befriends
// this struct and lends what is its own:
//   FName QueueDazeSequence(BYTE Kind) const   a daze kind's animation
//   void SetQueueStand(FName Sequence)         the pawn's stand animation
//   bool PlayQueueAction(FName Sequence)       a held action; false: it did not start
//   void HoldQueueHead()                       the head plays until AnimEndNotify(0)
// besides its Pawn, bDazing, IsFighting, StatusDazingAnim,
// PerformSetFightingStatus and AnimEndNotify.
#pragma once

#include "roles/player/FightQueueData.h"
#include "roles/player/PlayerAnimNames.h"

struct FZkQueueStances
{
    // Plays a daze, knock-down or get-up entry; true when it holds the head
    // (then it has started, or ended at once through AnimEndNotify(0)).
    template <class TRole> static bool Play(TRole& Role, const ZkFightQueueData& Entry)
    {
        switch (Entry.Kind)
        {
        case FQ_Dazing:
            return Daze(Role, Entry.ByteB);
        case FQ_KnockDown:
            return KnockDown(Role, Entry.ByteB != 0);
        case FQ_GetUp:
            return GetUp(Role);
        default:
            return false;
        }
    }

    // The daze of kind 1; the other kinds have no animation of their own.
    static FName PlainDaze(BYTE Kind) { return Kind == 1 ? FZkPlayerAnimNames::DazeName : NAME_None; }

private:
    template <class TRole> static bool Daze(TRole& Role, BYTE Kind)
    {
        const FName Sequence = Role.QueueDazeSequence(Kind);
        if (Role.Pawn && Sequence != NAME_None)
            Role.Pawn->PlayAnim(Sequence, 1.f, 0.1f, 0);
        Role.SetQueueStand(Sequence);
        return false;
    }

    // bFall: the fall plays; else the role lies down at once.
    template <class TRole> static bool KnockDown(TRole& Role, bool bFall)
    {
        Role.SetQueueStand(FZkPlayerAnimNames::KnockDownNames[1]);
        if (!bFall)
        {
            if (Role.Pawn)
                Role.Pawn->PlayAnim(FZkPlayerAnimNames::KnockDownNames[1], 1.f, 0.f, 0);
            return false;
        }
        Role.HoldQueueHead();
        if (!Role.PlayQueueAction(FZkPlayerAnimNames::KnockDownNames[0]))
            Role.AnimEndNotify(0);
        return true;
    }

    // A role still dazed goes back to the daze, else to its stance.
    template <class TRole> static bool GetUp(TRole& Role)
    {
        Role.HoldQueueHead();
        if (Role.bDazing)
            Role.StatusDazingAnim(Role.bDazing);
        else
            Role.PerformSetFightingStatus(Role.IsFighting(), 2);
        if (!Role.PlayQueueAction(FZkPlayerAnimNames::KnockDownNames[2]))
            Role.AnimEndNotify(0);
        return true;
    }
};
