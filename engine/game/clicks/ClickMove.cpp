// Click-to-move: the route from the own player's turn to the clicked turn,
// its first six points prepared for the server (the rest queued until the
// server confirms the chunk), the paced sending, and the clicks made by
// program and on the map window.
#include "Engine.h"

#include "combat/FZkFightMgr.h"
#include "data/ZKNet.h"
#include "events/FZkEventMgr.h"
#include "game/hooks/AZKDynamicProjector.h"
#include "game/clicks/ClickHelpers.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GUIStateFlags.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameRequests.h"
#include "pets/FTzPetMgr.h"
#include "roles/RoleRequests.h"
#include "roles/npc/FZkNpc.h"
#include "roles/managers/FZkNpcMgr.h"
#include "roles/player/FZkPlayer.h"
#include "world/CI_ZKGameMapDataManager.h"
#include "world/VORN_ScenePathMgr.h"

#include <algorithm>
#include <cmath>

namespace
{
// The pawn's speeds while the client walks alone (no server) and while a
// move is stopped for a new one; the early local move's first step, along
// the first leg, and its speed cap.
constexpr FLOAT OfflineSpeed = 250.f;
// Set on the pawn by LeftClickMove just before it asks for the stop, when no early move is made.
constexpr FLOAT StoppingSpeed = 200.f;
constexpr FLOAT EarlyStepLength = 200.f;
constexpr FLOAT EarlySpeedCap = 1000.f;
// The status kinds that keep the own pawn from starting its move before
// the server answers (taken from their use here: the early local move waits
// for the server's path while either holds).
constexpr EStatusKind NoEarlyMoveA = 9, NoEarlyMoveB = 10;

using FMapTurn = ZkMap::FI_PathTurn;

// The most points one move message carries. The send buffer, the queue and the limit on skill
// moves all follow from it.
const INT ChunkPoints = 6;
// A click closer than this to the pawn, measured flat, starts no walk.
const FLOAT NearDest = 20.f;

// Coordinates travel as whole units from the map's start corner, rounded to the nearest: world
// 1000.6 with corner -200 becomes 1201. The offset has to lie within 0 to 65535 to fit a WORD.
WORD WireCoord(FLOAT World, FLOAT Corner)
{
    return static_cast<WORD>(std::floor(World - Corner + 0.5f));
}

::FI_PathTurn WirePoint(const FVector& Loc, const FVector& Corner, const FMapTurn& Turn)
{
    ::FI_PathTurn P;
    P.X = WireCoord(Loc.X, Corner.X);
    P.Y = WireCoord(Loc.Y, Corner.Y);
    // The ID goes out as a floor only for floor turns; the other types report floor 0.
    P.FloorID = static_cast<WORD>(Turn.Type == ZkMap::PATHTURN_Floor ? Turn.ID : 0);
    P.Contact = static_cast<WORD>(Turn.ContactIdx);
    return P;
}

// Gate for every walk that goes through LeftClickMove. A nonzero ground activity lifts the bar for
// co-mounting but none of the other bars.
bool FreeToMove(FZkGameMgr& Mgr, FZkPlayer& Own)
{
    const bool bGroundActivity = Mgr.m_FZkFightMgr && Mgr.m_FZkFightMgr->GetClickGroundActivityID();
    // A knock-back or a move the server drives keeps the pawn on the
    // server's way until it ends.
    return (!Own.IsCoMounting() || bGroundActivity) && !Own.IsActivatingNonmovingInnerKungfu() &&
           !Own.IsCastingChannelKungfu() && !Own.bKnockBack && !Own.bMoveEffect;
}

bool GroundTargetMode(FZkGameMgr& Mgr)
{
    return Mgr.m_FZkFightMgr && Mgr.m_FZkFightMgr->IsClickGroundMode();
}

// Sends a bare report with no points, used when a route cannot be planned. Without a network
// object it does nothing.
void SendMove(BYTE Kind)
{
    if (UZKNet* Net = ZkClick::Net())
        Net->Send_Move(Kind, 0, nullptr, 0);
}

// Plans the route from the own player's turn; false (after telling the
// player or the server) when there is none.
bool PlanRoute(FZkGameMgr& Mgr, CI_ZKGameMapDataManager& Map, FMapTurn& Dest, FMapTurn* Path, INT& Count)
{
    // The failure counters live in the manager so that they last from click to click.
    FZkGameMgr::FClickCounters& C = Mgr.ClickCounters;
    FMapTurn Start;
    FZkPathMove* Follower = Mgr.GetMyPathMove();
    if (!Follower || !Follower->GetNowPathTurn(Start) || !Map.CheckStartTurn(Start))
    {
        // A standing pawn reports the bad start at once. A moving one may just be between two
        // turns, so its failures are counted and the third one is reported.
        if (!Mgr.GetMyPawn()->bZkMoving || ++C.BadStarts >= 3)
        {
            C.BadStarts = 0;
            SendMove(UZKNet::MOVE_BadStart);
        }
        GNull->Log(TEXT("!pZKMapDataManager->CheckStartTurn( StartPosTurn )"));
        return false;
    }
    if (!Map.PathFinding(Start, Dest, Path, FZkGameMgr::MAX_CLICK_PATH, Count))
    {
        // The player is told of each failure, the server only of every third.
        if (++C.PathFailures >= 3)
        {
            C.PathFailures = 0;
            SendMove(UZKNet::MOVE_NoPath);
        }
        ZkClick::HUDLatest(ZkClick::Yellow, 3.f, "未成功搜尋到移動路徑");
        return false;
    }
    // A skill move must fit into one message without a queue: five points pass, six are refused.
    // The skill move and the target are dropped here, or the next plain click would still count as
    // a skill move.
    if (Count >= ChunkPoints && Mgr.SkillMove)
    {
        Mgr.SkillMove = 0;
        ZkClick::HUD(ZkClick::Yellow, 3.f, "受地形阻礙,發招失敗");
        Mgr.UpdateTargetActor(nullptr, 0);
        return false;
    }
    // Comes after all refusals, so a rejected route never replaces the one on display.
    Map.SetDisplayPath(Path, Count);
    return true;
}

// The first chunk goes to the send buffer, the rest to the queue (its
// first turn is the chunk's last point).
void PrepareChunk(FZkGameMgr& Mgr, CI_ZKGameMapDataManager& Map, const FMapTurn* Path, INT& Count)
{
    if (Count > ChunkPoints)
    {
        // The chunk's last point is queued again as the start of the next chunk. With 9 turns,
        // turns 0 to 5 are sent and 4 are queued, turns 5 to 8. Exactly 6 turns leave no queue.
        Mgr.QueuedTurnCount = Count - (ChunkPoints - 1);
        std::copy(Path + ChunkPoints - 1, Path + Count, Mgr.QueuedTurns);
        Count = ChunkPoints;
    }
    else
        Mgr.QueuedTurnCount = 0;
    FVector Corner, End;
    Map.GetStartEnd(Corner, End);
    FZkGameMgr::FClickSendBuffer& Buf = Mgr.ClickSend;
    Buf.bSurfaceChange = 0;
    // The first point is where the pawn really stands, while its floor and contact come from the
    // planned first turn.
    Buf.Points[0] = WirePoint(Mgr.GetMyPawn()->Location, Corner, Path[0]);
    for (INT i = 1; i < Count; i++)
    {
        Buf.Points[i] = WirePoint(Path[i].Loc, Corner, Path[i]);
        // A change of turn type along the chunk selects another message kind in CheckSendLeftClick
        // and rules out the early move. On stepping back to terrain the contact is that of the
        // turn being left.
        if (Path[i].Type != Path[i - 1].Type)
        {
            Buf.bSurfaceChange = 1;
            if (Path[i].Type == ZkMap::PATHTURN_Terrain)
                Buf.Points[i].Contact = static_cast<WORD>(Path[i - 1].ContactIdx);
        }
    }
    Buf.Count = Count;
    // Frees CheckSendLeftClick to send the chunk just prepared.
    Mgr.SendSuppressed = 0;
}

// Must run after PrepareChunk, which sets the surface flag read here. The early start is a guess
// at the server's answer, so it is limited to a quick connection (under 0.3), plain ground, no
// destination still pending from an earlier send, and a pawn that nothing holds back.
bool MayMoveEarly(FZkGameMgr& Mgr, FZkPlayer& Own, const FMapTurn* Path, INT Count, bool bSendToServer)
{
    const bool bFloorTurn =
        std::any_of(Path, Path + Count, [](const FMapTurn& T) { return T.Type == ZkMap::PATHTURN_Floor; });
    const bool bPetBlocks = Mgr.m_FTzPetMgr && Mgr.m_FTzPetMgr->bCallOutPending;
    return !Mgr.ClickSend.bSurfaceChange && !Mgr.PendingDestX && !Mgr.PendingDestY &&
           Mgr.MoveRoundTrip < 0.3f && bSendToServer && !bFloorTurn && !Mgr.SkillMove &&
           !GroundTargetMode(Mgr) && !Own.IsDazing() && !Own.IsKnockDown() && !bPetBlocks &&
           !Own.IsInStatusKind(NoEarlyMoveA) && !Own.IsInStatusKind(NoEarlyMoveB);
}

// The own pawn starts along the first leg before the server answers.
void MoveEarly(FZkGameMgr& Mgr, const FMapTurn* Path, INT Count)
{
    APawn* Pawn = Mgr.GetMyPawn();
    // The old move is ended with the server before the new one begins locally.
    if (Pawn->bZkMoving)
        Mgr.SendStopToServer(UZKNet::MOVE_Stop, false);
    FZkPathMove* Follower = Mgr.GetMyPathMove();
    if (!Follower)
        return;
    const FLOAT Speed = std::min(Follower->GetSavedMoveSpeed(), EarlySpeedCap);
    Pawn->GroundSpeed = Speed;
    Mgr.MoveSentTime = static_cast<FLOAT>(appSeconds());
    // A route of one turn gives a zero leg, so the move's goal is the pawn's own place.
    const FVector Leg = Count > 1 ? Path[1].Loc - Pawn->Location : FVector();
    // Long legs are cut to 200 units: a leg of 500 is scaled by 0.4. Shorter legs are walked to
    // their end, which keeps the pawn near its start until the server's path arrives.
    const FLOAT Len = Leg.Size();
    const FVector To =
        Len > EarlyStepLength ? Pawn->Location + Leg * (EarlyStepLength / Len) : Pawn->Location + Leg;
    Follower->SetMove(static_cast<WORD>(Speed), To);
}

// A click-ground martial art of kind 16 needs a free straight way; its end
// is pulled back into the art's reach.
bool PrepareGroundSkill(FZkGameMgr& Mgr)
{
    // Called only in ground target mode, which already implies a fight manager, so the pointer is
    // not tested.
    FZkFightMgr* Fight = Mgr.m_FZkFightMgr;
    const WORD ArtID = Fight->GetClickGroundKungfuID();
    WogonDataType* Art = Fight->GetWogonData(ArtID);
    FZkGameMgr::FClickSendBuffer& Buf = Mgr.ClickSend;
    if (!Art || Art->Type != WT_Ground)
        return true;
    // A free straight way has just a start and an end. Any further point means that the route
    // bends around something.
    if (Buf.Count != 2)
    {
        ZkClick::HUDLatest(ZkClick::Yellow, 5.f, "路徑中有障礙物");
        return false;
    }
    // The end is kept 10 units inside the reach. With Reach 290 and an offset of (300, 400), the
    // length is 500 and the end moves to (174, 232) from the start. Both points are already in
    // wire units, so the result is rounded again.
    const FLOAT Reach = Fight->GetAttackDistance(ArtID, 0, Art, true) - 10.f;
    const FLOAT DX = Buf.Points[1].X - Buf.Points[0].X, DY = Buf.Points[1].Y - Buf.Points[0].Y;
    const FLOAT Len = std::sqrt(DX * DX + DY * DY);
    if (Len > Reach && Len > 0.f)
    {
        Buf.Points[1].X = static_cast<WORD>(std::floor(Buf.Points[0].X + DX * Reach / Len + 0.5f));
        Buf.Points[1].Y = static_cast<WORD>(std::floor(Buf.Points[0].Y + DY * Reach / Len + 0.5f));
    }
    return true;
}
} // namespace

// Plans a route, or takes up the queued rest of the last one, and leaves a chunk in the send
// buffer; CheckSendLeftClick does the actual sending. SendToServer decides only about the early
// start and the stop, for the chunk is buffered in either case.
void FZkGameMgr::LeftClickMove(ZkMap::FI_PathTurn& Dest, bool SendToServer)
{
    guard(FZkGameMgr::LeftClickMove);
    APawn* Pawn = GetMyPawn();
    FZkPlayer* Own = GetMyPlayer();
    CI_ZKGameMapDataManager* Map = ZkClick::MapData();
    if (!Pawn || !Own || !Map || !FreeToMove(*this, *Own))
        return;
    FMapTurn Path[MAX_CLICK_PATH];
    INT Count = 0;
    // While turns are queued, Dest is ignored and the walk goes on along the queue. A caller with
    // a new destination must therefore set QueuedTurnCount to 0 first, as SimLeftClick and
    // UILeftClickMove do.
    if (!QueuedTurnCount)
    {
        // A click on a seated player only asks to stand up; walking takes another click.
        if (Own->SitStatus == ZST_Zazen || Own->SitStatus == ZST_Seat1)
        {
            if (UZKNet* Net = ZkClick::Net())
                Net->Send_Emotion(ZkRoleRequest::PostureKind, ZkRoleRequest::PostureStand, 0);
            return;
        }
        if (ZkClick::Dist2D(Dest.Loc, Pawn->Location) < NearDest ||
            !PlanRoute(*this, *Map, Dest, Path, Count))
            return;
    }
    else
    {
        // Copied out first, because PrepareChunk writes the shorter rest back into the same queue.
        Count = std::min<INT>(QueuedTurnCount, MAX_CLICK_PATH);
        std::copy(QueuedTurns, QueuedTurns + Count, Path);
    }
    // The old mark is hidden first and set again at the route's end only if there is no target
    // actor. In ground target mode the mark is left alone.
    if (!GroundTargetMode(*this) && DestMark)
    {
        DestMark->ZkFlags |= AZKDynamicProjector::FLAG_Hidden;
        if (!TargetActor)
            UpdateDestMark(Path[Count - 1].Loc);
    }
    // Without a server nobody confirms chunks, so the mover gets the whole path at once.
    if (!ZkClick::Connected())
    {
        Pawn->GroundSpeed = OfflineSpeed;
        if (FZkPathMove* Follower = GetMyPathMove())
            Follower->SetMovePath(Path, Count);
        return;
    }
    PrepareChunk(*this, *Map, Path, Count);
    if (MayMoveEarly(*this, *Own, Path, Count, SendToServer))
        MoveEarly(*this, Path, Count);
    else if (SendToServer && Pawn->bZkMoving)
    {
        if (GroundTargetMode(*this))
            SendStopToServer(UZKNet::MOVE_Stop, true);
        else
        {
            Pawn->GroundSpeed = StoppingSpeed;
            SendStopToServer(UZKNet::MOVE_Stop, false);
        }
    }
    unguard;
}

// Sends the buffered chunk once the interval has passed. Since LeftClickMove overwrites the
// buffer, several clicks within one interval end in a single message with the last route.
void FZkGameMgr::CheckSendLeftClick(FLOAT DeltaSeconds)
{
    guard(FZkGameMgr::CheckSendLeftClick);
    FClickSendBuffer& Buf = ClickSend;
    Buf.Clock += DeltaSeconds;
    // The pause follows the round trip within limits: 0.4 gives 0.3, 0.7 gives 0.42 and 1.0 gives
    // 0.5.
    const FLOAT Interval = Clamp(0.6f * MoveRoundTrip, 0.3f, 0.5f);
    if (Buf.Clock <= Interval || Buf.Count <= 0 || SendSuppressed)
        return;
    UZKNet* Net = ZkClick::Net();
    if (!GroundTargetMode(*this))
    {
        if (Net && SkillMove)
            Net->Send_MoveForKungfu(Buf.Count, Buf.Points, SkillMoveID);
        else if (Net)
            // The floor of a chunk is its start's.
            Net->Send_Move(Buf.bSurfaceChange ? UZKNet::MOVE_PathNewSurface : UZKNet::MOVE_Path, Buf.Count,
                           Buf.Points, static_cast<BYTE>(Buf.Points[0].FloorID));
        // Remembers the chunk's end as pending, which keeps MayMoveEarly from starting another
        // move ahead of the server.
        PendingDestX = Buf.Points[Buf.Count - 1].X;
        PendingDestY = Buf.Points[Buf.Count - 1].Y;
    }
    else if (GroundMark && (GroundMark->ZkFlags & AZKDynamicProjector::FLAG_Shown) &&
             PrepareGroundSkill(*this))
        m_FZkFightMgr->SendClickGroundKungfu(Buf.Points[Buf.Count - 1].X, Buf.Points[Buf.Count - 1].Y);
    // The buffer is emptied even when the ground skill was refused, so the refusal is shown once
    // and not again at every interval.
    Buf.Clock = 0.f;
    Buf.Count = 0;
    unguard;
}

bool FZkGameMgr::SimLeftClick(FVector Dest)
{
    guard(FZkGameMgr::SimLeftClick);
    const DOUBLE Now = appSeconds();
    if (Now - ClickCounters.LastSimClick < 0.3)
        return false;
    // Noted before the other tests, so a refused click also starts the 0.3 second wait.
    ClickCounters.LastSimClick = Now;
    APlayerController* PC = ZkClick::ViewportController();
    CI_ZKGameMapDataManager* Map = ZkClick::MapData();
    // A fade value other than exactly 0 or 1 means the screen is in the middle of a fade.
    if (!PC || (PC->ScreenFade != 0.f && PC->ScreenFade != 1.f) || !Map ||
        (m_FZkEventMgr && m_FZkEventMgr->bEventRunning))
        return false;
    if (FZkPlayer* Own = GetMyPlayer())
    {
        // Meditation is ended by its own command; other sitting states just refuse the click.
        if (Own->SitStatus == ZST_Zazen)
        {
            if (UZKNet* Net = ZkClick::Net())
                Net->Send_ZazenCommand(ZkGameRequest::ZazenEnd, 0);
            return false;
        }
        if (Own->SitStatus)
            return false;
    }
    if (ZkClick::MouseOverUI())
        return false;
    FMapTurn Turn;
    const FLOAT HeightAllowance = 40.f;
    Map->LocToPathTurn(Dest, HeightAllowance, Turn);
    // The old queue goes first, or the walk would follow it instead.
    QueuedTurnCount = 0;
    LeftClickMove(Turn, true);
    GGUIStateFlags &= ~GUISTATE_ChaseCamera;
    return true;
    unguard;
}

bool FZkGameMgr::UILeftClickMove(INT MapX, INT MapY, FVector World, INT NpcType, bool ToNpc,
                                 bool UseMapCoordinates)
{
    guard(FZkGameMgr::UILeftClickMove);
    const DOUBLE Now = appSeconds();
    if (Now - ClickCounters.LastUIClick < 0.5 || !CanbeLeftClick())
        return false;
    // Set only after both tests passed, so clicks that come too early do not prolong the wait.
    ClickCounters.LastUIClick = Now;
    CI_ZKGameMapDataManager* Map = ZkClick::MapData();
    if (!Map)
        return false;
    if (m_VORN_ScenePathMgr)
    {
        // A click flagged as the scene path's own just uses up the flag; any other click ends the
        // scene path walk.
        if (m_VORN_ScenePathMgr->IsScenePathDoClick())
            m_VORN_ScenePathMgr->ResetIsScenePathDoClick();
        else
            m_VORN_ScenePathMgr->StopScenePathMove();
    }
    FVector Dest = World;
    if (UseMapCoordinates)
    {
        FVector Corner, End;
        Map->GetStartEnd(Corner, End);
        // Map coordinates count from the map's start corner. The height stays at the corner's
        // unless the terrain supplies one.
        Dest = Corner + FVector(static_cast<FLOAT>(MapX), static_cast<FLOAT>(MapY), 0.f);
        INT Height = 0;
        if (Map->GetTerrainHeight(Dest, Height))
            Dest.Z = static_cast<FLOAT>(Height);
    }
    // The old target goes first; otherwise CheckTouch would keep leading the player back to it.
    UpdateLClickMark(nullptr, 0);
    UpdateTargetActor(nullptr, 0);
    UIMoveNpcType = 0;
    UIMoveNpcLocation = FVector(0, 0, 0);
    UIMoveNpcPending = 0;
    if (ToNpc)
    {
        // The goal is noted before the search, so it stays pending if the NPC is not in the list
        // yet.
        UIMoveNpcType = NpcType;
        UIMoveNpcLocation = Dest;
        UIMoveNpcPending = 1;
        FZkNpc* Found = nullptr;
        if (m_FZkNpcMgr)
            for (auto& Pair : m_FZkNpcMgr->NpcMap)
                if (FZkNpc* Npc = Pair.Value;
                    Npc && Npc->Pawn &&
                    (Npc->NpcType == NpcType || ZkClick::Dist2D(Npc->Pawn->Location, Dest) < 20.f))
                {
                    // The first NPC of the wanted type, or one within 20 units of the point, is
                    // taken; nearer ones later in the map are not looked for.
                    Found = Npc;
                    break;
                }
        if (Found)
        {
            UpdateLClickMark(Found->Pawn, ZkClick::HIT_Pawn);
            UpdateTargetActor(Found->Pawn, ZkClick::HIT_Pawn);
            // Needs the new target in place, because the distance is worked out from TargetActor.
            ZkSetMyTouchPawnDist();
            UIMoveNpcType = 0;
            UIMoveNpcLocation = FVector(0, 0, 0);
            UIMoveNpcPending = 0;
        }
        if (APawn* Pawn = GetMyPawn())
        {
            // Stops 40 units short so as not to walk into the NPC, unless that nearer point is
            // blocked.
            const FVector Nearer = ZkClick::PointTowards(Dest, Pawn->Location, 40.f);
            if (!Map->IsObstacle(Nearer))
                Dest = Nearer;
        }
    }
    FMapTurn Turn;
    const FLOAT HeightAllowance = 1000.f;
    // Still reports the click as handled: the target and pending NPC set above remain, though no
    // walk starts.
    if (!Map->LocToPathTurn(Dest, HeightAllowance, Turn))
        return true;
    QueuedTurnCount = 0;
    LeftClickMove(Turn, true);
    if (UserSetting.ChaseCam)
        GGUIStateFlags |= GUISTATE_ChaseCamera;
    return true;
    unguard;
}
