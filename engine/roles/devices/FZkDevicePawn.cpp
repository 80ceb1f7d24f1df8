// The native side of a device's pawn: which states a player may click or
// aim at, and the yellow name above the device.
#include "roles/pawns/AZkDevicePawn.h"

#include "Canvas.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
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
    if (!Canvas || !ZkGame::Root())
        return;
    const bool bShown = (bShowName == 1 && ZkGame::ShowNpcNames() && ViewDistance < PlateDistance) ||
                        ZkGame::Hovered(this) || ZkGame::LClickActor() == this;
    if (!bShown)
        return;
    FPlateCanvasState Saved(*Canvas);
    if (ZkUi::PlateFont())
        Canvas->Font = ZkUi::PlateFont();
    if (NameWidth == 0 && ZkGame::Ui())
        NameWidth = ZkGame::Ui()->GetTextWidth(Canvas->Font, *ShowName);
    const FLOAT X = LabelScreenPos.X - FLOAT(NameWidth / 2);
    const FLOAT Y = LabelScreenPos.Y - 40.f;
    Canvas->DrawColor = FColor(255, 255, 0, 255);
    Canvas->DrawTextJustifiedCheckZ(0, X, Y, X + FLOAT(NameWidth), Y + 20.f, LabelScreenPos.Z, TEXT("%s"),
                                    *ShowName);
}
