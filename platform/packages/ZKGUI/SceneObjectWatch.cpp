/*
 * Compares each scene object's alpha with what the last tick stored for it and logs only the
 * changes. Seen holds that state by actor pointer, and is emptied when there is no level or class.
 */
#include "SceneObjectWatch.h"

#include "Engine.h"
#include "PlayLog.h"

namespace SceneObjectWatchLocal
{
ULevel* CurrentLevel()
{
    UGameEngine* Game = Cast<UGameEngine>(GEngine);
    return Game ? Game->GLevel : nullptr;
}

UClass* SceneObjectClass()
{
    return appFindClass(TEXT("Engine.ZkSceneObjPawn"));
}

void Say(const TCHAR* What, AActor* Actor)
{
    FPlayLog::Get().Line(
        FString::Printf(TEXT("scene object %s: %s, alpha %d"), What, Actor->GetName(), Actor->FadeAlpha));
}
} // namespace SceneObjectWatchLocal

// The alpha the cull-distance test gives tells the distance: 255 near, less
// over the last units of the cull distance, 0 beyond it (not drawn).
void FSceneObjectWatch::Tick()
{
    ULevel* Level = SceneObjectWatchLocal::CurrentLevel();
    UClass* Class = SceneObjectWatchLocal::SceneObjectClass();
    if (!Level || !Class)
    {
        Seen.clear();
        return;
    }
    for (AActor* Actor : Level->Actors)
    {
        if (!Actor || Actor->bDeleteMe || !Actor->IsA(Class))
            continue;
        // Alpha 255 is drawn, 120 is drawn and fading, 0 is neither.
        const bool bDrawn = Actor->FadeAlpha > 0;
        const bool bFading = bDrawn && Actor->FadeAlpha < 255;
        auto Found = Seen.find(Actor);
        // An object met for the first time is told either way; if it is already fading, only
        // "drawn" is logged.
        if (Found == Seen.end())
        {
            SceneObjectWatchLocal::Say(bDrawn ? TEXT("drawn") : TEXT("not drawn"), Actor);
            Seen[Actor] = FSeen{bDrawn, bFading};
            continue;
        }
        FSeen& S = Found->second;
        if (bDrawn && !S.bDrawn)
            SceneObjectWatchLocal::Say(TEXT("drawn"), Actor);
        if (bFading && !S.bFading)
            SceneObjectWatchLocal::Say(TEXT("fading"), Actor);
        if (!bDrawn && S.bDrawn)
            SceneObjectWatchLocal::Say(TEXT("no longer drawn"), Actor);
        S = FSeen{bDrawn, bFading};
    }
    // Drops actors that have left the level. The stored pointer is only compared, never followed,
    // as its actor may be gone; erase returns the next iterator, so the walk goes on.
    for (auto It = Seen.begin(); It != Seen.end();)
        It = Level->Actors.ContainsItem(It->first) ? std::next(It) : Seen.erase(It);
}
