// The idle or stance animation a standing player shows for the weapon in
// its hands.
#include "roles/player/FZkPlayer.h"

#include "MeshInstance.h"
#include "Pawn.h"
#include "roles/pawns/AZkBasePawn.h"

namespace
{
// Standing on its own feet with nothing else playing its body.
bool CanChangeIdleAnim(const FZkPlayer& P)
{
    return P.SitStatus == ZST_Stand && !P.bFlying && !P.bActivatingInnerKungfu && !P.ChannelKungfuID &&
           !P.bTrueAura && !P.bMounting && !P.bCoMounting && !P.bDazing && !P.bKnockDown;
}
} // namespace

void FZkPlayer::CheckChangeWeaponIdleAnim()
{
    guard(FZkPlayer::CheckChangeWeaponIdleAnim);
    if (!Pawn)
        return;
    AZkBasePawn* Own = Cast<AZkBasePawn>(Pawn);
    if (CanChangeIdleAnim(*this))
    {
        const FName Playing =
            Pawn->GetMeshInstance() ? Pawn->GetMeshInstance()->GetActiveAnimSequence(0) : FName(NAME_None);
        FName Idle;
        if (bDead)
        {
            Idle = DieNames[1];
            Pawn->PlayAnim(Idle, 1.f, 0.f, 0);
        }
        else
        {
            const FName* Table = bFighting ? ConfrontNames : IdleNames;
            const INT Kind = CurEWT >= EWT_Unarmed && CurEWT < EWT_Count ? CurEWT : EWT_Unarmed;
            Idle = bFighting ? Table[Kind] : bSheathed ? Table[0] : Table[Kind];
            // Only an idle of the same table gives way: an action plays on.
            bool bIdle = false;
            for (INT i = 0; i < EWT_Count; i++)
                bIdle = bIdle || Table[i] == Playing;
            if (bIdle && Playing != Idle)
                Pawn->PlayAnim(Idle, 1.f, 0.3f, 0);
        }
        if (Own)
            Own->StandAnim = Idle;
    }
    if (Pawn->bZkMoving)
        PathMove.CheckChangeAnim(0);
    unguard;
}
