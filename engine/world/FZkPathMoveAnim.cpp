// The path follower's choice of movement animation by the pawn's speed and
// the role's state: mounted, flying, knocked back, dazed or on foot.
#include "world/FZkPathMove.h"

#include "Engine.h"
#include "Mesh.h"
#include "MeshInstance.h"
#include "Pawn.h"
#include "pets/FTzPet.h"
#include "roles/player/FZkPlayer.h"
#include "roles/pawns/PawnOwners.h"

namespace
{
// One animation for all four slots, or four in order.
struct FMoveAnims
{
    const FName* Names;
    INT Count;
};

FMoveAnims One(const FName& Name)
{
    return {&Name, 1};
}

FMoveAnims Four(const FName (&Names)[4])
{
    return {Names, 4};
}

// The on-foot animations by weapon type; the weapon's own ones only while
// it is drawn.
FMoveAnims FootAnims(const FZkPlayer* Player, FLOAT Speed)
{
    // The names are the players' tables, which a pawn may walk before any
    // player was made.
    FZkPlayer::InitNames();
    const BYTE Weapon = Player && !Player->bSheathed ? Player->GetCurEWT() : 0;
    if (Speed >= 1160.f)
        return One(Weapon == 6   ? FZkPlayer::OrbChargeName
                   : Weapon == 8 ? FZkPlayer::FsChargeName
                   : Weapon == 9 ? FZkPlayer::DaChargeName
                                 : FZkPlayer::ChargeName);
    if (Speed >= 300.f)
        return Four(Weapon == 6   ? FZkPlayer::OrbSprintNames
                    : Weapon == 8 ? FZkPlayer::FsSprintNames
                    : Weapon == 9 ? FZkPlayer::DaSprintNames
                                  : FZkPlayer::SprintNames);
    return Four(Weapon == 6   ? FZkPlayer::OrbRunningNames
                : Weapon == 8 ? FZkPlayer::FsRunningNames
                : Weapon == 9 ? FZkPlayer::DaRunningNames
                              : FZkPlayer::RunningNames);
}

FLOAT FootRate(FLOAT Speed)
{
    if (Speed >= 1160.f)
        return Speed * 0.00086206896f;
    if (Speed >= 300.f)
        return Speed / 360.f;
    return Speed * 0.004166667f;
}

// Writes the names when the first slot shows another animation, into the
// pawn's slots and its second copy, and marks them taken.
void WriteAnims(APawn& Pawn, const FMoveAnims& Anims)
{
    if (Pawn.ZkMovementAnims[0] == Anims.Names[0])
        return;
    for (INT i = 0; i < 4; i++)
    {
        Pawn.ZkMovementAnims[i] = Anims.Names[Anims.Count == 1 ? 0 : i];
        Pawn.ZkMovementAnimsCopy[i] = Pawn.ZkMovementAnims[i];
    }
    Pawn.ZkAnimFlags &= ~DWORD(0x10);
}

// The knock-back slide's rate, or false when the mesh has no such animation:
// the animation lasts as long as the slide to the target at that speed.
bool KnockBackRate(APawn& Pawn, FLOAT Speed, FLOAT& Rate)
{
    UMeshInstance* Instance = Pawn.GetMeshInstance();
    FMeshAnimSeq* Seq = Instance ? Instance->GetAnimNamed(FZkPlayer::KnockBackName) : nullptr;
    if (!Seq)
        return false;
    const FLOAT Distance = (Pawn.ZkMoveTarget - Pawn.Location).Size();
    const FLOAT Seconds = Speed > 0.f ? Distance / Speed : 0.f;
    Rate =
        Seconds > 0.f ? Pawn.ZkKnockBackFactor / Seconds * Instance->AnimGetFrameCount(Seq) * 0.03334f : 0.f;
    return true;
}
} // namespace

void FZkPathMove::CheckChangeAnim(BYTE)
{
    if (!Pawn)
        return;
    FZkPlayer* Player = ZkPlayerOf(Pawn);
    const FLOAT S = Pawn->ZkAnimSpeed;
    const bool bFast = S >= 180.f && !Pawn->bIsWalking;
    FMoveAnims Anims{};
    FLOAT Rate = 1.f;
    if (Player && Player->IsMounting())
    {
        const bool bTransformed = Player->IsMountTransformed();
        static const FName Run01(TEXT("run01")), Run02(TEXT("run02"));
        static const FName Walk01(TEXT("walk01")), Walk02(TEXT("walk02"));
        Anims = One(bFast ? (bTransformed ? Run02 : Run01) : (bTransformed ? Walk02 : Walk01));
        Rate = bFast ? S * 0.0046296297f : S * 0.020833334f;
    }
    else if (Player && Player->IsFlying())
    {
        static const FName Fly02(TEXT("fly02"));
        Anims = One(Fly02);
        Rate = S * 0.0027777778f;
    }
    else if (Player && Player->bKnockBack)
    {
        Anims = One(FZkPlayer::KnockBackName);
        if (!KnockBackRate(*Pawn, S, Rate))
            Rate = Pawn->ZkMovementAnimRate;
    }
    else if (Player && Player->IsDazing())
        Anims = One(FZkPlayer::DazeName);
    else
    {
        Anims = FootAnims(Player, S);
        Rate = FootRate(S);
    }
    Pawn->ZkMovementAnimRate = Rate;
    WriteAnims(*Pawn, Anims);
}

// Pets run or walk by their movement speed; a knocked-back pet slides with
// the players' knock-back animation.
void FZkPathMove::PetCheckChangeAnim()
{
    if (!Pawn)
        return;
    const FLOAT S = Pawn->GroundSpeed;
    const FTzPet* Pet = ZkPetOf(Pawn);
    if (Pet && Pet->bKnockBack)
    {
        FZkPlayer::InitNames();
        FLOAT Rate = Pawn->ZkMovementAnimRate;
        KnockBackRate(*Pawn, S, Rate);
        Pawn->ZkMovementAnimRate = Rate;
        WriteAnims(*Pawn, One(FZkPlayer::KnockBackName));
        return;
    }
    static const TCHAR *const Run01 = TEXT("run01"), *const Walk01 = TEXT("walk01");
    const bool bFast = S >= 180.f && !Pawn->bIsWalking;
    Pawn->ZkMovementAnimRate = bFast ? S / 216.f : S / 48.f;
    WriteAnims(*Pawn, One(bFast ? Run01 : Walk01));
}
