// The autopilot's "cutscene" step group: the role steps into the field's
// cut-scene block (the server answers with the cut scene "12_MAT"), and the
// player watches it: the players and NPCs go, the double in the role's looks
// and the armed NPC pawn appear, the pawn fades in and the tagged stall goes;
// before the end the stall comes back, at its end the scene's pawns go and
// the crowd returns (the map's music is heard again through the sound log).
#include "Autopilot.h"
#include "AutopilotSight.h"

#include "Engine.h"
#include "PlayLog.h"
#include "SceneManager.h"
#include "ZK_GUIController.h"
#include "data/ZKNet.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/hooks/SceneCameraPageRecords.h"
#include "game/manager/GameGlobals.h"

namespace
{
using namespace ZkAutopilot;

constexpr BYTE CutSceneBlock = 12; // the block and the scene share the number
const TCHAR* const SceneName = TEXT("12_MAT");
constexpr BYTE TriggerWalkIn = 1;
constexpr DOUBLE StartSeconds = 10.0;
constexpr DOUBLE EndSeconds = 20.0;

ASceneManager* FindScene()
{
    return ASceneManager::FindByName(CurrentLevel(), SceneName);
}

// The players and NPCs of the game shown and hidden, and the scene's pawns.
struct FCrowd
{
    INT Shown = 0, Hidden = 0;
    APawn* Double = nullptr;
    APawn* ArmedNpc = nullptr;
};

FCrowd Look(UZK_GUIController& GUI)
{
    FCrowd Crowd;
    ULevel* Level = CurrentLevel();
    if (!Level)
        return Crowd;
    for (AActor* Actor : Level->Actors)
    {
        APawn* Pawn = Actor && !Actor->bDeleteMe ? Actor->GetAPawn() : nullptr;
        if (!Pawn)
            continue;
        if (!Pawn->bHidden && Pawn->IsAZkMatineePlayerPawn())
            Crowd.Double = Pawn;
        if (!Pawn->bHidden && Pawn->IsAZkMatineeNPCPawn())
            Crowd.ArmedNpc = Pawn;
        const FGUINativeGamePawn Role = Describe(GUI, Pawn);
        if (Role.ReturnValue && (Role.Kind == TEXT("player") || Role.Kind == TEXT("NPC")) &&
            Pawn != State(GUI).MyPawn)
            ++(Pawn->bHidden ? Crowd.Hidden : Crowd.Shown);
    }
    return Crowd;
}

// The level's static mesh with the scene's tag, and the scene's NPC pawn
// (hidden or not).
AActor* FindStall()
{
    ULevel* Level = CurrentLevel();
    if (Level)
        for (AActor* Actor : Level->Actors)
            if (Actor && !Actor->bDeleteMe && Actor->DrawType == DT_StaticMesh &&
                FString(*Actor->Tag) == TEXT("Crowd"))
                return Actor;
    return nullptr;
}

APawn* FindSceneNpc()
{
    ULevel* Level = CurrentLevel();
    if (Level)
        for (AActor* Actor : Level->Actors)
            if (APawn* Pawn = Actor && !Actor->bDeleteMe ? Actor->GetAPawn() : nullptr;
                Pawn && Pawn->IsAZkMatineeNPCPawn())
                return Pawn;
    return nullptr;
}

// The alpha the pawn is drawn with (0 while hidden).
INT DrawnAlpha(const APawn* Pawn)
{
    if (Pawn->bHidden)
        return 0;
    return (Pawn->ZkActorFlags & AActor::ZKF_AlphaDrawing) ? Pawn->DrawAlpha : 255;
}

constexpr INT SteadyAlphaFrames = 10;
const TCHAR* const SceneNpcWho = TEXT("scene NPC pawn");

void SayCrowd(const FCrowd& Crowd)
{
    FAutopilot::Say(FString::Printf(TEXT("players and NPCs shown %d, hidden %d"), Crowd.Shown, Crowd.Hidden));
}
} // namespace

void FAutopilot::BeginCutScene()
{
    if (!FindScene())
    {
        Say(TEXT("the field has no cut scene 12_MAT; goes on"));
        return NextGroup();
    }
    UZKNet* N = GGameEngine ? GGameEngine->GetZKNet() : nullptr;
    if (!N)
        return NextGroup();
    Say(TEXT("steps into the cut-scene block 12"));
    N->Send_EventTriggerB(CutSceneBlock, TriggerWalkIn);
    bCutSceneSeen = false;
    CutSceneWatch = FCutSceneWatch();
    CutSceneUntil = appSeconds() + StartSeconds;
    Step = STEP_CutScene;
}

// Told as they change: the stall's going and coming back; while the scene
// runs, the scene NPC pawn's fade in or out, and its alpha once the fade is
// through (at once when it reaches full or none, else when unchanged for ten
// frames: a slow machine draws few frames before the scene ends).
void FAutopilot::WatchCutScene(bool bRunning)
{
    FCutSceneWatch& W = CutSceneWatch;
    if (AActor* Stall = FindStall())
    {
        const INT Hidden = Stall->bHidden ? 1 : 0;
        if (W.StallHidden >= 0 && Hidden != W.StallHidden)
            Say(Hidden ? TEXT("the crowd's stall hides") : TEXT("the crowd's stall shows again"));
        W.StallHidden = Hidden;
    }
    APawn* Npc = bRunning ? FindSceneNpc() : nullptr;
    if (!Npc)
        return;
    const INT Alpha = DrawnAlpha(Npc);
    const INT Direction = W.LastAlpha < 0 ? 0 : (Alpha < W.LastAlpha ? -1 : (Alpha > W.LastAlpha ? 1 : 0));
    if (Direction && Direction != W.FadeDirection)
        FPlayLog::Get().Line(FString(Direction < 0 ? TEXT("fades out: ") : TEXT("fades in: ")) + SceneNpcWho);
    if (Direction)
        W.FadeDirection = Direction, W.SteadyFrames = 0;
    const bool bFadeEnded = Direction && Alpha == (Direction > 0 ? 255 : 0);
    if (bFadeEnded ||
        (!Direction && ++W.SteadyFrames == SteadyAlphaFrames && Alpha != W.LoggedAlpha && W.FadeDirection))
    {
        FPlayLog::Get().Line(FString::Printf(TEXT("alpha: %s %d"), SceneNpcWho, Alpha));
        W.LoggedAlpha = Alpha;
        W.FadeDirection = 0;
    }
    W.LastAlpha = Alpha;
}

// Told once each: the opening blur, and the picture grey at last (its
// fade's amount at 1) with the caption under it, when its frame is pictured.
void FAutopilot::WatchSceneCamera(UZK_GUIController& GUI)
{
    FCutSceneWatch& W = CutSceneWatch;
    FGUINativeSceneCameraView View;
    GUI.CallNative(TEXT("GetSceneCamera"), View);
    if (View.bBlurring && !W.bBlurTold)
    {
        Say(TEXT("the picture blurs as the scene opens"));
        W.bBlurTold = true;
    }
    if (View.bFading && View.FadeAmount >= 1.f && View.bCaption && !W.bGreyTold)
    {
        FPlayLog::Get().Line(TEXT("camera effect: the picture fades to grey"));
        FPlayLog::Get().Line(FString(TEXT("caption: ")) + FPlayLog::Quoted(View.Caption));
        GUI.bFadePictureDue = 1;
        W.bGreyTold = true;
    }
}

void FAutopilot::CutScene(UZK_GUIController& GUI)
{
    ASceneManager* Scene = FindScene();
    const bool bRunning = Scene && Scene->bIsRunning && Scene->bIsSceneStarted;
    WatchCutScene(bRunning);
    if (bRunning)
        WatchSceneCamera(GUI);
    if (!bCutSceneSeen && bRunning)
    {
        bCutSceneSeen = true;
        CutSceneUntil = appSeconds() + EndSeconds;
        Say(TEXT("cut scene 12_MAT starts"));
        const FCrowd Crowd = Look(GUI);
        SayCrowd(Crowd);
        APawn* Own = State(GUI).MyPawn;
        if (Crowd.Double)
            Say(Own && Crowd.Double->Mesh == Own->Mesh ? TEXT("the stand-in pawn shows in the role's looks")
                                                       : TEXT("the stand-in pawn shows in its own looks"));
        if (Crowd.ArmedNpc)
            Say(FString::Printf(TEXT("the scene's NPC pawn shows, %d parts attached"),
                                Crowd.ArmedNpc->Attached.Num()));
        return;
    }
    if (bCutSceneSeen && !bRunning)
    {
        Say(TEXT("cut scene ends"));
        const FCrowd Crowd = Look(GUI);
        SayCrowd(Crowd);
        if (!Crowd.Double && !Crowd.ArmedNpc)
            Say(TEXT("the scene's pawns are gone"));
        return NextGroup();
    }
    if (appSeconds() >= CutSceneUntil)
    {
        Say(bCutSceneSeen ? TEXT("the cut scene does not end") : TEXT("the cut scene does not start"));
        NextGroup();
    }
}
