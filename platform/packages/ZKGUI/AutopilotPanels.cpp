// The autopilot's "panels" step group: the player looks at the minimap,
// turns the view a quarter turn twice (the arrow and its cone turn with
// it), points at the minimap (its tooltip comes up and stays), and reads
// the chat window, where the server's long world line takes several rows.
#include "Autopilot.h"
#include "AutopilotSight.h"

#include "PlayLog.h"
#include "PanelTextures.h"
#include "ZK_GUIController.h"

#include "Engine.h"

namespace
{
constexpr INT QuarterTurn = 16384;
constexpr INT Turns = 2;
// Frames enough for the turned view to be drawn.
constexpr DOUBLE TurnSeconds = 0.5;
// The server's long line comes a few seconds after the map loads.
constexpr DOUBLE ChatSeconds = 10.0;
} // namespace

void FAutopilot::BeginPanels()
{
    PanelsTurns = 0;
    PanelsUntil = appSeconds() + TurnSeconds;
    Step = STEP_Panels;
}

void FAutopilot::Panels(UZK_GUIController& GUI)
{
    if (PanelsTurns > Turns)
    {
        if (GUI.ChatWrapLogged == ChatWrapsBefore && appSeconds() < PanelsUntil)
            return;
        Say(GUI.ChatWrapLogged > ChatWrapsBefore ? TEXT("reads the chat window's wrapped line")
                                                 : TEXT("no line of the chat window wraps"));
        return NextGroup();
    }
    if (appSeconds() < PanelsUntil)
        return;
    if (PanelsTurns == 0)
        Say(TEXT("looks at the minimap"));
    GUI.MiniMap.Report();
    if (PanelsTurns == 0)
        GUI.MiniMap.ReportMiddle(GUI);
    if (PanelsTurns < Turns)
    {
        UViewport* Viewport = ZkAutopilot::FirstViewport();
        if (Viewport && Viewport->Actor)
        {
            Say(TEXT("turns the view a quarter turn to the right"));
            Viewport->Actor->Rotation.Yaw = (Viewport->Actor->Rotation.Yaw + QuarterTurn) & 0xFFFF;
        }
        PanelsTurns++;
        PanelsUntil = appSeconds() + TurnSeconds;
        return;
    }
    Say(TEXT("points at the minimap"));
    const FMiniMapPage& Map = GUI.MiniMap;
    GUI.Tooltip.Show(
        FString::Printf(TEXT("Map %d"), Map.Scene), FString::Printf(TEXT("%d, %d"), Map.CellX, Map.CellY),
        FString::Printf(TEXT("The arrow and its cone turn with the view, now at %.0f degrees; the "
                             "needle follows the role."),
                        Map.ArrowDegrees),
        FString(TEXT("minimap")), ZkPanelTextures::Arrow());
    PanelsTurns++;
    PanelsUntil = appSeconds() + ChatSeconds;
    // The long line may have come and wrapped before.
    ChatWrapsBefore = 0;
}
