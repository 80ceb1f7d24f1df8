#include "TrailWatch.h"

#include "Engine.h"
#include "PlayLog.h"
#include "PngWriter.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
// A trail this long shows its whole band in the picture: once one is
// pictured, no later trail is.
constexpr INT PictureSegments = 8;
const char* PicturePath = "trail.png";
} // namespace

void FTrailWatch::Keep(AActor* Emitter, INT Segments, UCanvas* Canvas)
{
    if (WrittenSegments >= PictureSegments || !Canvas || (Pictured && Pictured != Emitter) ||
        Segments <= Max(PicturedSegments, WrittenSegments))
        return;
    // A copy a frame while the trail grows, none once it is written.
    Pictured = Emitter;
    PicturedSegments = Segments;
    Picture = Canvas->Pixels;
}

void FTrailWatch::Write()
{
    if (WritePng(PicturePath, Picture))
    {
        WrittenSegments = PicturedSegments;
        FPlayLog::Get().Line(FString::Printf(TEXT("picture: trail.png (%d segments)"), WrittenSegments));
    }
    Picture = FCanvasPixels();
    Pictured = nullptr;
    PicturedSegments = 0;
}

void FTrailWatch::Tick(UZK_GUIController& GUI, UCanvas* Canvas)
{
    FGUINativeRibbonTrails Now;
    GUI.CallNative(TEXT("GetRibbonTrails"), Now);
    for (auto& Entry : Seen)
        Entry.second.bStill = false;
    bool bPicturedFades = false;
    for (const FGUIRibbonTrail& Trail : Now.Trails)
    {
        auto Found = Seen.find(Trail.Emitter);
        const bool bFirst = Found == Seen.end();
        if (bFirst)
        {
            // Told once it draws something.
            if (Trail.Segments <= 0)
                continue;
            FSeen& S = Seen[Trail.Emitter];
            S.Who = Trail.Class + TEXT(" of ") + Trail.Owner;
            FPlayLog::Get().Line(FString::Printf(TEXT("trail drawn: %s, %d points, %d segments"), *S.Who,
                                                 Trail.Points, Trail.Segments));
            Found = Seen.find(Trail.Emitter);
        }
        FSeen& S = Found->second;
        S.bStill = true;
        // Its frames while the swing lasts; on a slow machine the swing may
        // be over by its first frame, which is then the brightest it gets.
        if (!Trail.bFading || bFirst)
        {
            S.Longest = Max(S.Longest, Trail.Segments);
            Keep(Trail.Emitter, Trail.Segments, Canvas);
        }
        if (Trail.bFading && !S.bFading)
            FPlayLog::Get().Line(
                FString::Printf(TEXT("trail fading: %s, %d segments at its longest"), *S.Who, S.Longest));
        S.bFading = Trail.bFading;
        bPicturedFades = bPicturedFades || (Trail.Emitter == Pictured && Trail.bFading);
    }
    for (auto It = Seen.begin(); It != Seen.end();)
    {
        if (It->second.bStill)
        {
            ++It;
            continue;
        }
        FPlayLog::Get().Line(FString(TEXT("trail gone: ")) + It->second.Who);
        bPicturedFades = bPicturedFades || It->first == Pictured;
        It = Seen.erase(It);
    }
    if (Pictured && bPicturedFades)
        Write();
}
