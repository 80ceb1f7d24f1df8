#include "TrailWatch.h"

#include "Engine.h"
#include "PlayLog.h"
#include "PngWriter.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
// A trail this long shows its band in the picture.
constexpr INT PictureSegments = 8;
const char* PicturePath = "trail.png";
} // namespace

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
        if (Found == Seen.end())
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
        if (Trail.bFading && !S.bFading)
            FPlayLog::Get().Line(FString(TEXT("trail fading: ")) + S.Who);
        S.bFading = Trail.bFading;
        // The first long trail's frames are kept while it grows; a copy
        // costs nothing once the picture is written.
        if (!bPictureTaken && Canvas && !Trail.bFading && Trail.Segments >= PictureSegments &&
            (!Pictured || Pictured == Trail.Emitter) && Trail.Segments > PicturedSegments)
        {
            Pictured = Trail.Emitter;
            PicturedSegments = Trail.Segments;
            Picture = Canvas->Pixels;
        }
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
    if (Pictured && !bPictureTaken && bPicturedFades)
    {
        bPictureTaken = WritePng(PicturePath, Picture);
        Picture = FCanvasPixels();
        Pictured = nullptr;
        if (bPictureTaken)
            FPlayLog::Get().Line(FString::Printf(TEXT("picture: trail.png (%d segments)"), PicturedSegments));
    }
}
