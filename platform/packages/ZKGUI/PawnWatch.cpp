#include "PawnWatch.h"

#include "Engine.h"
#include "PawnLooks.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"

namespace
{
// The alpha the pawn is drawn with.
INT DrawnAlpha(const APawn* Pawn)
{
    return (Pawn->ZkActorFlags & AActor::ZKF_AlphaDrawing) ? Pawn->DrawAlpha : 255;
}

ULevel* CurrentLevel()
{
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
} // namespace

void FPawnWatch::WatchLooks(APawn* Pawn, FSeen& S)
{
    const FString Looks = DescribePawnLooks(Pawn);
    if (Looks == S.LastLooks && Looks != S.LoggedLooks)
    {
        FPlayLog::Get().Line(FString(TEXT("looks: ")) + S.Who + TEXT(" ") + Looks);
        S.LoggedLooks = Looks;
    }
    S.LastLooks = Looks;
}

void FPawnWatch::WatchWalk(UZK_GUIController& GUI, APawn* Pawn, FSeen& S)
{
    const bool bWalking = Pawn->bZkMoving != 0;
    if (bWalking && (!S.bWalking || Pawn->ZkMoveTarget != S.WalkTarget))
        FPlayLog::Get().Line(FString(TEXT("walks: ")) + S.Who + TEXT(" to ") +
                             MapSpot(GUI, Pawn->ZkMoveTarget));
    else if (!bWalking && S.bWalking)
        FPlayLog::Get().Line(FString(TEXT("stops: ")) + S.Who + TEXT(" at ") + MapSpot(GUI, Pawn->Location));
    S.bWalking = bWalking;
    S.WalkTarget = Pawn->ZkMoveTarget;
}

void FPawnWatch::Tick(UZK_GUIController& GUI)
{
    for (auto& Entry : Seen)
        Entry.second.bStillDrawn = false;
    if (ULevel* Level = CurrentLevel())
        for (AActor* Actor : Level->Actors)
        {
            APawn* Pawn = Actor && !Actor->bDeleteMe && !Actor->bHidden ? Actor->GetAPawn() : nullptr;
            if (!Pawn || DrawnAlpha(Pawn) == 0)
                continue;
            auto Found = Seen.find(Pawn);
            const INT Alpha = DrawnAlpha(Pawn);
            if (Found == Seen.end())
            {
                FGUINativeGamePawn Role;
                Role.Pawn = Pawn;
                if (!GUI.CallNative(TEXT("GetGamePawn"), Role) || !Role.ReturnValue)
                    continue;
                FGUINativeWorldToMap Spot;
                Spot.World = Pawn->Location;
                GUI.CallNative(TEXT("ZkWorldToMap"), Spot);
                const FString Who = FString::Printf(TEXT("%s %d"), *Role.Kind, Role.ID);
                FPlayLog::Get().Line(FString(TEXT("seen: ")) + Who + TEXT(" ") + FPlayLog::Quoted(Role.Name) +
                                     FString::Printf(TEXT(" at %d,%d alpha %d"), Spot.X, Spot.Y, Alpha));
                FSeen& S = Seen[Pawn];
                S.Who = Who;
                S.LoggedAlpha = S.LastAlpha = Alpha;
                S.bStillDrawn = true;
                continue;
            }
            FSeen& S = Found->second;
            S.bStillDrawn = true;
            WatchLooks(Pawn, S);
            WatchWalk(GUI, Pawn, S);
            if (Alpha == S.LastAlpha && Alpha != S.LoggedAlpha)
            {
                FPlayLog::Get().Line(FString(TEXT("alpha: ")) + S.Who + FString::Printf(TEXT(" %d"), Alpha));
                S.LoggedAlpha = Alpha;
            }
            S.LastAlpha = Alpha;
        }
    for (auto It = Seen.begin(); It != Seen.end();)
    {
        if (It->second.bStillDrawn)
        {
            ++It;
            continue;
        }
        FPlayLog::Get().Line(FString(TEXT("gone: ")) + It->second.Who);
        It = Seen.erase(It);
    }
}
