// The common base of players and NPCs: the role's ID and pawn and the state
// flags that the idle test, the picking and the lobby read.
#pragma once

#include "Core.h"

class AEmitter;
class APawn;

class ENGINE_API FZkBaseRole
{
public:
    enum
    {
        MAX_PASSENGERS = 5,
    };

    FZkBaseRole() = default;
    // Takes the pawn out of the level with what is attached to it and its
    // controller.
    virtual ~FZkBaseRole();
    FZkBaseRole(const FZkBaseRole&) = delete;
    FZkBaseRole& operator=(const FZkBaseRole&) = delete;

    bool IsMounting() const { return bMounting; }
    bool IsCoMounting() const { return bCoMounting; }
    bool IsDazing() const { return bDazing; }
    bool IsKnockDown() const { return bKnockDown; }
    // The role ID of the first co-mount passenger, 0 when there is none.
    DWORD GetFirstPassenger() const { return Passengers[0]; }
    FLOAT GetScaleFactor() const { return ScaleFactor; }
    // Puts the role on the mount of that item; nothing when it rides already.
    void Mount(WORD InMountItemID);
    // Takes the role off its mount: the mount's emitter and the actors on
    // the mount go. 0 when the role was not mounted.
    INT Dismount();
    // Turns the role's pawn to face a point.
    void FaceLoc(FVector Location);
    // Empties the co-mount passenger slots.
    void DisCoMount();

    DWORD RoleID{};
    APawn* Pawn{};
    BYTE AutoSelected{}; // marked by the automatic target selection
    bool bMounting{};
    WORD MountItemID{};
    APawn* MountPawn{};       // the mount the role rides
    AEmitter* MountEmitter{}; // the mount's effect
    bool bCoMounting{};
    bool bDazing{};
    bool bKnockDown{};
    bool bTexModulation{};
    bool bStealth{};
    DWORD Passengers[MAX_PASSENGERS]{};
    FLOAT ScaleFactor{1.f};
    FLOAT DesiredScaleFactor{1.f};
};
