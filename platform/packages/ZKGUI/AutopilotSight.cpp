// What the autopilot sees of the game.
#include "AutopilotSight.h"
#include "game/hooks/GUIEventRecords.h"

namespace ZkAutopilot
{
ULevel* CurrentLevel()
{
    // Cast gives null both for a null GEngine and for an engine of another class, so callers must
    // be ready for no level.
    UGameEngine* Game = Cast<UGameEngine>(GEngine);
    return Game ? Game->GLevel : nullptr;
}

bool FullyShown(const APawn* Pawn)
{
    // DrawAlpha counts only while the alpha-drawing flag is set: with it 254 is refused and 255
    // passes, without it any value passes.
    return !(Pawn->ZkActorFlags & AActor::ZKF_AlphaDrawing) || Pawn->DrawAlpha == 255;
}

FGUINativeGamePawn Describe(UZK_GUIController& GUI, APawn* Pawn)
{
    FGUINativeGamePawn Role;
    Role.Pawn = Pawn;
    GUI.CallNative(TEXT("GetGamePawn"), Role);
    return Role;
}

APawn* FindShownPawn(UZK_GUIController& GUI, const TCHAR* Kind,
                     const std::function<bool(const FGUINativeGamePawn&)>& Matches)
{
    if (ULevel* Level = CurrentLevel())
        for (AActor* Actor : Level->Actors)
        {
            // Entries of the actor list can be null, so the pointer is tested before its flags are
            // read.
            APawn* Pawn = Actor && !Actor->bDeleteMe && !Actor->bHidden ? Actor->GetAPawn() : nullptr;
            if (!Pawn || !FullyShown(Pawn))
                continue;
            const FGUINativeGamePawn Role = Describe(GUI, Pawn);
            // Matches runs last, so it sees only records with ReturnValue set and the wanted Kind.
            if (Role.ReturnValue && Role.Kind == Kind && Matches(Role))
                return Pawn;
        }
    return nullptr;
}

APawn* FindShownNpc(UZK_GUIController& GUI, const std::function<bool(const FGUINativeGamePawn&)>& Matches)
{
    return FindShownPawn(GUI, TEXT("NPC"), Matches);
}

FGUINativeGameState State(UZK_GUIController& GUI)
{
    FGUINativeGameState S;
    GUI.CallNative(TEXT("GetZkGameState"), S);
    return S;
}

UViewport* FirstViewport()
{
    UClient* Client = GEngine ? GEngine->Client : nullptr;
    // Num() is tested first because element 0 does not exist in an empty list.
    return Client && Client->Viewports.Num() ? Client->Viewports(0) : nullptr;
}
} // namespace ZkAutopilot
