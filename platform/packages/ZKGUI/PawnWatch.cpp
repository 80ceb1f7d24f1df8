/*
 * Turns the pawns drawn in the level into play log lines by comparing each one with the record
 * kept of it in Seen. Tick clears the marks on the records, walks the level's actors to mark, add
 * or replace records, and then drops the unmarked ones as gone. A new pawn gets its record from
 * SeeNew and is compared from the next frame on. The Watch methods share that record: they compare
 * with what the last frame left in it, log a difference, then store the present state.
 */
#include "PawnWatch.h"

#include "Engine.h"
#include "PawnLooks.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
const INT SteadyAlphaFrames = 10;

// The alpha the pawn is drawn with.
INT DrawnAlpha(const APawn* Pawn)
{
    // Without the flag DrawAlpha is not looked at, so a value of 0 left in it does not make the
    // pawn count as undrawn.
    return (Pawn->ZkActorFlags & AActor::ZKF_AlphaDrawing) ? Pawn->DrawAlpha : 255;
}

ULevel* CurrentLevel()
{
    // With no game engine or level the result is null; Tick then marks nothing, and each pawn
    // still in Seen is logged as gone.
    UGameEngine* Game = Cast<UGameEngine>(GEngine);
    return Game ? Game->GLevel : nullptr;
}

FString MapSpot(UZK_GUIController& GUI, const FVector& World)
{
    FGUINativeWorldToMap Spot;
    Spot.World = World;
    GUI.CallNative(TEXT("ZkWorldToMap"), Spot);
    return FString::Printf(TEXT("%d,%d"), Spot.X, Spot.Y);
}

// The pawn's role as the lines name it (kind and ID) and its name; false for
// a pawn of no role of the game.
bool RoleOf(UZK_GUIController& GUI, APawn* Pawn, FString& Who, FString& Name)
{
    FGUINativeGamePawn Role;
    Role.Pawn = Pawn;
    if (!GUI.CallNative(TEXT("GetGamePawn"), Role) || !Role.ReturnValue)
        return false;
    Who = FString::Printf(TEXT("%s %d"), *Role.Kind, Role.ID);
    Name = Role.Name;
    return true;
}
} // namespace

void FPawnWatch::WatchLooks(APawn* Pawn, FSeen& S)
{
    const FString Looks = DescribePawnLooks(Pawn);
    // Looks must match the last frame's before they are logged: A, A, B, C, C gives a line for A
    // and one for C, and the single frame of B is passed over.
    if (Looks == S.LastLooks && Looks != S.LoggedLooks)
    {
        FPlayLog::Get().Line(FString(TEXT("looks: ")) + S.Who + TEXT(" ") + Looks);
        S.LoggedLooks = Looks;
    }
    S.LastLooks = Looks;
}

void FPawnWatch::WatchAlpha(APawn*, FSeen& S, INT Alpha)
{
    const INT Direction = Alpha < S.LastAlpha ? -1 : (Alpha > S.LastAlpha ? 1 : 0);
    if (Direction && Direction != S.FadeDirection)
        FPlayLog::Get().Line(FString(TEXT("fades ")) + (Direction < 0 ? TEXT("out: ") : TEXT("in: ")) +
                             S.Who);
    // A change restarts the count. The count runs on past ten, so the test for exactly ten lets
    // one steady stretch log at most once: 255, 200, 150 logs "fades out" at 200, then "alpha: ...
    // 150" at the tenth further frame of 150.
    if (Direction)
    {
        S.FadeDirection = Direction;
        S.SteadyFrames = 0;
    }
    else if (++S.SteadyFrames == SteadyAlphaFrames && Alpha != S.LoggedAlpha)
    {
        FPlayLog::Get().Line(FString(TEXT("alpha: ")) + S.Who + FString::Printf(TEXT(" %d"), Alpha));
        S.LoggedAlpha = Alpha;
        S.FadeDirection = 0;
    }
    S.LastAlpha = Alpha;
}

void FPawnWatch::WatchAnim(APawn* Pawn, FSeen& S)
{
    // NPCs and scene devices tell what they play.
    const bool bTells = Pawn->IsAZkNpcPawn() || S.Who.Left(7) == TEXT("device ");
    UMeshInstance* Instance = bTells ? Pawn->GetMeshInstance() : nullptr;
    const FName Anim = Instance ? Instance->GetActiveAnimSequence(0) : FName(NAME_None);
    // An empty sequence leaves LoggedAnim alone, so the same animation starting again after a
    // pause is not told twice.
    if (Anim == S.LoggedAnim || Anim == NAME_None)
        return;
    // Stored before walks are filtered out, so an animation played again after a walk gets a new
    // line.
    S.LoggedAnim = Anim;
    // Walks and stands are told by the walk lines.
    const FString Name = *Anim;
    if (Name.Left(4) == TEXT("walk") || Name.Left(3) == TEXT("run") || Name.Left(4) == TEXT("idle"))
        return;
    FPlayLog::Get().Line(FString(TEXT("plays: ")) + S.Who + TEXT(" ") + Name);
}

void FPawnWatch::WatchWalk(UZK_GUIController& GUI, APawn* Pawn, FSeen& S)
{
    const bool bWalking = Pawn->bZkMoving != 0;
    // A new target during a walk gives another "walks" line with no "stops" between.
    if (bWalking && (!S.bWalking || Pawn->ZkMoveTarget != S.WalkTarget))
        FPlayLog::Get().Line(FString(TEXT("walks: ")) + S.Who + TEXT(" to ") +
                             MapSpot(GUI, Pawn->ZkMoveTarget));
    else if (!bWalking && S.bWalking)
        FPlayLog::Get().Line(FString(TEXT("stops: ")) + S.Who + TEXT(" at ") + MapSpot(GUI, Pawn->Location));
    S.bWalking = bWalking;
    S.WalkTarget = Pawn->ZkMoveTarget;
}

void FPawnWatch::SeeNew(UZK_GUIController& GUI, APawn* Pawn, const FString& Who, const FString& Name,
                        INT Alpha)
{
    FPlayLog::Get().Line(FString(TEXT("seen: ")) + Who + TEXT(" ") + FPlayLog::Quoted(Name) + TEXT(" at ") +
                         MapSpot(GUI, Pawn->Location) + FString::Printf(TEXT(" alpha %d"), Alpha));
    // Assigning a fresh FSeen clears all that was remembered under this address.
    FSeen& S = Seen[Pawn] = FSeen();
    S.Who = Who;
    // The "seen" line has just given this alpha, so it counts as logged.
    S.LoggedAlpha = S.LastAlpha = Alpha;
    S.bStillDrawn = true;
    S.Order = ++Sightings;
}

void FPawnWatch::Tick(UZK_GUIController& GUI)
{
    for (auto& Entry : Seen)
        Entry.second.bStillDrawn = false;
    if (ULevel* Level = CurrentLevel())
        for (AActor* Actor : Level->Actors)
        {
            APawn* Pawn = Actor && !Actor->bDeleteMe && !Actor->bHidden ? Actor->GetAPawn() : nullptr;
            FString Who, Name;
            // RoleOf calls into the game, so it comes last, after the cheaper tests.
            if (!Pawn || DrawnAlpha(Pawn) == 0 || !RoleOf(GUI, Pawn, Who, Name))
                continue;
            const INT Alpha = DrawnAlpha(Pawn);
            auto Found = Seen.find(Pawn);
            // The same address with another kind or ID is another pawn: the old record is logged
            // as gone and erased, and the pawn goes on as new.
            if (Found != Seen.end() && Found->second.Who != Who)
            {
                FPlayLog::Get().Line(FString(TEXT("gone: ")) + Found->second.Who);
                Seen.erase(Found);
                Found = Seen.end();
            }
            if (Found == Seen.end())
            {
                SeeNew(GUI, Pawn, Who, Name, Alpha);
                continue;
            }
            FSeen& S = Found->second;
            S.bStillDrawn = true;
            WatchLooks(Pawn, S);
            WatchWalk(GUI, Pawn, S);
            WatchAnim(Pawn, S);
            WatchAlpha(Pawn, S, Alpha);
        }
    for (auto It = Seen.begin(); It != Seen.end();)
    {
        if (It->second.bStillDrawn)
        {
            ++It;
            continue;
        }
        // The pawn may no longer exist here, so the line uses the stored Who and leaves the
        // pointer alone.
        FPlayLog::Get().Line(FString(TEXT("gone: ")) + It->second.Who);
        It = Seen.erase(It);
    }
}
