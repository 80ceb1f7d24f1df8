// What automatic play's hunting and supplies read of the world: the
// managers, the network object, the map, the own role's values and
// the own player's busy states. Each gives null (or the neutral answer)
// when its part is missing.
#pragma once

#include "Engine.h"
#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/RoleDataRecord.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "roles/npc/FZkNpc.h"
#include "roles/player/FZkPlayer.h"
#include "ui/CDStruct.h"
#include "ui/FZkGUIDataMgr.h"
#include "world/CI_ZKGameMapDataManager.h"

namespace ZkSim
{
using ZkGame::Net;
inline CI_ZKGameMapDataManager* MapData()
{
    return ZkGame::Map();
}
using ZkGame::Fight;
inline FZkGUIDataMgr* Gui()
{
    return ZkGame::Ui();
}
using ZkGame::Items;
inline _ZK_RoleDataType* OwnRole()
{
    return ZkGame::MyRoleData();
}

// Current of maximum in percent (unsigned division); 100 for a maximum of 0.
inline DWORD Percent(DWORD Current, DWORD Maximum)
{
    return Maximum ? static_cast<DWORD>(static_cast<unsigned long long>(Current) * 100 / Maximum) : 100;
}
inline DWORD OwnHPPercent()
{
    const _ZK_RoleDataType* Role = OwnRole();
    return Role ? Percent(Role->Attrib.HP, Role->Lobby.MaxHP) : 100;
}
inline DWORD OwnMPPercent()
{
    const _ZK_RoleDataType* Role = OwnRole();
    return Role ? Percent(Role->Attrib.MP, Role->Lobby.MaxMP) : 100;
}
inline WORD OwnLevel()
{
    const _ZK_RoleDataType* Role = OwnRole();
    return Role ? Role->Lobby.Level : 0;
}

// Horizontal distance between two places.
inline FLOAT Dist2D(const FVector& A, const FVector& B)
{
    return (A - B).Size2D();
}

// The own player activates an inner art or channels one: no walk and no
// new art is ordered then.
inline bool IsCasting(const FZkPlayer& Own)
{
    return Own.IsActivatingInnerKungfu() || Own.IsCastingChannelKungfu();
}

// The art's own cooldown runs.
inline bool ArtCoolingDown(WORD ArtID)
{
    FZkGUIDataMgr* Model = Gui();
    return Model && Model->CheckCD(CDTIME_Wugon, ArtID);
}
// The common cooldown of the martial arts runs.
inline bool CommonArtCooldown()
{
    FZkGUIDataMgr* Model = Gui();
    return Model && Model->GetbCommonCDActived(ECCD_Wugon);
}
// The UI model's item delay: drugs and food wait while it runs.
inline bool ItemDelayRunning()
{
    FZkGUIDataMgr* Model = Gui();
    return Model && Model->ItemDelay.Running;
}

inline const _ZK_RoleObjType* OwnBag()
{
    return ZkGame::MyRoleData() ? ZkGame::MyObjData() : nullptr;
}

// A bag entry holds an item and neither its lock mark nor its protection
// lock is set.
inline bool IsUsableSlot(const _ZK_ObjType& Entry)
{
    return Entry.ItemID && Entry.State == 0 && Entry.TimeLock == 0;
}
// The bag places in use (a size byte past the places counts them all).
inline INT BagPlaces(const _ZK_RoleObjType& Bag)
{
    const INT Places = _ZK_RoleObjType::PLACES;
    return Bag.Capacity < Places ? Bag.Capacity : Places;
}
} // namespace ZkSim
