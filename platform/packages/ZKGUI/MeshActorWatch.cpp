/*
 * Compares the level's actors with a map of those already seen and logs the differences. A tick
 * clears each entry's mark, walks the level to add new meshes and to mark and measure known ones,
 * then drops the entries left unmarked. The map's keys serve for lookup only: the name for the
 * "gone" line is kept in the entry, so an actor that has left the level is not read.
 */
#include "MeshActorWatch.h"

#include "Engine.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
ULevel* CurrentLevel()
{
    UGameEngine* Game = Cast<UGameEngine>(GEngine);
    return Game ? Game->GLevel : nullptr;
}

// The game's avatar mesh, as the engine knows it by its class name.
UClass* AvatarMeshClass()
{
    return appFindClass(TEXT("Engine.ZkAvatarMesh"));
}

// Shown by itself: an avatar mesh with a mesh, on no pawn and owned by none
// (parts hang on a pawn and are told with its looks).
bool IsFreeStanding(const AActor* Actor, const UClass* AvatarMesh)
{
    // The class has to match exactly, so a subclass does not count. A null actor or a class that
    // was not found gives false before anything is read through the pointer.
    return Actor && AvatarMesh && !Actor->bDeleteMe && !Actor->bHidden && Actor->Mesh && !Actor->Base &&
           !Actor->Owner && Actor->GetClass() == AvatarMesh;
}

FString Shown(UZK_GUIController& GUI, AActor* Actor, const FString& Who)
{
    FGUINativeWorldToMap Spot;
    Spot.World = Actor->Location;
    GUI.CallNative(TEXT("ZkWorldToMap"), Spot);
    UMeshInstance* Instance = Actor->GetMeshInstance();
    const FName Anim = Instance ? Instance->GetActiveAnimSequence(0) : FName(NAME_None);
    FString Line = FString(TEXT("shown: ")) + Who;
    if (Anim != NAME_None)
        Line += FString(TEXT(" playing ")) + *Anim;
    return Line + FString::Printf(TEXT(" at %d,%d"), Spot.X, Spot.Y);
}
} // namespace

void FMeshActorWatch::Tick(UZK_GUIController& GUI)
{
    // This runs even without a level: the marks then stay clear and the last loop reports
    // everything as gone.
    for (auto& Entry : Seen)
        Entry.second.bStillShown = false;
    const UClass* AvatarMesh = AvatarMeshClass();
    if (ULevel* Level = CurrentLevel())
        for (AActor* Actor : Level->Actors)
        {
            if (!IsFreeStanding(Actor, AvatarMesh))
                continue;
            auto Found = Seen.find(Actor);
            if (Found == Seen.end())
            {
                FSeen& S = Seen[Actor];
                S.Who = FString(TEXT("mesh ")) + Actor->Mesh->GetPathName();
                S.LastZ = Actor->Location.Z;
                S.bStillShown = true;
                FPlayLog::Get().Line(Shown(GUI, Actor, S.Who));
                continue;
            }
            FSeen& S = Found->second;
            S.bStillShown = true;
            const FLOAT Z = Actor->Location.Z;
            // Heights of 100, 90, 80, 80, 70 log "comes down" once, at 90. The standstill gives 0
            // and leaves the stored direction alone, so 70 is no new start, while a following 75
            // logs "rises".
            const INT Direction = Z < S.LastZ ? -1 : (Z > S.LastZ ? 1 : 0);
            if (Direction && Direction != S.Direction)
                FPlayLog::Get().Line(
                    (Direction < 0 ? FString(TEXT("comes down: ")) : FString(TEXT("rises: "))) + S.Who);
            if (Direction)
                S.Direction = Direction;
            S.LastZ = Z;
        }
    for (auto It = Seen.begin(); It != Seen.end();)
    {
        if (It->second.bStillShown)
        {
            ++It;
            continue;
        }
        // The name is logged before erase destroys it. erase returns the next entry, so only the
        // branch that keeps an entry steps the iterator.
        FPlayLog::Get().Line(FString(TEXT("gone: ")) + It->second.Who);
        It = Seen.erase(It);
    }
}
