// Whether an action is allowed where the player stands: by the current
// scene's record, the scene number and the own player's state. Refusals
// that name a text show it on the HUD for 3 s.
#include "Engine.h"

#include "combat/FZkFightMgr.h"
#include "game/clicks/ClickHelpers.h"
#include "game/manager/FZkGameMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "world/CI_ZkSceneMgr.h"
#include "world/SceneAttrRecord.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
const FLOAT HudSeconds = 3.f;
// The teleport types (a teleport item's effect) that a fight does not hold
// back (taken from their use: CanBeTranCallHere skips the fight test for
// them).
constexpr WORD TeleportInFightA = 3, TeleportInFightB = 4;

bool Refuse(const FColor& Colour, const char* Big5)
{
    ZkClick::HUD(Colour, HudSeconds, Big5);
    return false;
}

bool IsCollectingState(const FZkPlayer& Player)
{
    return (Player.RoleState >= FZkPlayer::STATE_CollectA && Player.RoleState <= FZkPlayer::STATE_CollectC) ||
           Player.IsCollecting();
}

// The free-PK scenes: a range of scene numbers and single scenes.
constexpr WORD FreePKFirstScene = 500, FreePKLastScene = 999;
const WORD FreePKScenes[] = {3400, 8001, 8017, 8020, 8023, 8048, 8049,
                             8051, 8052, 8053, 8054, 8055, 8056, 9121};
} // namespace

bool FZkGameMgr::CanBeTranCallHere(WORD Type)
{
    FZkPlayer* Own = GetMyPlayer();
    if (!Own)
        return false;
    const bool bFightMatters = Type != TeleportInFightA && Type != TeleportInFightB;
    const bool bCastBar = m_FZkFightMgr && m_FZkFightMgr->GetBarState();
    if ((bFightMatters && Own->IsFighting()) || Own->bDead || IsCollectingState(*Own) || Own->SitStatus ||
        bCastBar)
        return Refuse(ZkClick::Red, "目前狀態無法使用傳送功能!");
    if (!m_SceneAttr)
        return false;
    if (m_SceneAttr->NoTeleport == SCENE_TeleportBanned)
        return Refuse(ZkClick::Red, "目前場景無法使用傳送功能!");
    return true;
}

bool FZkGameMgr::CanBeUsetheMartialHere(WORD SkillID)
{
    const WogonDataType* Art = m_FZkFightMgr ? m_FZkFightMgr->GetWogonData(SkillID) : nullptr;
    if (!m_SceneAttr || !Art)
        return false;
    // Slots compare as stored: an empty slot (0) refuses martial kind 0.
    for (size_t i = 0; i < std::size(m_SceneAttr->NoKungfuKinds); i++)
        if (m_SceneAttr->NoKungfuKinds[i] == Art->Type || m_SceneAttr->NoKungfuIDs[i] == SkillID)
            return Refuse(FColor(255, 240, 0, 255), "目前場景無法使用此武功!");
    return true;
}

bool FZkGameMgr::CanBePKHere()
{
    if (!m_SceneAttr)
        return false;
    if (!m_SceneAttr->NoPK)
        return true;
    // Repeated tries on one target warn once.
    if (TargetActor != ClickCounters.LastPKRefusal)
    {
        ClickCounters.LastPKRefusal = TargetActor;
        ZkClick::HUD(ZkClick::Yellow, HudSeconds, "目前場景無法開啟PK狀態");
    }
    return false;
}

bool FZkGameMgr::CanIMountHere()
{
    if (!m_SceneAttr)
        return false;
    return !m_SceneAttr->NoMount || Refuse(ZkClick::White, "本場景無法使用座騎!");
}

bool FZkGameMgr::CanBeMiniedHere()
{
    APawn* Pawn = GetMyPawn();
    if (!Pawn || !m_SceneAttr)
        return false;
    if (m_SceneAttr->NoCollect)
        return Refuse(ZkClick::Yellow, "此場景無法採集資源！");
    if (m_CI_ZkSceneMgr)
        for (const FI_ZkTeleportPoint& Point : m_CI_ZkSceneMgr->GetTeleportPoints())
        {
            const FLOAT CX = (Point.Min.X + Point.Max.X) / 2.f, CY = (Point.Min.Y + Point.Max.Y) / 2.f;
            if (std::fabs(CX - Pawn->Location.X) < 1500.f && std::fabs(CY - Pawn->Location.Y) < 1500.f)
                return Refuse(ZkClick::Yellow, "離傳送點太近，無法採集！");
        }
    if (m_FZkRoleMgr)
        for (auto& Pair : m_FZkRoleMgr->PlayerHash)
        {
            const FZkPlayer* Other = Pair.Value;
            if (!Other || !Other->Pawn || Other->Pawn == Pawn || !IsCollectingState(*Other))
                continue;
            if (std::fabs(Other->Pawn->Location.X - Pawn->Location.X) < 250.f &&
                std::fabs(Other->Pawn->Location.Y - Pawn->Location.Y) < 250.f)
                return Refuse(ZkClick::Yellow, "須與其他台採集器保持距離！");
        }
    return true;
}

bool FZkGameMgr::FreePKHere()
{
    if (m_SceneNo >= FreePKFirstScene && m_SceneNo <= FreePKLastScene)
        return true;
    return std::find(std::begin(FreePKScenes), std::end(FreePKScenes), m_SceneNo) != std::end(FreePKScenes);
}

bool FZkGameMgr::CanOpenWorldMapHere()
{
    return m_SceneAttr && !m_SceneAttr->NoWorldMap;
}

bool FZkGameMgr::CanOpenMediumMapHere()
{
    return m_SceneAttr && !m_SceneAttr->NoMediumMap;
}

bool FZkGameMgr::CanOpenSmallMapHere()
{
    return m_SceneAttr && !m_SceneAttr->NoSmallMap;
}

bool FZkGameMgr::CheckRegion(WORD Region, BYTE Version, bool AnyVersion)
{
    if (!AnyVersion && Version != GetVornVersion())
        return false;
    return Region == 0 || (Region & 0xFF & RegionValue) != 0;
}
