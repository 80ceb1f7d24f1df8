// The script side of the cut scenes' camera events: "CheckFadeBlackWhite"
// and "CheckMotionBlur" of the scenes' sub-actions make their camera
// effects through the game's natives; the grey fade writes the scene's
// caption under the picture with the talking camera.
#include "SceneCameraEvents.h"

#include "ZK_GUIController.h"
#include "game/hooks/SceneCameraPageRecords.h"

namespace
{
// The event sentence of the field's cut scene caption; script data, as the
// scene's own sentence would be.
constexpr INT CaptionID = 1201;

void Prepare(const TCHAR* Native, UObject* SubAction)
{
    const FNativeEvent Call = UZK_GUIController::StaticClass()->FindEvent(FName(Native));
    if (!Call)
        return;
    FGUINativeSceneCamera P;
    P.SubAction = SubAction;
    P.CaptionID = CaptionID;
    Call(nullptr, &P);
}

void OnCheckFadeBlackWhite(UObject* Self, void*)
{
    Prepare(TEXT("PrepareFadeBlackWhite"), Self);
}

void OnCheckMotionBlur(UObject* Self, void*)
{
    Prepare(TEXT("PrepareMotionBlur"), Self);
}
} // namespace

void ZkBindSceneCameraEvents()
{
    static bool bBound = false;
    if (bBound)
        return;
    UClass* Fade = appFindClass(TEXT("Engine.SubActionZkFadeBlackWhite"));
    UClass* Blur = appFindClass(TEXT("Engine.SubActionZkMotionBlur"));
    if (!Fade || !Blur)
        return;
    Fade->AddEvent(FName(TEXT("CheckFadeBlackWhite")), &OnCheckFadeBlackWhite);
    Blur->AddEvent(FName(TEXT("CheckMotionBlur")), &OnCheckMotionBlur);
    bBound = true;
}
