// The autopilot's "events" step group: the player finds the villager, turns
// the camera to it, walks up when it stands far, clicks it where it shows
// (the selection) and again (the walk up to it: touching it runs its event,
// which opens the quest talk). The talk page reads its lines by itself; once
// it has closed, the player walks on to the spot "EventWalk" of the section,
// inside the scene's event block, whose event the server judges: by a click
// on the map window, since the villager may stand before the spot on the
// screen (a click there would touch it again).
#include "Autopilot.h"
#include "AutopilotSight.h"

#include "Engine.h"
#include "PlayLog.h"
#include "ZK_GUIController.h"
#include "game/hooks/GUIEventRecords.h"
#include "game/manager/GameGlobals.h"

#include <vector>

namespace
{
using namespace ZkAutopilot;

const TCHAR* const Section = TEXT("ZKGUI.Autopilot");
const TCHAR* const VillagerName = TEXT("村民阿福");
constexpr DOUBLE FindSeconds = 10.0;
constexpr DOUBLE StepDelay = 0.5;
constexpr DOUBLE HoverSeconds = 0.4;
constexpr DOUBLE TouchDelay = 1.0;
// The walk up, the touch (the villager must have stood 1.5 s) and the talk's
// lines read one a second.
constexpr DOUBLE WalkSeconds = 25.0;
// A walk up from afar, across the field.
constexpr DOUBLE ApproachSeconds = 40.0;
constexpr DOUBLE TalkSeconds = 30.0;
// The server's answer to the block's trigger.
constexpr DOUBLE AfterBlockSeconds = 3.0;
constexpr FLOAT ApproachDistance = 300.f;
constexpr FLOAT ApproachShort = 120.f;
// "quests": the walker's call and shared quest after the block's answer.
constexpr DOUBLE QuestCallsSeconds = 12.0;

APawn* FindVillager(UZK_GUIController& GUI)
{
    return FindShownNpc(GUI, [](const FGUINativeGamePawn& Role) { return Role.Name == VillagerName; });
}

FGUINativeWorldToMap MapSpot(UZK_GUIController& GUI, const FVector& World)
{
    FGUINativeWorldToMap Spot;
    Spot.World = World;
    GUI.CallNative(TEXT("ZkWorldToMap"), Spot);
    return Spot;
}

// A click where the map spot shows, as the player's mouse makes it.
bool ClickSpot(UZK_GUIController& GUI, INT X, INT Y, const TCHAR* What)
{
    UViewport* Viewport = FirstViewport();
    FGUINativeMapToScreen Screen{X, Y};
    if (!Viewport || !GGameEngine || !GUI.CallNative(TEXT("ZkMapToScreen"), Screen) || !Screen.ReturnValue)
        return false;
    const INT SX = appRound(Screen.Screen.X), SY = appRound(Screen.Screen.Y);
    FAutopilot::Say(FString(What) +
                    FString::Printf(TEXT(": click on the spot (%d, %d) at (%d, %d)"), X, Y, SX, SY));
    Viewport->SetMousePosition(SX, SY);
    GGameEngine->Exec(TEXT("LeftClick"), *GLog);
    return true;
}

// A click on the map window at the map spot: the walk there picks no actor.
void ClickMapWindow(UZK_GUIController& GUI, INT X, INT Y, const TCHAR* What)
{
    FAutopilot::Say(FString(What) + FString::Printf(TEXT(": click on the map window at (%d, %d)"), X, Y));
    FGUINativeWorldToMap Spot;
    Spot.X = X;
    Spot.Y = Y;
    GUI.CallNative(TEXT("MapWindowClick"), Spot);
}

// The spot of "EventWalk", or false without one.
bool EventWalkSpot(FAutopilotClick& Spot)
{
    FString Text;
    std::vector<FAutopilotClick> Spots;
    if (!GConfig || !GConfig->GetString(Section, TEXT("EventWalk"), Text) ||
        !ParseAutopilotClicks(Text, Spots, true) || Spots.empty())
        return false;
    Spot = Spots.front();
    return true;
}
} // namespace

void FAutopilot::BeginEvents()
{
    Say(TEXT("looks for the villager"));
    EventsStage = EVENTS_Find;
    EventsNextAt = 0.0;
    EventsUntil = appSeconds() + FindSeconds;
    VillagerPawn = nullptr;
    bVillagerHovered = false;
    Step = STEP_Events;
}

void FAutopilot::Events(UZK_GUIController& GUI)
{
    if (EventsStage == EVENTS_Over)
    {
        if (appSeconds() >= EventsNextAt)
            EndEvents();
        return;
    }
    if (appSeconds() >= EventsUntil)
    {
        Say(EventsStage == EVENTS_Find        ? TEXT("no villager in sight")
            : EventsStage >= EVENTS_WalkOn    ? TEXT("the walk into the block takes too long")
            : EventsStage >= EVENTS_AwaitTalk ? TEXT("no quest talk comes")
                                              : TEXT("the villager cannot be reached"));
        return EndEvents();
    }
    if (appSeconds() >= EventsNextAt)
        EventsStep(GUI);
}

void FAutopilot::EventsStep(UZK_GUIController& GUI)
{
    const FGUINativeGameState S = State(GUI);
    switch (EventsStage)
    {
    case EVENTS_Find:
    {
        VillagerPawn = S.MyPawn ? FindVillager(GUI) : nullptr;
        if (!VillagerPawn)
            return;
        const FGUINativeWorldToMap Spot = MapSpot(GUI, VillagerPawn->Location);
        Say(FString::Printf(TEXT("sees the villager (NPC %d) at (%d, %d)"), Describe(GUI, VillagerPawn).ID,
                            Spot.X, Spot.Y));
        if (UViewport* Viewport = FirstViewport(); Viewport && Viewport->Actor)
            Viewport->Actor->Rotation.Yaw = (VillagerPawn->Location - S.MyPawn->Location).Rotation().Yaw;
        EventsUntil = appSeconds() + ApproachSeconds;
        EventsNextAt = appSeconds() + StepDelay;
        if ((VillagerPawn->Location - S.MyPawn->Location).Size2D() <= ApproachDistance)
        {
            EventsStage = EVENTS_Select;
            return;
        }
        // Far off it is small on the screen: the player walks up first, once
        // the camera has turned (it follows on the next frame).
        EventsStage = EVENTS_Approach;
        return;
    }
    case EVENTS_Approach:
    {
        if (!S.MyPawn || !VillagerPawn)
            return;
        const FVector Toward = (VillagerPawn->Location - S.MyPawn->Location).SafeNormal();
        const FGUINativeWorldToMap Short =
            MapSpot(GUI, VillagerPawn->Location - FVector(Toward.X, Toward.Y, 0.f) * ApproachShort);
        // A spot that does not show yet is tried again.
        EventsNextAt = appSeconds() + StepDelay;
        if (ClickSpot(GUI, Short.X, Short.Y, TEXT("walks up to the villager")))
            EventsStage = EVENTS_AwaitApproach;
        return;
    }
    case EVENTS_AwaitApproach:
        if (S.MyPawn && S.MyPawn->bZkMoving)
            return;
        // Still far (a route the walk did not finish): up again.
        if (S.MyPawn && VillagerPawn &&
            (VillagerPawn->Location - S.MyPawn->Location).Size2D() > ApproachDistance)
        {
            EventsStage = EVENTS_Approach;
            return;
        }
        EventsStage = EVENTS_Select;
        EventsUntil = appSeconds() + WalkSeconds;
        EventsNextAt = appSeconds() + StepDelay;
        return;
    // A click comes after the mouse rested on the villager; each step
    // moves on before it clicks (a click ticks the autopilot again).
    case EVENTS_Select:
    case EVENTS_Touch:
        // Standing close, the selecting click touched it already.
        if (EventsStage == EVENTS_Touch && GUI.QuestTalkPage.IsOpen())
        {
            bVillagerHovered = false;
            EventsStage = EVENTS_AwaitTalk;
            EventsUntil = appSeconds() + WalkSeconds;
            return;
        }
        if (!bVillagerHovered)
        {
            bVillagerHovered = true;
            EventsNextAt = appSeconds() + HoverSeconds;
            if (UViewport* Viewport = FirstViewport(); Viewport && VillagerPawn)
            {
                const FGUINativeGamePawn Role = Describe(GUI, VillagerPawn);
                Viewport->SetMousePosition(appRound(Role.Screen.X), appRound(Role.Screen.Y));
            }
            return;
        }
        bVillagerHovered = false;
        if (EventsStage == EVENTS_Select)
        {
            EventsStage = EVENTS_Touch;
            EventsNextAt = appSeconds() + TouchDelay;
            return ClickVillager(GUI, TEXT("selects"));
        }
        EventsStage = EVENTS_AwaitTalk;
        EventsUntil = appSeconds() + WalkSeconds;
        return ClickVillager(GUI, TEXT("walks up to and touches"));
    case EVENTS_AwaitTalk:
        if (!GUI.QuestTalkPage.IsOpen())
            return;
        Say(TEXT("the villager's quest talk is open; reads it"));
        EventsStage = EVENTS_AwaitTalkEnd;
        EventsUntil = appSeconds() + TalkSeconds;
        return;
    case EVENTS_AwaitTalkEnd:
    {
        if (GUI.QuestTalkPage.IsOpen())
            return;
        Say(TEXT("the quest talk is over"));
        FAutopilotClick Spot;
        if (!EventWalkSpot(Spot))
        {
            Say(TEXT("no \"EventWalk\" spot to walk on to"));
            EventsStage = EVENTS_Over;
            return;
        }
        // The camera turns towards the spot; the click follows a frame later.
        AimAt(GUI, Spot);
        EventsStage = EVENTS_WalkOn;
        EventsUntil = appSeconds() + WalkSeconds;
        EventsNextAt = appSeconds() + StepDelay;
        return;
    }
    case EVENTS_WalkOn:
    {
        FAutopilotClick Spot;
        EventWalkSpot(Spot);
        EventsStage = EVENTS_AwaitBlock;
        EventsNextAt = appSeconds() + StepDelay;
        ClickMapWindow(GUI, Spot.X, Spot.Y, TEXT("walks on into the event block"));
        return;
    }
    case EVENTS_AwaitBlock:
    {
        if (S.MyPawn && S.MyPawn->bZkMoving)
            return;
        if (S.MyPawn)
        {
            const FGUINativeWorldToMap Spot = MapSpot(GUI, S.MyPawn->Location);
            Say(FString::Printf(TEXT("the own role stands at (%d, %d)"), Spot.X, Spot.Y));
        }
        EventsStage = EVENTS_Over;
        EventsNextAt = appSeconds() + AfterBlockSeconds;
        return;
    }
    default:
        return;
    }
}

void FAutopilot::EndEvents()
{
    if (!bEventsForQuests)
        return NextGroup();
    bEventsForQuests = false;
    Step = STEP_Quests;
    QuestsStage = QUESTS_AwaitCalls;
    QuestsUntil = appSeconds() + QuestCallsSeconds;
    Say(TEXT("waits for the other players' questions"));
}

void FAutopilot::ClickVillager(UZK_GUIController& GUI, const TCHAR* Why)
{
    UViewport* Viewport = FirstViewport();
    if (!VillagerPawn || !Viewport || !GGameEngine)
        return;
    const FGUINativeGamePawn Role = Describe(GUI, VillagerPawn);
    Viewport->SetMousePosition(appRound(Role.Screen.X), appRound(Role.Screen.Y));
    Say(FString::Printf(TEXT("clicks the villager at (%d, %d): %s it"), Viewport->WindowsMouseX,
                        Viewport->WindowsMouseY, Why));
    GGameEngine->Exec(TEXT("LeftClick"), *GLog);
}
