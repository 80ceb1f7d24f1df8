// The player-record services that reach other managers or the server: the
// partner's state, team member positions, money limits, the gold-key state
// request and the forgetting of the trade lock, ripples on water, the
// attack notice for the automatic play and the stop report.
#include "game/manager/FZkGameMgr.h"

#include "GameEngine.h"
#include "data/ZKNet.h"
#include "game/manager/GameGlobals.h"
#include "game/hooks/GameNativeClasses.h"
#include "combat/FZkFightMgr.h"
#include "combat/FZkSimulator.h"
#include "events/FZkEventMgr.h"
#include "game/manager/ZkGame.h"
#include "items/FWTreasureMgr.h"
#include "roles/player/FZkPlayer.h"
#include "roles/managers/FZkRoleMgr.h"
#include "ui/FZkGUIDataMgr.h"
#include "ui/UiRequests.h"
#include "world/CI_ZKGameMapDataManager.h"

#include <cmath>

namespace
{
// Team positions are asked for at most this often, in seconds.
constexpr FLOAT TeamerPosPeriod = 5.0f;
// Money a role may hold for each step of its expansion items.
constexpr DWORD MoneyStep = 5000000;

using ZkGame::Net;
} // namespace

bool FZkGameMgr::IsMateOnline()
{
    return m_FZkRoleMgr && m_FZkRoleMgr->IsPlayerOnline(MateData.MateRoleID);
}

bool FZkGameMgr::IsMarrying()
{
    // The wedding's steps are event marks of the own role.
    const WORD WeddingMarks[] = {18257, 18258, 18259, 28472, 28473};
    if (!m_FZkEventMgr)
        return false;
    for (WORD Mark : WeddingMarks)
        if (m_FZkEventMgr->FindMyDynMarkData(INT(Mark)).MarkID)
            return true;
    return false;
}

bool FZkGameMgr::GetMarried()
{
    return m_FZkEventMgr && m_FZkEventMgr->FindMyBoolMarkData(1601);
}

bool FZkGameMgr::CheckSysGoldKeyState(BYTE Purpose)
{
    guard(FZkGameMgr::CheckSysGoldKeyState);
    // The answer comes later, with the trade-code message.
    GoldKeyPurpose = Purpose;
    if (UZKNet* ZKNet = Net())
        ZKNet->Send_GoldKeyCommand(ZkUiRequest::GoldKeyAsk, reinterpret_cast<const char*>(&GoldKeyPurpose));
    return false;
    unguard;
}

void FZkGameMgr::ForgetTradeLock()
{
    if (m_FWTreasureMgr)
        m_FWTreasureMgr->WipeTypedLockCode();
    bGoldKeyVerified = 0;
}

void FZkGameMgr::UpdateTeamerPosByServer(FLOAT DeltaTime)
{
    guard(FZkGameMgr::UpdateTeamerPosByServer);
    if (TeamerPosTimer < TeamerPosPeriod)
        TeamerPosTimer += DeltaTime;
    if (!m_FZkFightMgr || m_FZkFightMgr->GetTeamMemberCount() < 2 || !bMediumMapOpened ||
        TeamerPosTimer < TeamerPosPeriod)
        return;
    TeamerPosTimer = 0.f;
    if (UZKNet* ZKNet = Net())
        ZKNet->Send_AskTeamMemberPositions();
    unguard;
}

DWORD FZkGameMgr::GetRoleMaxMoney()
{
    if (!m_FZkGUIDataMgr)
        return 0;
    const DWORD A = m_FZkGUIDataMgr->GetItemSpent(8);
    const DWORD B = m_FZkGUIDataMgr->GetItemSpent(9);
    return (A + 2 * B + 1) * MoneyStep;
}

DWORD FZkGameMgr::GetGoldLeafBalance() const
{
    return MyRoleData && MyRoleData->Attrib.Money > 0 ? static_cast<DWORD>(MyRoleData->Attrib.Money) : 0;
}

DWORD FZkGameMgr::GetRoleBankMaxMoney()
{
    if (!m_FZkGUIDataMgr)
        return 0;
    const DWORD A = m_FZkGUIDataMgr->GetItemSpent(10);
    const DWORD B = m_FZkGUIDataMgr->GetItemSpent(11);
    return (A + 2 * B + 1) * MoneyStep;
}

void FZkGameMgr::CheckOtherAttackMe(BYTE AttackerKind, DWORD AttackerID, DWORD TargetID)
{
    guard(FZkGameMgr::CheckOtherAttackMe);
    // Kind 1: an NPC attacks.
    if (MyPlayer && TargetID == MyPlayer->RoleID && AttackerKind == 1 && m_FZkSimulator)
        m_FZkSimulator->CheckNpcAttackMe(AttackerID);
    unguard;
}

bool FZkGameMgr::CheckCanAddRipple(APawn* Pawn)
{
    // The setting names how far down the list ripples go: the own pawn,
    // other players, NPCs, pets.
    const INT Reach = UserSetting.RippleEffect;
    if (!Pawn || Reach == 0)
        return false;
    if (Pawn == MyPawn)
        return true;
    if (Reach >= 2 && Pawn->IsA(AZkBasePawn::StaticClass()))
        return true;
    if (Reach >= 3 && Pawn->IsA(AZkNpcPawn::StaticClass()))
        return true;
    return Reach >= 4 && Pawn->IsA(AZkPetPawn::StaticClass());
}

void FZkGameMgr::SendStopToServer(BYTE Kind, bool StopLocally)
{
    guard(FZkGameMgr::SendStopToServer);
    CI_ZKGameMapDataManager* Map = GGameEngine ? GGameEngine->GetZKMapDataManager() : nullptr;
    FZkPathMove* Follower = GetMyPathMove();
    if (!Map || !Follower)
        return;
    // The own pawn's place from the map's start corner (taken in whole
    // units), each coordinate rounded.
    FVector Corner, End;
    Map->GetStartEnd(Corner, End);
    const FVector& Loc = Follower->GetPawn()->Location;
    const WORD Point[2] = {static_cast<WORD>(std::floor(Loc.X - std::trunc(Corner.X) + 0.5f)),
                           static_cast<WORD>(std::floor(Loc.Y - std::trunc(Corner.Y) + 0.5f))};
    if (UZKNet* ZKNet = Net())
        ZKNet->Send_Move(Kind, 0, Point, static_cast<BYTE>(Follower->GetNowFloorID()));
    if (!StopLocally)
        return;
    // The pawn stops where it is: a path of its current turn.
    ZkMap::FI_PathTurn Now;
    if (Follower->GetNowPathTurn(Now))
        Follower->SetMovePath(&Now, 1);
    unguard;
}
