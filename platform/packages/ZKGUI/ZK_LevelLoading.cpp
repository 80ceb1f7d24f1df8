/*
 * Ties two handlers to the loading screen's class by event name during static initialisation, so a
 * sender needs the name and the parameter layout but no link to this code. One handler logs the
 * map's name, the other draws the caption on the canvas it is handed.
 */
#include "ZK_LevelLoading.h"

#include "Canvas.h"
#include "PlayLog.h"

IMPLEMENT_CLASS(AZK_LevelLoading)

namespace
{
struct FDrawVignetteParms
{
    UCanvas* Canvas;
    FLOAT Progress;
};

void OnInit(UObject* Self, void*)
{
    FPlayLog::Get().Line(FString(TEXT("loading screen: ")) + static_cast<AZK_LevelLoading*>(Self)->MapName);
}

// The caption in the middle of the screen; the bar is the caption's per cent.
void OnDrawVignette(UObject* Self, void* Parms)
{
    const FDrawVignetteParms& P = *static_cast<FDrawVignetteParms*>(Parms);
    if (!P.Canvas)
        return;
    P.Canvas->SetDrawColor(255, 255, 255);
    // A clip of 1024 by 768 puts the draw position at 512, 384.
    P.Canvas->SetPos(P.Canvas->ClipX * 0.5f, P.Canvas->ClipY * 0.5f);
    P.Canvas->DrawText(*static_cast<AZK_LevelLoading*>(Self)->Caption());
}

// The lambda runs once, when this constant is initialised; the stored true merely gives the
// registration an object to hang on.
const bool EventsBound = []
{
    AZK_LevelLoading::StaticClass()->AddEvent(FName(TEXT("Init")), &OnInit);
    AZK_LevelLoading::StaticClass()->AddEvent(FName(TEXT("DrawVignette")), &OnDrawVignette);
    return true;
}();
} // namespace
