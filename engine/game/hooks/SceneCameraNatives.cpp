// The natives behind the cut scene's camera events: the black-and-white
// fade and the motion blur made for their sub-actions, the talking camera
// put under the picture while the fade runs, and what the viewer shows.
#include "game/hooks/PageNatives.h"
#include "game/hooks/SceneCameraPageRecords.h"

#include "Engine.h"
#include "render/UBlackWhite.h"
#include "render/UZkCameraTalking.h"
#include "world/scene/USubActionZkFadeBlackWhite.h"
#include "world/scene/USubActionZkMotionBlur.h"

namespace
{
APlayerController* Viewer()
{
    UClient* Client = GEngine ? GEngine->Client : nullptr;
    // Only the first viewport is considered. Each test guards the next step, so the result is null
    // without an engine, a client, a viewport or an actor in it.
    return Client && Client->Viewports.Num() && Client->Viewports(0) ? Client->Viewports(0)->Actor : nullptr;
}

// The talking camera on the viewer's list, if any.
UZkCameraTalking* FindCaption(APlayerController* PC)
{
    // A null controller is accepted and gives null, so HideCaption can pass on Viewer's result
    // unchecked. With several talking cameras the first in the list is returned.
    if (PC)
        for (UCameraEffect* Effect : PC->CameraEffects)
            if (UZkCameraTalking* Talking = Cast<UZkCameraTalking>(Effect))
                return Talking;
    return nullptr;
}

void ShowCaption(APlayerController* PC, INT CaptionID)
{
    // A caption already on the list makes this a no-op, even if the new ID differs. Repeated calls
    // during one fade therefore do not stack captions, and an ID of 0 or less means the scene has
    // none.
    if (!PC || FindCaption(PC) || CaptionID <= 0)
        return;
    UZkCameraTalking* Talking =
        ConstructObject<UZkCameraTalking>(UZkCameraTalking::StaticClass(), GetTransientPackage());
    Talking->TalkMode = UZkCameraTalking::TALK_All;
    Talking->StringID = CaptionID;
    FAddCameraEffectParms Parms{Talking, 1};
    // The effect is added through the controller's event and not by writing the list here. The
    // check in FindCaption relies on that event putting it into CameraEffects.
    PC->CallEvent(FName(TEXT("AddCameraEffect")), &Parms);
}

void HideCaption(APlayerController* PC)
{
    if (UZkCameraTalking* Talking = FindCaption(PC))
    {
        FRemoveCameraEffectParms Parms{Talking};
        PC->CallEvent(FName(TEXT("RemoveCameraEffect")), &Parms);
    }
}

void PrepareFade(UObject*, void* Parms)
{
    guard(PrepareFadeBlackWhite);
    const FGUINativeSceneCamera& P = *static_cast<FGUINativeSceneCamera*>(Parms);
    // The cast gives null for a null object or one of another class, and the call then does
    // nothing.
    USubActionZkFadeBlackWhite* Action = Cast<USubActionZkFadeBlackWhite>(P.SubAction);
    if (!Action)
        return;
    APlayerController* PC = Viewer();
    // The sub-action drops its effect as it ends; the caption goes with it.
    if (Action->Status == UMatSubAction::SASTATUS_Ending)
        return HideCaption(PC);
    // The effect is made once per sub-action. The add flag is set only together with a new effect,
    // so later calls do not ask for it to be added again.
    if (!Action->CameraEffect)
    {
        Action->CameraEffect =
            ConstructObject<UFadeBlackWhite>(UFadeBlackWhite::StaticClass(), GetTransientPackage());
        Action->bAddOnNextUpdate = 1;
    }
    // Runs on each call before the ending state, not just the one that made the effect;
    // ShowCaption filters the repeats.
    ShowCaption(PC, P.CaptionID);
    unguard;
}

void PrepareBlur(UObject*, void* Parms)
{
    guard(PrepareMotionBlur);
    const FGUINativeSceneCamera& P = *static_cast<FGUINativeSceneCamera*>(Parms);
    USubActionZkMotionBlur* Action = Cast<USubActionZkMotionBlur>(P.SubAction);
    // An existing effect is kept, so repeated calls do not replace a blur in progress.
    if (Action && !Action->CameraEffect)
        Action->CameraEffect =
            ConstructObject<UMotionBlur>(UMotionBlur::StaticClass(), GetTransientPackage());
    unguard;
}

void SceneCamera(UObject*, void* Parms)
{
    guard(GetSceneCamera);
    FGUINativeSceneCameraView& P = *static_cast<FGUINativeSceneCameraView*>(Parms);
    // Reset before the viewer is tested, so without a viewer, or once an effect has left the list,
    // its fields read as off.
    P = FGUINativeSceneCameraView();
    APlayerController* PC = Viewer();
    if (!PC)
        return;
    for (UCameraEffect* Effect : PC->CameraEffects)
    {
        // The comma joins both assignments under the one condition. If the list held two fades,
        // the later one's amount would be reported.
        if (const UFadeBlackWhite* Fade = Cast<UFadeBlackWhite>(Effect))
            P.bFading = 1, P.FadeAmount = Fade->FadeAmount;
        if (Cast<UMotionBlur>(Effect))
            P.bBlurring = 1;
        // A talking camera that has no text yet is not reported as a caption, so bCaption set to 1
        // means there is text to draw.
        if (const UZkCameraTalking* Talking = Cast<UZkCameraTalking>(Effect);
            Talking && Talking->TalkText.Len())
            P.bCaption = 1, P.Caption = Talking->TalkText;
    }
    unguard;
}
} // namespace

void ZkRegisterSceneCameraNatives()
{
    static const FPageNative Natives[] = {
        {TEXT("PrepareFadeBlackWhite"), &PrepareFade},
        {TEXT("PrepareMotionBlur"), &PrepareBlur},
        {TEXT("GetSceneCamera"), &SceneCamera},
    };
    ZkBindPageNatives(Natives);
}
