// The NPC load queue: the NPCs the server announced wait here and are built
// one a frame (those of attack mode 5 last), or at once when some code asks
// for one by ID; the walking ones walk on in the queue meanwhile.
#include "roles/managers/FZkNpcMgr.h"

#include "Client.h"
#include "Engine.h"
#include "combat/FZkSimulator.h"
#include "events/FZkEventMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/RoleWorld.h"
#include "roles/npc/FZkNpc.h"
#include "roles/pawns/AZkNpcPawn.h"
#include "society/FXqSocietyMgr.h"
#include "world/FZkPathMove.h"

#include <cmath>

namespace
{
// A queued walker this near its point has arrived.
const FLOAT QueuedArrival = 10.f;
// A remembered click point this near a new NPC selects it again.
const FLOAT ReselectRadius = 20.f;
// The scenes that show the alliance kingdom's devices (NPC modes 39, 35).
const WORD KingdomScenes[] = {4, 6, 7, 8, 9, 10, 11, 12, 14, 16, 17, 19};

bool InKingdomScene(WORD Scene)
{
    for (WORD S : KingdomScenes)
        if (S == Scene)
            return true;
    return false;
}

// Whether the NPC mode lets the NPC be shown here.
bool Shown(BYTE Mode)
{
    if (Mode == 39 || Mode == 35)
        return InKingdomScene(ZkGame::SceneNo());
    // Without a society manager, mode 54 counts as not shown.
    if (Mode == 54)
        return ZkGame::Society() && ZkGame::Society()->CheckInAllyChallengeScene();
    return true;
}

// Decides whether CheckLoad may build in this call. A missing own player or a scene change blocks
// even a request by ID. A minimized window holds back only the periodic pass (ID 0), and not even
// that while the simulator is on.
bool BuildsNow(DWORD NpcID)
{
    if (!ZkGame::MyPlayer() || ZkGame::Travelling())
        return false;
    if (NpcID)
        return true;
    UViewport* Viewport = ZkRoles::FirstViewport();
    const bool bMinimized = Viewport && Viewport->IsMinimized();
    return !bMinimized || (ZkGame::Simulator() && ZkGame::Simulator()->IsOn());
}

FLOAT HorizontalDistance(const FVector& A, const FVector& B)
{
    return FVector(A.X - B.X, A.Y - B.Y, 0.f).Size();
}

// The NPC the player clicked last, or a friendly one standing on the
// remembered click point, comes back selected.
bool Reselects(const _ZK_NpcAttribData& Data, const FVector& Location)
{
    // A remembered type of 0 means none, so it must not match an NPC whose LayoutIndex is 0.
    if (ZkGame::UIMoveNpcType() && Data.LayoutIndex == ZkGame::UIMoveNpcType())
        return true;
    return ZkGame::UIMoveNpcPending() &&
           HorizontalDistance(ZkGame::UIMoveNpcLocation(), Location) < ReselectRadius &&
           Data.AttackMode <= ZkNpcAttackMode::FriendlyB;
}
} // namespace

// Works out the velocity once from the record's cell, destination and speed class; WalkQueued only
// applies it. Call it again whenever one of these changes, as NpcSetMove does. From (100,100) to
// (130,140) the length is 50, so the direction is (0.6, 0.8) times the speed.
void FZkNpcMgr::SetQueuedVelocity(_ZK_NpcAttribData& Data)
{
    Data.VelocityX = Data.VelocityY = 0.f;
    if (!Data.SpeedClass)
        return;
    FLOAT DX = static_cast<FLOAT>(Data.DestGridX) - Data.GridX;
    FLOAT DY = static_cast<FLOAT>(Data.DestGridY) - Data.GridY;
    const FLOAT Square = DX * DX + DY * DY;
    // Grid points are whole numbers, so this fails only when the NPC already stands on its
    // destination. It prevents a division by zero and leaves the velocity at 0.
    if (Square >= 1e-8f)
    {
        const FLOAT Length = std::sqrt(Square);
        DX /= Length;
        DY /= Length;
    }
    const FLOAT Speed = 2.f * FZkPathMove::SpeedOf(SpeedClassOf(Data.SpeedClass));
    Data.VelocityX = Speed * DX;
    Data.VelocityY = Speed * DY;
}

// Queues a copy, so the caller keeps its record. A null record is ignored.
void FZkNpcMgr::PutNpctoQue(_ZK_NpcAttribData* Data)
{
    guard(FZkNpcMgr::PutNpctoQue);
    if (!Data)
        return;
    // The ID is in use again: a death still pending for it must not strike the NPC announced now.
    const INT Dying = DeathQueue.FindItemIndex(Data->NpcID);
    if (Dying != INDEX_NONE)
        DeathQueue.Remove(Dying);
    // Comes before the mode check, so an announcement that is not shown here still clears the
    // earlier NPC of that ID.
    RemoveNpc(Data->NpcID);
    if (FZkEventMgr* Events = ZkGame::Events())
        if (!Shown(Events->GetNPCMode(Data->LayoutIndex, Data->LayoutMember)))
            return;
    _ZK_NpcAttribData* Copy = new _ZK_NpcAttribData(*Data);
    SetQueuedVelocity(*Copy);
    LoadQueue.AddItem(Copy);
    // Every record added to LoadQueue must be counted here, because TakeQueued counts it down
    // again.
    QueuedIDs.Set(Copy->NpcID, QueuedIDs.FindRef(Copy->NpcID) + 1);
    unguard;
}

// Hands the record over to the caller, who must delete it. Index must be valid. The ID's count
// falls with it: 2 becomes 1, while 1 removes the entry, so no ID stays listed with a count of 0.
_ZK_NpcAttribData* FZkNpcMgr::TakeQueued(INT Index)
{
    _ZK_NpcAttribData* Data = LoadQueue(Index);
    LoadQueue.Remove(Index);
    const INT Left = QueuedIDs.FindRef(Data->NpcID) - 1;
    if (Left > 0)
        QueuedIDs.Set(Data->NpcID, Left);
    else
        QueuedIDs.Remove(Data->NpcID);
    return Data;
}

void FZkNpcMgr::FreeQueued(INT Index)
{
    delete TakeQueued(Index);
}

// The queue still owns the record returned, so don't keep the pointer across a CheckLoad, which
// may build and delete it.
_ZK_NpcAttribData* FZkNpcMgr::FindQueued(DWORD NpcID)
{
    if (!IsQueued(NpcID))
        return nullptr;
    for (_ZK_NpcAttribData* Data : LoadQueue)
        if (Data->NpcID == NpcID)
            return Data;
    return nullptr;
}

// With an ID, gives the oldest record of that NPC. With 0, gives the oldest whose mode is not
// BuiltLast: for queued modes 5, 3, 1 that is index 1.
INT FZkNpcMgr::ChooseQueued(DWORD NpcID) const
{
    if (NpcID)
    {
        if (!IsQueued(NpcID))
            return INDEX_NONE;
        for (INT i = 0; i < LoadQueue.Num(); i++)
            if (LoadQueue(i)->NpcID == NpcID)
                return i;
        return INDEX_NONE;
    }
    for (INT i = 0; i < LoadQueue.Num(); i++)
        if (LoadQueue(i)->AttackMode != ZkNpcAttackMode::BuiltLast)
            return i;
    // Only BuiltLast records are left here, so the oldest of them is taken, unless the queue is
    // empty.
    return LoadQueue.Num() ? 0 : INDEX_NONE;
}

// Replaces any NPC of that ID and returns the new one, or null when its pawn could not be made.
// Status may be null.
FZkNpc* FZkNpcMgr::InsertNpc(DWORD NpcID, WORD LayoutIndex, WORD LayoutMember, FVector Location,
                             FRotator Rotation, WORD NpcType, FZkStatusArray* Status)
{
    guard(FZkNpcMgr::InsertNpc);
    RemoveNpc(NpcID);
    FZkNpc* Npc = new FZkNpc(NpcID, LayoutIndex, LayoutMember, Location, Rotation, NpcType);
    // The constructor can't return a failure, so this flag tells it. The NPC is deleted before it
    // ever enters NpcMap.
    if (!Npc->bPawnReady)
    {
        GNull->Logf(TEXT("Spawn new npctype %d fail!"), NpcID);
        delete Npc;
        return nullptr;
    }
    Npc->SetPawnOwner(Npc);
    Npc->GetSpeechData();
    NpcMap.Set(NpcID, Npc);
    if (ZkGame::Root())
    {
        ZkGame::SetPawnBrightness(Npc->Pawn);
        if (ZkGame::InMatinee())
            Npc->Pawn->bHidden = 1;
    }
    if (Status)
        Npc->Clone(Status);
    return Npc;
    unguard;
}

// Owns Data, which must already be out of the queue, and deletes it whether or not the NPC could
// be built.
void FZkNpcMgr::BuildQueued(_ZK_NpcAttribData* Data)
{
    const FVector Location = ZkRoles::WorldPos(Data->GridX, Data->GridY, nullptr, Data->FloorID);
    FZkNpc* Npc = InsertNpc(Data->NpcID, Data->LayoutIndex, Data->LayoutMember, Location,
                            FRotator(0, Data->Yaw, 0), Data->NpcType, &Data->Status);
    if (Npc)
    {
        APawn* Pawn = Npc->Pawn;
        Npc->FloorID = Data->FloorID;
        // The first position was worked out without a pawn, as none existed yet; now it is worked
        // out again for this pawn.
        Pawn->SetLocation(ZkRoles::WorldPos(Data->GridX, Data->GridY, Pawn, Data->FloorID));
        // An NPC that was still walking in the queue goes on from the cell it had reached there.
        if (Data->SpeedClass)
        {
            const BYTE Class = SpeedClassOf(Data->SpeedClass);
            const FVector Dest = ZkRoles::WorldPos(Data->DestGridX, Data->DestGridY, Pawn, Data->FloorID);
            Pawn->UpdateMovementAnimation(0.f);
            Pawn->GroundSpeed = 2.f * FZkPathMove::SpeedOf(Class);
            Npc->SetMove(static_cast<WORD>(FZkPathMove::VelocityOf(Class)), FVector(Dest.X, Dest.Y, 0.f));
        }
        Npc->AttackMode = Data->AttackMode;
        Npc->Party = Data->Party;
        Npc->Camp = Data->Party;
        FZkEventMgr* Events = ZkGame::Events();
        if (ZkNpcAttackMode::IsFriendly(Data->AttackMode) && Events)
            Npc->SetMissionHint(Events->MyMissionHint(Data->LayoutIndex));
        if (ZkGame::InMatinee())
            Pawn->bHidden = 1;
        else
            Npc->SetFade(FADE_In, 1.f, false);
        // Must follow SetLocation, since the click point is compared with the pawn's final place.
        if (ZkGame::Root() && Reselects(*Data, Pawn->Location))
        {
            ZkGame::UpdateLClickMark(Pawn, 1);
            ZkGame::UpdateTargetActor(Pawn, 1);
            ZkGame::SetMyTouchPawnDist();
        }
    }
    delete Data;
    // Automatic play looks at every monster that comes into view.
    if (Npc && ZkGame::Simulator())
        ZkGame::Simulator()->CheckNpcAttemptToAttackMe(Npc, Npc->Pawn->Location, true);
}

// Moves each walking record by velocity times LoadElapsed: 120 units a second for 0.5 s gives 60
// units.
void FZkNpcMgr::WalkQueued()
{
    for (_ZK_NpcAttribData* Data : LoadQueue)
    {
        if (!Data->SpeedClass)
            continue;
        const FLOAT DX = static_cast<FLOAT>(Data->DestGridX) - Data->GridX;
        const FLOAT DY = static_cast<FLOAT>(Data->DestGridY) - Data->GridY;
        // Compares squares to spare the root. Offsets of 6 and 8 give exactly 100, which counts as
        // arrived: the record snaps to its destination and stands, so BuildQueued starts no walk
        // for it.
        if (DX * DX + DY * DY > QueuedArrival * QueuedArrival)
        {
            Data->GridX = static_cast<WORD>(Data->GridX + static_cast<INT>(LoadElapsed * Data->VelocityX));
            Data->GridY = static_cast<WORD>(Data->GridY + static_cast<INT>(LoadElapsed * Data->VelocityY));
        }
        else
        {
            Data->GridX = Data->DestGridX;
            Data->GridY = Data->DestGridY;
            Data->SpeedClass = 0;
            Data->VelocityX = Data->VelocityY = 0.f;
        }
    }
}

// Builds at most one NPC, then walks those still queued. The elapsed time is used up in each call,
// so no stretch is walked twice.
void FZkNpcMgr::CheckLoad(FLOAT DeltaTime, DWORD NpcID)
{
    guard(FZkNpcMgr::CheckLoad);
    if (DeltaTime > 0.f)
        LoadElapsed += DeltaTime;
    if (LoadQueue.Num() && BuildsNow(NpcID))
    {
        const INT Chosen = ChooseQueued(NpcID);
        // Only a request by ID gets here, as the periodic pass always finds a record in a filled
        // queue.
        if (Chosen == INDEX_NONE)
        {
            LoadElapsed = 0.f;
            return;
        }
        // The record leaves the queue before building starts, so a lookup made during the build
        // can't choose it again.
        BuildQueued(TakeQueued(Chosen));
    }
    WalkQueued();
    LoadElapsed = 0.f;
    unguard;
}

// Passes no time, so the queued walkers don't advance. Null when the NPC is neither queued nor
// built, or when building is blocked or fails.
FZkNpc* FZkNpcMgr::GetNpcbyID(DWORD NpcID)
{
    CheckLoad(0.f, NpcID);
    return NpcMap.FindRef(NpcID);
}
