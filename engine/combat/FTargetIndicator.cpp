/*
 * Links an aiming object and its target in both directions. SetTarget looks up a kind and ID in
 * the matching manager, stores the target's actor and indicator, and enters itself in that
 * indicator's Watchers. TargetIndicator and that Watchers entry are set and dropped together, so
 * either side can be destroyed first.
 */
#include "combat/FTargetIndicator.h"

#include "Pawn.h"
#include "game/manager/ZkGame.h"
#include "pets/FTzPet.h"
#include "pets/FTzPetMgr.h"
#include "roles/devices/FTotem.h"
#include "roles/devices/FTotemMgr.h"
#include "roles/devices/FZkDevice.h"
#include "roles/devices/FZkDeviceMgr.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"

namespace
{
struct FFoundTarget
{
    AActor* Actor = nullptr;
    FTargetIndicator* Indicator = nullptr;
};

template <class T> FFoundTarget Found(T* Object)
{
    return Object ? FFoundTarget{Object->Pawn, &Object->Target} : FFoundTarget{};
}

// The object of that kind and ID its manager knows; a value without an
// object and unknown kinds find nothing.
FFoundTarget FindTarget(BYTE Kind, DWORD ID)
{
    if (!ZkGame::Root())
        return {};
    switch (Kind)
    {
    case FTargetIndicator::TARGET_Player:
        return ZkGame::Roles() ? Found(ZkGame::Roles()->GetPlayerbyID(ID)) : FFoundTarget{};
    case FTargetIndicator::TARGET_Npc:
        return ZkGame::Npcs() ? Found(ZkGame::Npcs()->GetNpcbyID(ID)) : FFoundTarget{};
    case FTargetIndicator::TARGET_Device:
        return ZkGame::Devices() ? Found(ZkGame::Devices()->GetDevicebyID(ID)) : FFoundTarget{};
    case FTargetIndicator::TARGET_Pet:
        return ZkGame::Pets() ? Found(ZkGame::Pets()->SearchPet(ID)) : FFoundTarget{};
    case FTargetIndicator::TARGET_Totem:
        // The upper 16 bits are dropped for the lookup only: 0x00020005 finds totem 5, while ID
        // keeps the full value.
        return ZkGame::Totems() ? Found(ZkGame::Totems()->GetTotemByID(static_cast<WORD>(ID & 0xFFFF)))
                                : FFoundTarget{};
    default:
        return {};
    }
}
} // namespace

void FTargetIndicator::LeaveTarget()
{
    if (!TargetIndicator)
        return;
    // A set pointer means the target still exists, since its destructor clears every indicator in
    // its Watchers.
    TargetIndicator->Watchers.RemoveItem(this);
    TargetIndicator = nullptr;
}

// Idle (0, 0), also when the fields were written directly.
void FTargetIndicator::Clear()
{
    Kind = 0;
    ID = 0;
    TargetActor = nullptr;
    LeaveTarget();
}

void FTargetIndicator::SetTarget(BYTE InKind, DWORD InID)
{
    guard(FTargetIndicator::SetTarget);
    // A pair that found no object is not looked up again by repeating it; another value has to
    // come between.
    if (InKind == Kind && InID == ID)
        return;
    Kind = InKind;
    ID = InID;
    TargetActor = nullptr;
    // Must come before TargetIndicator is overwritten, or the old target would keep this indicator
    // in its Watchers.
    LeaveTarget();
    const FFoundTarget Target = FindTarget(Kind, ID);
    TargetActor = Target.Actor;
    TargetIndicator = Target.Indicator;
    if (TargetIndicator)
        TargetIndicator->Watchers.AddItem(this);
    unguard;
}

FTargetIndicator::~FTargetIndicator()
{
    guard(FTargetIndicator::~FTargetIndicator);
    Clear();
    // Each reset takes its entry out of the list.
    while (Watchers.Num())
        Watchers(0)->Clear();
    unguard;
}
