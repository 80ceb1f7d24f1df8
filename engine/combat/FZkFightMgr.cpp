/*
 * Loads and frees the combat tables, clears the fight state between logins, and turns the own
 * player's fight actions into server requests. The request methods check the player's state first
 * and send nothing without a network object. Ground targeting keeps the waiting art in the
 * ClickGround fields and passes its needs on to the route planner, the cursor and the ground
 * marker.
 */
#include "combat/FZkFightMgr.h"
#include "combat/FightRequests.h"

#include "Engine.h"
#include "CursorTable.h"
#include "data/ZKNet.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/ActorRemoval.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/managers/FZkRoleMgr.h"
#include "roles/player/FZkPlayer.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <algorithm>

namespace
{
// The cursor of the animated-cursor table shown when nothing is targeted.
const INT NormalCursor = 1;

using ZkGame::Net;

// The own player when it may act: present, on foot and alive.
FZkPlayer* ActingPlayer(bool bOnFoot)
{
    FZkPlayer* Own = ZkGame::MyPlayer();
    if (!Own || Own->IsDead() || (bOnFoot && Own->IsMounting()))
        return nullptr;
    return Own;
}

// The fight command's kind for each kind of target of TriggerFight.
const BYTE FightCommandKinds[] = {1, 2, 6, 9, 15, 14};
} // namespace

// Eight IDs are listed; the other twelve of the 20 entries are zero.
const WORD FZkFightMgr::LongCoolDownWogonMapTable[CONST_LONGCOOLDOWN_WOGON_MAPTABLE_ARRAYSIZE] = {
    9, 3913, 230, 19, 323, 329, 627, 603};

FZkFightMgr::FZkFightMgr()
{
    guard(FZkFightMgr::FZkFightMgr);
    LoadWogonData();
    LoadWogonBook();
    LoadStatusData("Status.dat");
    LoadStrengthenRibbonData("StrengthenRibbon.dat");
    // The manager owns these seven tables through plain pointers, so a table added here also needs
    // its delete in the destructor.
    m_TriggerLimitTable = new TriggerLimitTable("Wogon3.dat", DataFolder);
    m_TotemTable = new TotemTable("Totem.dat", DataFolder);
    m_UltraAttackTable = new UltraAttackTable("UltraAttack.dat", DataFolder);
    m_StatusValueTable = new StatusValueTable("StatusValue.dat", DataFolder);
    m_MartialTreeTable = new MartialTreeTable("MartialTree.dat", DataFolder);
    m_PetMartialTreeTable = new PetMartialTreeTable("PetMartialTree.dat", DataFolder);
    m_FuncFactorTable = new FuncFactorTable("Wogon2.dat", DataFolder);
    LoadCastBarTextures();
    // Both own lists are set up on the one OwnStatus, while each team place is paired with the
    // TeamStatus of the same index.
    OwnBadStatus.Initialize(&OwnStatus);
    OwnGoodStatus.Initialize(&OwnStatus);
    for (INT i = 0; i < MAX_TEAM_MEMBERS; i++)
        TeamBadStatus[i].Initialize(&TeamStatus[i]);
    unguard;
}

FZkFightMgr::~FZkFightMgr()
{
    guard(FZkFightMgr::~FZkFightMgr);
    delete m_WogonDataTable;
    m_WogonDataTable = nullptr;
    for (TArray<WORD>& Group : LongCoolDownGroups)
        Group.Empty();
    delete m_StatusDataTable;
    m_StatusDataTable = nullptr;
    delete m_TriggerLimitTable;
    delete m_TotemTable;
    delete m_UltraAttackTable;
    delete m_StatusValueTable;
    delete m_MartialTreeTable;
    delete m_PetMartialTreeTable;
    delete m_FuncFactorTable;
    m_TriggerLimitTable = nullptr;
    m_TotemTable = nullptr;
    m_UltraAttackTable = nullptr;
    m_StatusValueTable = nullptr;
    m_MartialTreeTable = nullptr;
    m_PetMartialTreeTable = nullptr;
    m_FuncFactorTable = nullptr;
    delete m_StrengthenRibbonTable;
    m_StrengthenRibbonTable = nullptr;
    WogonBooks.Empty();
    // The flag is an actor in the world, not part of this object, so it has to be removed
    // explicitly.
    DestroyDuelFlag();
    unguard;
}

void FZkFightMgr::Reset()
{
    guard(FZkFightMgr::Reset);
    KungfuID = 0;
    // A count of zero is enough to empty the team: places from PartyMemberCount on are no members,
    // so TeamMembers may keep its old contents.
    PartyMemberCount = 0;
    bRequesting = 0;
    RequestTimer = 0.f;
    FollowTargetPawn = nullptr;
    FollowTimer = 0.f;
    // Clearing the closing flag along with the visible one drops the bar at once, without a
    // fade-out.
    bBarVisible = bBarClosing = bBarEventBar = 0;
    for (FZkStatusArray& Member : TeamStatus)
        Member.ClearStatus();
    OwnStatus.ClearStatus();
    PetStatus.ClearStatus();
    PrivateMode = 0;
    CurPetLearnedSlot = SummonPetLearnedSlot = 0;
    MarkedNpcID = 0;
    MarkedNpcTimer = 0.f;
    unguard;
}

void FZkFightMgr::TriggerFight(BYTE Kind, DWORD TargetID)
{
    guard(FZkFightMgr::TriggerFight);
    if (!ActingPlayer(true))
        return;
    // Kind indexes the command table: FIGHT_Totem (4) sends 15 and FIGHT_Pet (5) sends 14. A kind
    // of 6 or more sends nothing, but the queued steps are still suppressed.
    if (Kind < std::size(FightCommandKinds))
        if (UZKNet* N = Net())
            N->Send_FightCommand(FightCommandKinds[Kind], TargetID, 0);
    // Queued click-to-move steps wait for the next click move.
    ZkGame::SuppressQueuedSends();
    unguard;
}

void FZkFightMgr::StopFight()
{
    guard(FZkFightMgr::StopFight);
    FZkPlayer* Own = ZkGame::MyPlayer();
    // Only the request goes out; the player's fighting state is not changed here.
    if (Own && Own->IsFighting())
        if (UZKNet* N = Net())
            N->Send_FightCommand(ZkFightRequest::FightStop, 0, 0);
    unguard;
}

void FZkFightMgr::PowerUpKungfu()
{
    guard(FZkFightMgr::PowerUpKungfu);
    FZkPlayer* Own = ZkGame::MyPlayer();
    // The request does not carry the art's ID, so KungfuID serves only as a test that there is
    // one.
    if ((Own && Own->IsDead()) || !KungfuID)
        return;
    if (UZKNet* N = Net())
        N->Send_PowerUpKungfu(ZkFightRequest::PowerUpCharge, 0);
    unguard;
}

void FZkFightMgr::SetClickGroundStatus(BYTE Status, WORD InKungfuID, BYTE Level, WORD ActivityID)
{
    guard(FZkFightMgr::SetClickGroundStatus);
    ClickGroundStatus = Status;
    ClickGroundKungfuID = InKungfuID;
    ClickGroundLevel = Level;
    ClickGroundActivityID = ActivityID;
    // The route planner walks the terrain legs straight while a waiting art
    // asks for a straight approach.
    if (CI_ZKGameMapDataManager* Map = ZkGame::Map())
    {
        // Any other status, or an art without a record, gives null here, so leaving the waiting
        // state also switches straight legs off again.
        const WogonDataType* Art = Status == CLICKGROUND_Waiting ? GetWogonData(InKungfuID) : nullptr;
        Map->SetStraightTerrainLegs(Art && Art->bStraightApproach);
    }
    AZKDynamicProjector* Marker = ZkGame::GroundMark();
    if (Status != CLICKGROUND_Waiting)
    {
        appSetCursor(NormalCursor);
        if (Marker)
            Marker->eventUpdateAttachLocation(FVector(0, 0, 0));
        return;
    }
    if (!Marker)
        return;
    // These values stay when the art has no record: both radii 0 and a quarter-size mark.
    FLOAT Outer = 0.f, Inner = 0.f;
    FLOAT Scale = 0.25f;
    if (WogonDataType* Art = GetWogonData(InKungfuID))
    {
        // A ground art gets an outer radius so large that distance hardly limits it, and keeps
        // inner radius 0 and the default scale.
        if (Art->Type == WT_Ground)
            Outer = 1e8f;
        else
        {
            // The outer ring ends 10 units inside the art's reach: a distance of 400 gives 390.
            Outer = GetAttackDistance(InKungfuID, 0, Art, true) - 10.f;
            // MinDistanceFactor is the ID of a formula, not a distance, so it has to be evaluated;
            // a missing formula yields 0 and thus no inner ring.
            Inner = static_cast<FLOAT>(
                CountMartialValue(InKungfuID, Art->MinDistanceFactor, 0, false, EPNT_SummonPet, nullptr));
            const INT Range =
                Art->AreaFlag >= WOGON_AreaEffect ? GetEffectRange(InKungfuID, 0, Art, true) : 0;
            // The scale is 1 at a range of 256, so a range of 512 gives 2. A range of 0 keeps the
            // default 0.25, the size of a range of 64.
            if (Range > 0)
                Scale = Range / 256.f;
        }
    }
    ZkGame::SetGroundMarkRadii(Outer, Inner);
    Marker->MarkScale = Scale;
    unguard;
}

// Null stands for an unknown ID and also for a manager that does not exist, so callers need only
// the one test; SearchNpc works the same way.
FZkPlayer* FZkFightMgr::SearchPlayer(DWORD RoleID)
{
    return ZkGame::Roles() ? ZkGame::Roles()->GetPlayerbyID(RoleID) : nullptr;
}

FZkNpc* FZkFightMgr::SearchNpc(DWORD NpcID)
{
    return ZkGame::Npcs() ? ZkGame::Npcs()->GetNpcbyID(NpcID) : nullptr;
}

void FZkFightMgr::DestroyDuelFlag()
{
    guard(FZkFightMgr::DestroyDuelFlag);
    // The destructor calls this whether or not a duel took place, so DuelFlag can be null here.
    ZkDestroyActor(DuelFlag);
    DuelFlagState = 0;
    unguard;
}

DWORD FZkFightMgr::GetRoleMaxMartialNum() const
{
    return ZkGame::MaxMartialNum();
}
