/*
 * Takes one picture of the scene after Ask, once Tick finds a suitable frame; bTaken then turns
 * down later requests.
 */
#include "ScenePictureWatch.h"

#include "Engine.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"

namespace
{
constexpr INT RolesWanted = 2;
constexpr DOUBLE LongestWait = 8.0;
} // namespace

void FScenePictureWatch::Ask()
{
    if (bTaken || bDue)
        return;
    bDue = true;
    AskedAt = appSeconds();
}

void FScenePictureWatch::Tick(UZK_GUIController& GUI, UCanvas* Canvas)
{
    if (!bDue || !Canvas)
        return;
    FGUINativeGameState State;
    GUI.CallNative(TEXT("GetZkGameState"), State);
    // The wait counted from AskedAt runs on through a matinee.
    if (!State.MyPawn || State.bInMatinee)
        return;
    const INT Roles = GUI.PawnWatch.DrawnBesides(State.MyPawn);
    // Two roles in sight are enough at once; after 8 seconds any number will do.
    if (Roles < RolesWanted && appSeconds() - AskedAt < LongestWait)
        return;
    // The canvas's own path is put back after writing.
    const FString RunPicture = Canvas->PicturePath;
    Canvas->PicturePath = TEXT("scene.png");
    Canvas->WritePicture();
    Canvas->PicturePath = RunPicture;
    bDue = false, bTaken = true;
    FPlayLog::Get().Line(
        FString::Printf(TEXT("picture: scene.png, scene %d, %d roles in sight"), State.SceneNo, Roles));
}
