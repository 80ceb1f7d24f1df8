// What the picking, target, click, permission and touch code share: the
// first viewport and its controller, the roles behind the game's pawns, the
// HUD texts of refusals and a few small measures.
#pragma once

#include "Engine.h"
#include "game/manager/ZkGame.h"
#include "roles/managers/NpcRecords.h"

class FZkGameMgr;
class FZkPlayer;
class FZkNpc;
class FZkDevice;
class FTotem;
class FTzPet;
class CI_ZKGameMapDataManager;

namespace ZkClick
{
// The mouse cursors of the world: none of its own (the image stays),
// the plain arrow, attack, talk, the service NPCs', pick up, a ground point
// wanted, one another part set (kept while nothing is under the mouse),
// attack a player.
enum : INT
{
    CURSOR_None = 0,
    CURSOR_Arrow = 1,
    CURSOR_Attack = 5,
    CURSOR_Talk = 6,
    CURSOR_Service14 = 7,
    CURSOR_PickUp = 8,
    CURSOR_GroundPoint = 20,
    CURSOR_Kept = 21,
    CURSOR_Service29 = 22,
    CURSOR_AttackPlayer = 28,
};

// What the mouse is over (FZkGameMgr::HitActorType), and the kind of the
// target actor (TargetActorType).
enum : INT
{
    HIT_None = 0,
    HIT_Pawn = 1,
    HIT_PickUp = 2,
    HIT_Device = 4,
};

// The colours of the HUD texts.
inline const FColor Red{255, 0, 0, 255};
inline const FColor Yellow{255, 255, 0, 255};
inline const FColor White{255, 255, 255, 255};

// The client's first viewport and its controller, or null.
UViewport* FirstViewport();
APlayerController* ViewportController();
CI_ZKGameMapDataManager* MapData();
using ZkGame::Net;
// Whether the network object reports a connection.
bool Connected();

// The roles behind a pawn (a totem's is looked up in the totem manager);
// null when the pawn is not of that kind or has no role.
FZkPlayer* PlayerOf(FZkGameMgr& Mgr, AActor* Pawn);
FZkNpc* NpcOf(FZkGameMgr& Mgr, AActor* Pawn);
FZkDevice* DeviceOf(FZkGameMgr& Mgr, AActor* Pawn);
FTotem* TotemOf(FZkGameMgr& Mgr, AActor* Pawn);
FTzPet* PetOf(FZkGameMgr& Mgr, AActor* Pawn);

// A HUD text of the program's own (Big5) through the GUI controller.
void HUD(const FColor& Color, FLOAT Seconds, const char* Big5);
void HUDLatest(const FColor& Color, FLOAT Seconds, const char* Big5);
// The GUI controller's "CheckUI": the pointer is over a GUI window.
bool MouseOverUI();

// Attack modes of NPCs and devices that can be fought.
inline bool IsAttackable(BYTE AttackMode)
{
    return ZkNpcAttackMode::IsHostile(AttackMode) || AttackMode == ZkNpcAttackMode::BuiltLast ||
           AttackMode == ZkNpcAttackMode::HostileC;
}

// Attack modes of NPCs and devices that talk.
inline bool IsFriendly(BYTE AttackMode)
{
    return ZkNpcAttackMode::IsFriendly(AttackMode);
}
inline FLOAT Dist2D(const FVector& A, const FVector& B)
{
    return (A - B).Size2D();
}
// The point Distance from Target towards From (Target itself when they
// stand on one spot).
FVector PointTowards(const FVector& Target, const FVector& From, FLOAT Distance);
// The camera ray under a screen point: its origin and unit direction.
bool ScreenRay(UViewport* Viewport, FLOAT X, FLOAT Y, FVector& Origin, FVector& Direction);
} // namespace ZkClick
