// The totem's pawn: when it can be traced, and its plate of two lines, the
// master's above the totem's name.
#include "roles/pawns/AZkDevicePawn.h"

#include "Canvas.h"
#include "combat/FZkFightMgr.h"
#include "game/manager/GameGlobals.h"
#include "game/manager/GameSetting.h"
#include "game/manager/ZkGame.h"
#include "game/manager/ZkUi.h"
#include "roles/devices/FTotem.h"
#include "roles/pawns/AZkBasePawn.h"
#include "roles/pawns/PlateCanvas.h"
#include "roles/player/FZkPlayer.h"
#include "ui/FZkGUIDataMgr.h"

#include <cmath>

namespace
{
const FLOAT PlateDistance = 1000.f;
const INT LineHeight = 20;
// Both offsets are counted upwards from the label point. With Y at 300 the name's band runs from
// 260 to 280 and the master's from 235 to 255, which leaves 5 pixels between them.
const INT NameLineUp = 40;
const INT MasterLineUp = 65;
const FColor White = PlateColor(0xFFFFFFFF);
const FColor TeamCyan = PlateColor(0xFF00FFFF);
const TCHAR Masked[] = TEXT("????");

// The flashing master line's phase, shared by every totem plate: real
// seconds since the previous use, starting again at 0.4.
DOUBLE FlashPhase = 0.0;
// Negative until the first use, so that the first call adds no elapsed time to the phase.
DOUBLE FlashLast = -1.0;
const DOUBLE FlashPeriod = 0.4;

// Green and blue follow a sine of the phase: 0 at phase 0 (pure red), 149 at 0.2 and about 242
// just before 0.4, where it drops back to red. Several plates in one frame each add just the time
// since the last call, so the flash keeps real time however many are drawn.
FColor FlashColour()
{
    const DOUBLE Now = appSeconds();
    if (FlashLast >= 0.0)
        FlashPhase += Now - FlashLast;
    FlashLast = Now;
    if (FlashPhase >= FlashPeriod)
        FlashPhase = 0.0;
    const BYTE C = BYTE(INT(std::sin(FlashPhase * PI) * 255.0));
    return FColor(255, C, C, 255);
}

// The order decides: a masked name shows its PK colour even when the status mark is set, and the
// mark's flash comes before the teammate colour.
FColor MasterColour(FZkPlayer& Master, bool bMasked)
{
    if (bMasked)
        return FZkGUIDataMgr::GetPKColor(Master.PKColorIndex);
    if (Master.StatusMark)
        return FlashColour();
    FZkFightMgr* Fight = ZkGame::Fight();
    // Colour index 9 keeps its PK colour for a teammate too; a negative search result means the
    // player is not in the team.
    if (Master.PKColorIndex == 9 || !Fight || Fight->SearchTeammateIndex(Master.RoleID) < 0)
        return FZkGUIDataMgr::GetPKColor(Master.PKColorIndex);
    return TeamCyan;
}

void Line(UCanvas& Canvas, FLOAT Z, INT X, INT Y, INT Width, const FString& Shown)
{
    Canvas.DrawTextJustifiedCheckZ(0, FLOAT(X), FLOAT(Y), FLOAT(X + Width), FLOAT(Y + LineHeight), Z,
                                   TEXT("%s"), *Shown);
}
} // namespace

INT ATotem::ShouldTrace(AActor* SourceActor, DWORD TraceFlags)
{
    // A cull distance of 0 culls nothing.
    if (bHidden || !OwnerRole || OwnerRole->bDying || (CullDistance > 0.f && ViewDistance >= CullDistance))
        return 0;
    return Super::ShouldTrace(SourceActor, TraceFlags);
}

void ATotem::ShowInformation(UCanvas* Canvas)
{
    if (!Canvas || !ZkGame::Settings() || !ZkGame::Ui() || !OwnerRole || OwnerRole->bDying)
        return;
    // The distance and the player-name setting limit just the first case; a hovered or clicked
    // totem shows its plate at any distance.
    const bool bShown = (ZkGame::Settings()->ShowPlayerName && ViewDistance < PlateDistance) ||
                        ZkGame::Hovered(this) || ZkGame::LClickActor() == this;
    if (!bShown)
        return;
    FZkGUIDataMgr& GUI = *ZkGame::Ui();
    FPlateCanvasState Saved(*Canvas);
    if (ZkUi::PlateFont())
        Canvas->Font = ZkUi::PlateFont();
    Canvas->DrawColor = White;
    const INT X = INT(LabelScreenPos.X), Y = INT(LabelScreenPos.Y);
    const FLOAT Z = LabelScreenPos.Z;
    // 0 stands for a width not measured yet. The result is kept, so code that changes ShowName
    // must set NameWidth back to 0.
    if (NameWidth == 0)
        NameWidth = GUI.GetTextWidth(Canvas->Font, *ShowName);
    // The backdrop reaches 5 pixels past the text on either side: with X at 100 and a width of 60
    // it runs from 65 to 135.
    Canvas->DrawTileStretchedCheckZ(GUI.GetNameBackdrop(), FLOAT(X - NameWidth / 2 - 5),
                                    FLOAT(Y - NameLineUp), FLOAT(NameWidth + 10), FLOAT(LineHeight), Z);
    FZkPlayer* Master = OwnerRole->Master;
    if (Master && Master->Pawn)
    {
        AZkBasePawn* MasterPawn = Cast<AZkBasePawn>(Master->Pawn);
        const bool bMasked = MasterPawn && MasterPawn->bMaskName;
        // The width is the one stored on the master's own pawn, and it is used for the mask as
        // well.
        const INT W = Master->Pawn->NameWidth;
        Canvas->DrawTileStretchedCheckZ(GUI.GetNameBackdrop(), FLOAT(X - W / 2 - 5), FLOAT(Y - MasterLineUp),
                                        FLOAT(W + 10), FLOAT(LineHeight), Z);
        Canvas->DrawColor = MasterColour(*Master, bMasked);
        Line(*Canvas, Z, X - W / 2, Y - MasterLineUp, W, bMasked ? FString(Masked) : Master->Pawn->ShowName);
    }
    // Drawn last, with the colour set for the master's line when there is one, and in white when
    // the totem has no master pawn.
    Line(*Canvas, Z, X - NameWidth / 2, Y - NameLineUp, NameWidth, ShowName);
}
