#include "TrailWatch.h"

#include "Engine.h"
#include "PlayLog.h"
#include "PngWriter.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
// A trail this long shows its band in the picture, taken in a frame where
// the band is lit (more pixels than this at half brightness or above): on a
// slow machine a frame may come late in the swing, its band faded.
constexpr INT PictureSegments = 8;
constexpr INT PictureLitPixels = 20;
const char* PicturePath = "trail.png";
} // namespace

void FTrailWatch::Tick(UZK_GUIController& GUI, UCanvas* Canvas)
{
    FGUINativeRibbonTrails Now;
    GUI.CallNative(TEXT("GetRibbonTrails"), Now);
    for (auto& Entry : Seen)
        Entry.second.bStill = false;
    bool bLongTrail = false;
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
        bLongTrail = bLongTrail || Trail.Segments >= PictureSegments;
    }
    for (auto It = Seen.begin(); It != Seen.end();)
    {
        if (It->second.bStill)
        {
            ++It;
            continue;
        }
        FPlayLog::Get().Line(FString(TEXT("trail gone: ")) + It->second.Who);
        It = Seen.erase(It);
    }
    if (bLongTrail && !bPictureTaken && Canvas &&
        Canvas->Pixels.CountLit(0, 0, Canvas->Pixels.GetWidth(), Canvas->Pixels.GetHeight()) >
            PictureLitPixels)
    {
        bPictureTaken = WritePng(PicturePath, Canvas->Pixels);
        if (bPictureTaken)
            FPlayLog::Get().Line(FString(TEXT("picture: trail.png")));
    }
}
