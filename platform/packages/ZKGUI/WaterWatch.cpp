/*
 * Compares the water emitter of each pawn in the level with the one remembered in Seen and logs
 * the changes. Tick clears the marks, walks the actors to mark, replace or add entries, then
 * sweeps out what stayed unmarked. Without a level the walk is skipped, so the sweep ends every
 * remembered effect.
 */
#include "WaterWatch.h"

#include "AutopilotSight.h"
#include "Engine.h"
#include "PlayLog.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
const TCHAR* DepthName(BYTE State)
{
    return State == 2 ? TEXT("deep") : TEXT("shallow");
}

void End(const FString& Who, const FString& What)
{
    FPlayLog::Get().Line(FString(TEXT("water effect ends: ")) + Who + TEXT(" ") + What);
}
} // namespace

void FWaterWatch::Tick(UZK_GUIController& GUI)
{
    for (auto& Entry : Seen)
        Entry.second.bStillShown = false;
    if (ULevel* Level = ZkAutopilot::CurrentLevel())
        for (AActor* Actor : Level->Actors)
        {
            APawn* Pawn = Actor && !Actor->bDeleteMe ? Actor->GetAPawn() : nullptr;
            if (!Pawn)
                continue;
            const bool bMoving = Pawn->MoveWaterEmitter != nullptr;
            AEmitter* Effect = bMoving ? Pawn->MoveWaterEmitter : Pawn->StandWaterEmitter;
            if (Effect && Effect->bDeleteMe)
                Effect = nullptr;
            auto Found = Seen.find(Pawn);
            if (Found != Seen.end() && Found->second.Effect == Effect)
            {
                Found->second.bStillShown = true;
                continue;
            }
            if (Found != Seen.end())
            {
                // Ending the old entry first makes a switch from standing to moving log an end
                // line, then a start line.
                End(Found->second.Who, Found->second.What);
                Seen.erase(Found);
            }
            if (!Effect)
                continue;
            const FGUINativeGamePawn Role = ZkAutopilot::Describe(GUI, Pawn);
            FSeen& S = Seen[Pawn];
            S.Effect = Effect;
            // Kept as text, so the end line can name the pawn without touching it.
            S.Who = Role.ReturnValue ? FString::Printf(TEXT("%s %d"), *Role.Kind, Role.ID)
                                     : FString(TEXT("pawn"));
            S.What = Effect->GetClass()->GetName();
            S.bStillShown = true;
            FPlayLog::Get().Line(FString(TEXT("water effect: ")) + S.Who + TEXT(" ") + S.What + TEXT(" (") +
                                 (bMoving ? TEXT("moving") : TEXT("standing")) + TEXT(", ") +
                                 DepthName(Pawn->FluidState) + TEXT(")"));
        }
    // What is still unmarked belongs to pawns no longer found in the level; their keys may dangle,
    // so only the stored texts are read.
    for (auto It = Seen.begin(); It != Seen.end();)
    {
        if (It->second.bStillShown)
        {
            ++It;
            continue;
        }
        End(It->second.Who, It->second.What);
        It = Seen.erase(It);
    }
}
