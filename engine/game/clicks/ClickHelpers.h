// What the picking, target, click, permission and touch code share: the
// first viewport and its controller, the roles behind the game's pawns, the
// HUD texts of refusals and a few small measures.
#pragma once

#include "Engine.h"
#include "game/manager/ZkGame.h"

class FZkGameMgr;
class FZkPlayer;
class FZkNpc;
class FZkDevice;
class FTotem;
class FTzPet;
class CI_ZKGameMapDataManager;

namespace ZkClick
{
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
    return AttackMode == 3 || AttackMode == 4 || AttackMode == 5 || AttackMode == 7;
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
