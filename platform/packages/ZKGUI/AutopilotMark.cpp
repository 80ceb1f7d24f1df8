// The autopilot's "mark" step group: the player turns to the walker of
// "players" and rests the mouse on him; in the peaceful first scene the
// game shows no attack cursor over another player. The player waves at
// him (the emotion button); the server marks him with a status of kind 16,
// and the mouse rested on him again shows the attack cursor. Between the
// two the mouse leaves him, as the game picks a pawn anew only when the
// mouse comes onto it.
#include "Autopilot.h"
#include "AutopilotSight.h"

#include "PlayLog.h"
#include "ZK_GUIController.h"

namespace
{
using namespace ZkAutopilot;

constexpr INT WalkerID = 2001;
constexpr INT AttackPlayerCursor = 28;
constexpr INT WaveButton = 20; // the first emotion of the other skills
constexpr DOUBLE FindSeconds = 10.0;
constexpr DOUBLE StageSeconds = 1.0;
constexpr DOUBLE MarkWait = 2.0; // the server marks a moment after the wave

enum EMarkStage
{
    MARK_Find,
    MARK_HoverBefore,
    MARK_ReadBefore,
    MARK_Wave,
    MARK_HoverMarked,
    MARK_ReadMarked,
};

// The mouse on the sky above the field: no pawn under it.
void MouseAway()
{
    if (UViewport* Viewport = FirstViewport())
        Viewport->SetMousePosition(Viewport->SizeX / 2, 2);
}
} // namespace

void FAutopilot::BeginMark()
{
    MarkStage = MARK_Find;
    MarkAt = appSeconds() + FindSeconds;
    WalkerPawn = nullptr;
    Step = STEP_Mark;
}

void FAutopilot::HoverWalker(UZK_GUIController& GUI)
{
    UViewport* Viewport = FirstViewport();
    if (!WalkerPawn || !Viewport)
        return;
    const FGUINativeGamePawn Role = Describe(GUI, WalkerPawn);
    Viewport->SetMousePosition(appRound(Role.Screen.X), appRound(Role.Screen.Y));
}

void FAutopilot::Mark(UZK_GUIController& GUI)
{
    // Found again each time: a pawn that left the level is not read.
    const auto FindWalker = [&GUI]
    {
        return FindShownPawn(GUI, TEXT("player"),
                             [](const FGUINativeGamePawn& Role) { return Role.ID == WalkerID; });
    };
    if (MarkStage == MARK_Find)
    {
        WalkerPawn = FindWalker();
        if (!WalkerPawn && appSeconds() >= MarkAt)
        {
            Say(FString::Printf(TEXT("no player %d in sight"), WalkerID));
            return NextGroup();
        }
        if (!WalkerPawn)
            return;
        const FGUINativeGameState S = State(GUI);
        UViewport* Viewport = FirstViewport();
        if (S.MyPawn && Viewport && Viewport->Actor)
            Viewport->Actor->Rotation.Yaw = (WalkerPawn->Location - S.MyPawn->Location).Rotation().Yaw;
        Say(FString::Printf(TEXT("turns to player %d"), WalkerID));
        MouseAway();
        MarkStage = MARK_HoverBefore;
        MarkAt = appSeconds() + StageSeconds;
        return;
    }
    if (appSeconds() < MarkAt)
        return;
    MarkAt = appSeconds() + StageSeconds;
    WalkerPawn = FindWalker();
    if (!WalkerPawn)
    {
        Say(FString::Printf(TEXT("player %d is gone"), WalkerID));
        return NextGroup();
    }
    const INT Cursor = WalkerPawn->ZkCursor;
    const TCHAR* Shown = Cursor == AttackPlayerCursor ? TEXT("the attack cursor") : TEXT("no attack cursor");
    switch (MarkStage++)
    {
    case MARK_HoverBefore:
    case MARK_HoverMarked:
        return HoverWalker(GUI);
    case MARK_ReadBefore:
        Say(FString::Printf(TEXT("the mouse on player %d: cursor %d, "), WalkerID, Cursor) + Shown);
        return MouseAway();
    case MARK_Wave:
    {
        Say(FString::Printf(TEXT("waves at player %d"), WalkerID));
        FGUINativeOtherSkill Button;
        Button.Number = WaveButton;
        GUI.CallNative(TEXT("UseOtherSkill"), Button);
        MarkAt = appSeconds() + MarkWait;
        return;
    }
    case MARK_ReadMarked:
    default:
        Say(FString::Printf(TEXT("the mouse on marked player %d: cursor %d, "), WalkerID, Cursor) + Shown);
        MouseAway();
        return NextGroup();
    }
}
