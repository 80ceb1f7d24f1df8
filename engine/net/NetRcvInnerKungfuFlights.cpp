// The inner-art family's flights: an art launched to fly to its target (or,
// at a ground point, only its flying effect) and the chase effect of an art
// between two roles.
#include "Actor.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/ZkGame.h"
#include "net/NetRcvInnerKungfuParts.h"
#include "net/NetRcvInnerKungfuSubs.h"
#include "roles/FZkChaseMgr.h"
#include "roles/RoleWorld.h"

namespace
{
using namespace ZkCombatRcv;

// These kinds are compared with the packet's caster kind in FlyingCast; a caster of any other kind
// launches nothing.
const BYTE CasterPlayer = 1;
const BYTE CasterNpc = 2;
const BYTE CasterPet = 5;
const BYTE FlightToGround = 4;
// Flight times travel in milliseconds.
const FLOAT SecondsPerMs = 0.001f;
const FLOAT GroundEffectDrop = 30.f;

// The art's chase effect ID and path (bytes 356 and 358 of its record); 0
// without the record or the effect.
WORD ChaseEffectOf(WORD Skill, ChaseType& Path)
{
    // Path is written only when the record exists, so callers set it to CHASE_Line first. It may
    // be written even though the returned effect is 0.
    const WogonDataType* Art = ZkGame::Fight()->GetWogonData(Skill);
    if (!Art)
        return 0;
    Path = static_cast<ChaseType>(Art->Column77);
    return Art->HitEffects[2];
}
} // namespace

namespace ZkInnerRcv
{
// A flight to a role is handed to the fight manager; a flight to a ground point draws only the
// effect and hits nobody.
bool FlyingCast(FZkGameMgr&, FPacketReader& In)
{
    const BYTE CasterKind = In.Byte();
    const DWORD Caster = In.Dword();
    const BYTE TargetKind = In.Byte();
    const DWORD Target = In.Dword();
    const WORD Skill = In.Word();
    const WORD FlightMs = In.Word();
    if (!In.Ok())
        return false;
    if (TargetKind != FlightToGround)
    {
        if (CasterKind == CasterPlayer)
            ZkGame::Fight()->PlayerLaunchFlyingInnerKungfu(Caster, Skill, TargetKind, Target, FlightMs);
        else if (CasterKind == CasterNpc)
            ZkGame::Fight()->NpcLaunchFlyingInnerKungfu(Caster, Skill, TargetKind, Target, FlightMs);
        else if (CasterKind == CasterPet)
            ZkGame::Fight()->PetLaunchFlyingInnerKungfu(Caster, Skill, TargetKind, Target, FlightMs);
        return true;
    }
    // From here on Target is not an ID but a packed point, with the first coordinate in the low
    // word. A caster that cannot be found ends the work quietly, since the packet itself was
    // valid.
    AActor* From = ActorOf(CasterKind, Caster);
    ChaseType Path = CHASE_Line;
    const WORD Effect = From ? ChaseEffectOf(Skill, Path) : 0;
    if (!Effect || !ZkGame::Chase())
        return true;
    const FVector Point =
        ZkRoles::WorldPos(Target & 0xFFFF, Target >> 16, nullptr, 0) - FVector(0, 0, GroundEffectDrop);
    // There is no target actor, so the effect flies to Point. A FlightMs of 1500 becomes 1.5
    // seconds. The cast to WORD keeps the yaw's direction, as 65536 units are a full turn: 70000
    // becomes 4464.
    ZkGame::Chase()->AddChase(*FString::Printf(TEXT("L%03db"), Effect), From->Location, nullptr,
                              FlightMs * SecondsPerMs, Path, From->DrawScale, Point,
                              static_cast<WORD>(From->Rotation.Yaw));
    return true;
}

bool Chase(FZkGameMgr&, FPacketReader& In)
{
    const BYTE KindA = In.Byte();
    const DWORD A = In.Dword();
    const BYTE KindB = In.Byte();
    const DWORD B = In.Dword();
    const WORD Skill = In.Word();
    const WORD FlightMs = In.Word();
    if (!In.Ok())
        return false;
    AActor* From = ActorOf(KindA, A);
    AActor* To = ActorOf(KindB, B);
    ChaseType Path = CHASE_Line;
    // The art is looked up only if both actors exist; either one missing means there is nothing to
    // draw.
    const WORD Effect = From && To ? ChaseEffectOf(Skill, Path) : 0;
    if (!Effect || !ZkGame::Chase())
        return true;
    // Here the target actor is given and the point is left at zero, the reverse of the ground
    // flight. The scale is a fixed 1 and not the caster's.
    ZkGame::Chase()->AddChase(*FString::Printf(TEXT("L%03db"), Effect), From->Location, To,
                              FlightMs * SecondsPerMs, Path, 1.f, FVector(0, 0, 0),
                              static_cast<WORD>(From->Rotation.Yaw));
    return true;
}
} // namespace ZkInnerRcv
