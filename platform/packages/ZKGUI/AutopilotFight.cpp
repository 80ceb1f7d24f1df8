// The autopilot's "fight" step group: the player finds the training dummy
// near its start, turns the camera to it, clicks it where it shows (the
// selection), clicks it again (the attack), uses the attack art on it from
// the skill bar and, once the art was cast, the same art at once again (the
// cooldown refuses it). Meanwhile the dummy's HP as the game keeps it, its
// death and its going are reported.
#include "Autopilot.h"
#include "AutopilotSight.h"

#include "Engine.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/manager/GameGlobals.h"

using namespace ZkAutopilot;

namespace AutopilotFightLocal
{
// The dummy is the sample monster's kind: it carries its name.
const TCHAR* const DummyName = TEXT("山賊");
constexpr INT AttackArt = 201;
constexpr DOUBLE FindSeconds = 10.0;
constexpr DOUBLE SelectDelay = 0.5;
// The mouse rests on the dummy this long before a click: the game picks
// what lies under the mouse on its own clock.
constexpr DOUBLE HoverSeconds = 0.4;
constexpr DOUBLE AttackDelay = 1.0;
// Some hits land before the art; the art's preparation (1.5 s) and its
// cooldown message pass before it is used again.
constexpr DOUBLE ArtDelay = 2.5;
constexpr DOUBLE ArtAgainDelay = 2.5;
constexpr DOUBLE WatchSeconds = 20.0;
// Farther than this the player first walks up to the dummy, to a spot this
// far short of it.
constexpr FLOAT ApproachDistance = 300.f;
constexpr FLOAT ApproachShort = 120.f;
constexpr DOUBLE WalkSeconds = 20.0;
// The stance outlasts the fight a little; the road goes on after it.
constexpr DOUBLE AfterFightSeconds = 3.0;

bool InLevel(APawn* Pawn)
{
    if (ULevel* Level = CurrentLevel())
        for (AActor* Actor : Level->Actors)
            if (Actor == Pawn)
                return !Actor->bDeleteMe;
    return false;
}

// The nearest living NPC pawn drawn whole that carries the dummy's name.
APawn* FindDummy(UZK_GUIController& GUI, const FVector& From)
{
    APawn* Best = nullptr;
    FLOAT BestDistance = 0.f;
    if (ULevel* Level = CurrentLevel())
        for (AActor* Actor : Level->Actors)
        {
            APawn* Pawn = Actor && !Actor->bDeleteMe && !Actor->bHidden ? Actor->GetAPawn() : nullptr;
            FGUINativeGamePawn Role;
            Role.Pawn = Pawn;
            if (!Pawn || !FullyShown(Pawn) || !GUI.CallNative(TEXT("GetGamePawn"), Role) ||
                !Role.ReturnValue || Role.Kind != TEXT("NPC") || Role.Name != DummyName || Role.bDead)
                continue;
            const FLOAT Distance = (Pawn->Location - From).Size();
            if (!Best || Distance < BestDistance)
                Best = Pawn, BestDistance = Distance;
        }
    return Best;
}
} // namespace AutopilotFightLocal

void FAutopilot::BeginFight()
{
    Say(TEXT("looks for the training dummy"));
    FightStage = FIGHT_Find;
    FightUntil = appSeconds() + AutopilotFightLocal::FindSeconds;
    DummyPawn = nullptr;
    DummyHP = -1;
    bDummyDead = false;
    Step = STEP_Fight;
}

void FAutopilot::Fight(UZK_GUIController& GUI)
{
    if (FightStage == FIGHT_Over)
    {
        if (appSeconds() >= NextFightTime)
            NextGroup();
        return;
    }
    if (FightStage != FIGHT_Find)
        WatchDummy(GUI);
    if (Step != STEP_Fight)
        return;
    if (appSeconds() >= FightUntil)
    {
        Say(FightStage == FIGHT_Find ? TEXT("no training dummy in sight") : TEXT("the fight takes too long"));
        return NextGroup();
    }
    if (appSeconds() >= NextFightTime)
        FightStep(GUI);
}

void FAutopilot::FightStep(UZK_GUIController& GUI)
{
    switch (FightStage)
    {
    case FIGHT_Find:
    {
        const FGUINativeGameState S = State(GUI);
        DummyPawn = S.MyPawn ? AutopilotFightLocal::FindDummy(GUI, S.MyPawn->Location) : nullptr;
        if (!DummyPawn)
            return;
        FGUINativeWorldToMap Spot;
        Spot.World = DummyPawn->Location;
        GUI.CallNative(TEXT("ZkWorldToMap"), Spot);
        const FGUINativeGamePawn Role = Describe(GUI, DummyPawn);
        Say(FString::Printf(TEXT("sees the training dummy (NPC %d) at (%d, %d)"), Role.ID, Spot.X, Spot.Y));
        UViewport* Viewport = FirstViewport();
        if (Viewport && Viewport->Actor)
            Viewport->Actor->Rotation.Yaw = (DummyPawn->Location - S.MyPawn->Location).Rotation().Yaw;
        const bool bFar =
            (DummyPawn->Location - S.MyPawn->Location).Size2D() > AutopilotFightLocal::ApproachDistance;
        FightStage = bFar ? FIGHT_Approach : FIGHT_Select;
        NextFightTime = appSeconds() + AutopilotFightLocal::SelectDelay;
        FightUntil = appSeconds() + AutopilotFightLocal::WatchSeconds +
                     (bFar ? AutopilotFightLocal::WalkSeconds : 0.0);
        return;
    }
    case FIGHT_Approach:
        FightStage = FIGHT_AwaitApproach;
        NextFightTime = appSeconds() + AutopilotFightLocal::SelectDelay;
        return ApproachDummy(GUI);
    case FIGHT_AwaitApproach:
    {
        const FGUINativeGameState S = State(GUI);
        if (S.MyPawn && S.MyPawn->bZkMoving)
            return;
        FightStage = FIGHT_Select;
        NextFightTime = appSeconds() + AutopilotFightLocal::SelectDelay;
        return;
    }
    // A click comes after the mouse rested on the dummy.
    case FIGHT_Select:
    case FIGHT_Attack:
        if (!bDummyHovered)
        {
            bDummyHovered = true;
            NextFightTime = appSeconds() + AutopilotFightLocal::HoverSeconds;
            return HoverDummy(GUI);
        }
        bDummyHovered = false;
        break;
    default:
        break;
    }
    // Each step moves on before it acts: a click asks the pages whether the
    // mouse is over them, which ticks the autopilot again.
    switch (FightStage)
    {
    case FIGHT_Select:
        FightStage = FIGHT_Attack;
        NextFightTime = appSeconds() + AutopilotFightLocal::AttackDelay;
        return ClickDummy(GUI, TEXT("selects"));
    case FIGHT_Attack:
        FightStage = FIGHT_Art;
        NextFightTime = appSeconds() + AutopilotFightLocal::ArtDelay;
        return ClickDummy(GUI, TEXT("attacks"));
    case FIGHT_Art:
        FightStage = FIGHT_ArtAgain;
        NextFightTime = appSeconds() + AutopilotFightLocal::ArtAgainDelay;
        return UseFightArt(GUI);
    case FIGHT_ArtAgain:
        FightStage = FIGHT_Watch;
        return UseFightArt(GUI);
    default:
        return;
    }
}

// A click on the ground a little short of the dummy: the player walks up.
void FAutopilot::ApproachDummy(UZK_GUIController& GUI)
{
    const FGUINativeGameState S = State(GUI);
    UViewport* Viewport = FirstViewport();
    if (!DummyPawn || !S.MyPawn || !Viewport || !GGameEngine)
        return;
    const FVector Toward = (DummyPawn->Location - S.MyPawn->Location).SafeNormal();
    FGUINativeWorldToMap Spot;
    Spot.World = DummyPawn->Location - FVector(Toward.X, Toward.Y, 0.f) * AutopilotFightLocal::ApproachShort;
    GUI.CallNative(TEXT("ZkWorldToMap"), Spot);
    FGUINativeMapToScreen Screen{Spot.X, Spot.Y};
    if (!GUI.CallNative(TEXT("ZkMapToScreen"), Screen) || !Screen.ReturnValue)
        return;
    const INT X = appRound(Screen.Screen.X), Y = appRound(Screen.Screen.Y);
    Say(FString::Printf(TEXT("walks up to the training dummy: click on the spot (%d, %d) at (%d, %d)"),
                        Spot.X, Spot.Y, X, Y));
    Viewport->SetMousePosition(X, Y);
    GGameEngine->Exec(TEXT("LeftClick"), *GLog);
}

// The mouse on the dummy's middle where it shows.
void FAutopilot::HoverDummy(UZK_GUIController& GUI)
{
    UViewport* Viewport = FirstViewport();
    if (!DummyPawn || !Viewport)
        return;
    const FGUINativeGamePawn Role = Describe(GUI, DummyPawn);
    Viewport->SetMousePosition(appRound(Role.Screen.X), appRound(Role.Screen.Y));
}

// A click there, as the player's mouse makes it.
void FAutopilot::ClickDummy(UZK_GUIController& GUI, const TCHAR* Why)
{
    UViewport* Viewport = FirstViewport();
    if (!DummyPawn || !Viewport || !GGameEngine)
        return;
    HoverDummy(GUI);
    Say(FString::Printf(TEXT("clicks the training dummy at (%d, %d): %s it"), Viewport->WindowsMouseX,
                        Viewport->WindowsMouseY, Why));
    GGameEngine->Exec(TEXT("LeftClick"), *GLog);
}

void FAutopilot::UseFightArt(UZK_GUIController& GUI)
{
    FGUINativeKungfu Use;
    Use.WogonID = AutopilotFightLocal::AttackArt;
    Use.bShowMsg = 1;
    GUI.CallNative(TEXT("TriggerKungfu"), Use);
    Say(FString::Printf(TEXT("uses the attack art %d on the dummy: "), AutopilotFightLocal::AttackArt) +
        (Use.ReturnValue ? TEXT("the request is sent") : TEXT("refused")));
}

// The dummy's HP when it changes, its death, and its going, which ends the
// group.
void FAutopilot::WatchDummy(UZK_GUIController& GUI)
{
    if (!DummyPawn || !AutopilotFightLocal::InLevel(DummyPawn))
    {
        Say(TEXT("the training dummy is gone"));
        DummyPawn = nullptr;
        FightStage = FIGHT_Over;
        NextFightTime = appSeconds() + AutopilotFightLocal::AfterFightSeconds;
        return;
    }
    const FGUINativeGamePawn Role = Describe(GUI, DummyPawn);
    if (Role.MaxHP > 0 && Role.HP != DummyHP)
    {
        Say(FString::Printf(TEXT("the training dummy's HP: %d/%d"), Role.HP, Role.MaxHP));
        DummyHP = Role.HP;
    }
    if (Role.bDead && !bDummyDead)
        Say(TEXT("the training dummy dies"));
    bDummyDead = Role.bDead != 0;
}
