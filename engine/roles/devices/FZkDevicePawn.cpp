// The native side of a device's pawn: which states a player may click or
// aim at, and the yellow name above the device.
#include "roles/pawns/AZkDevicePawn.h"

#include "Canvas.h"
#include "game/hooks/BaseGUIController.h"
#include "game/manager/FZkGameMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "roles/pawns/PlateCanvas.h"
#include "ui/FZkGUIDataMgr.h"

namespace
{
const FLOAT PlateDistance = 1000.f;

// States 1, 4 and 15 to 34 answer traces.
bool IsTraceableState(INT State)
{
    return State == 1 || State == 4 || (State >= 15 && State <= 34);
}
} // namespace

INT AZkDevicePawn::ShouldTrace(AActor* SourceActor, DWORD TraceFlags)
{
    if (bHidden || !IsTraceableState(DeviceState))
        return 0;
    return APawn::ShouldTrace(SourceActor, TraceFlags);
}

void AZkDevicePawn::ShowInformation(UCanvas* Canvas)
{
    FZkGameMgr* Mgr = ZkGame::Root();
    if (!Canvas || !Mgr)
        return;
    const bool bShown = (bShowName == 1 && Mgr->bShowNPCName && ViewDistance < PlateDistance) ||
                        (Mgr->HoveredActor == this && Mgr->HoverTime > 0.f) || Mgr->LClickActor == this;
    if (!bShown)
        return;
    FPlateCanvasState Saved(*Canvas);
    if (GGUIController && GGUIController->PlateFont)
        Canvas->Font = GGUIController->PlateFont;
    if (NameWidth == 0 && Mgr->m_FZkGUIDataMgr)
        NameWidth = Mgr->m_FZkGUIDataMgr->GetTextWidth(Canvas->Font, *ShowName);
    const FLOAT X = LabelScreenPos.X - FLOAT(NameWidth / 2);
    const FLOAT Y = LabelScreenPos.Y - 40.f;
    Canvas->DrawColor = FColor(255, 255, 0, 255);
    Canvas->DrawTextJustifiedCheckZ(0, X, Y, X + FLOAT(NameWidth), Y + 20.f, LabelScreenPos.Z, TEXT("%s"),
                                    *ShowName);
}
