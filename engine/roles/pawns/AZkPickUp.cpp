// The ground item's flight, spin, label and picking.
#include "roles/pawns/AZkPickUp.h"

#include "Engine.h"
#include "combat/CI_ZkEffectMgr.h"
#include "game/manager/ZkGame.h"
#include "items/FZkItemMgr.h"
#include "ui/FZkGUIDataMgr.h"

#include <cmath>

namespace
{
const TCHAR* const CollectEffect = TEXT("G104a");
const FLOAT SpinRate = 8000.f;      // rotation units a second
const FLOAT LabelDistance = 1000.f; // labels of farther items stay hidden
const DWORD TraceFlagPickUps = 0x10000;
const FColor LabelColor(255, 255, 0, 255);

FLOAT Horizontal(const FVector& A, const FVector& B)
{
    const FLOAT DX = A.X - B.X, DY = A.Y - B.Y;
    return std::sqrt(DX * DX + DY * DY);
}

void AddEffect(const FVector& Point)
{
    if (ZkGame::Effects())
        ZkGame::Effects()->AddEffect(CollectEffect, Point, FRotator(0, 0, 0), 1.f, false);
}
} // namespace

// Plays the effect and hands the item to the manager to be destroyed. The caller returns false
// afterwards, so that Tick leaves without touching the item again.
void AZkPickUp::Collected(const FVector& Point)
{
    AddEffect(Point);
    if (ZkGame::Items())
        ZkGame::Items()->DestroyGrndObj(this);
}

// Flies the item to TargetActor, reading the target's place anew on every tick so that a moving
// one is followed. If the target is gone, the item is collected where it is.
bool AZkPickUp::TickToActor(FLOAT T, FVector& Point)
{
    if (!TargetActor)
    {
        Collected(Location);
        return false;
    }
    const FVector Goal = TargetActor->Location;
    const FLOAT Before = Horizontal(Location, Goal);
    // Measured from the fixed start, not from the last place: 0.8 of the way after one second, all
    // of it after 1.25. With a start of 0 and a goal of 100, T = 0.5 gives 40. The sine adds a bob
    // of up to 15 units to the height.
    Point.X = MotionBase.X + T * (Goal.X - MotionBase.X) * 0.8f;
    Point.Y = MotionBase.Y + T * (Goal.Y - MotionBase.Y) * 0.8f;
    Point.Z = MotionBase.Z + (Goal.Z - MotionBase.Z) * T * 0.8f + std::sin(15.f * T) * 15.f;
    const FLOAT After = Horizontal(Point, Goal);
    // Ends after 5 seconds, within 30 units of the goal, or when this step would lead away from
    // it, as it does after an overshoot. Height doesn't count in these distances.
    if (T > 5.f || Before < 30.f || Before < After)
    {
        Collected(Point);
        return false;
    }
    return true;
}

// Moves the item through its phases: the flying arc, the landing, then either rest or the pull to
// the own player. False means the item was given up for destruction. A settled item matches no
// branch, so it keeps its place while Tick goes on spinning it.
bool AZkPickUp::TickFlight(FLOAT DeltaSeconds, FLOAT T, FVector& Point)
{
    // The item must start above MotionBase.Z, or it counts as landed on its first tick.
    if (MotionPhase == DROPPHASE_Flying && Point.Z > MotionBase.Z)
    {
        // The arc peaks 150 units above the base at T = 1 and is back at the base at T = 2.
        Point.Z = MotionBase.Z + 300.f * T - 150.f * T * T;
        // While flying, MotionBase holds the ground height in Z but a sideways speed in X and Y,
        // applied at half: 100 moves the item 50 units a second.
        Point.X += DeltaSeconds * MotionBase.X * 0.5f;
        Point.Y += DeltaSeconds * MotionBase.Y * 0.5f;
    }
    else if (MotionPhase == DROPPHASE_Flying)
    {
        Point.Z = MotionBase.Z;
        AddEffect(Point);
        if (DropMode == DROP_Thrown)
        {
            MotionPhase = DROPPHASE_Settled;
            Point = LandingSpot;
            MotionTime = 0.f;
        }
        else if (DropMode == DROP_Collect)
        {
            // From here on MotionBase is the place the pull starts from, no longer a speed, and
            // the clock restarts for the new phase.
            MotionBase = Point;
            MotionPhase = DROPPHASE_Collecting;
            MotionTime = 0.f;
        }
    }
    else if (MotionPhase == DROPPHASE_Collecting && ZkGame::MyPawn())
    {
        const FVector P = ZkGame::MyPawn()->Location;
        if (T < 0.8f)
        {
            // T * 1.25 reaches 1 at T = 0.8, so the item is halfway at 0.4 and then at the player,
            // 10 units above the pawn's location.
            Point.X = MotionBase.X + T * (P.X - MotionBase.X) * 1.25f;
            Point.Y = MotionBase.Y + T * (P.Y - MotionBase.Y) * 1.25f;
            Point.Z = MotionBase.Z + (P.Z - MotionBase.Z + 10.f) * T * 1.25f;
            // Shrinks from 1.2 at the start to about 0.4 on arrival.
            SetDrawScale(0.8f - T + 0.4f);
        }
        else
        {
            // Until it is destroyed after 1.1 seconds, the item stays with the player sideways and
            // keeps its height.
            Point.X = P.X;
            Point.Y = P.Y;
        }
        Rotation.Pitch = 0;
        Rotation.Roll = 0;
        if (T > 1.1f)
        {
            if (ZkGame::Items())
                ZkGame::Items()->DestroyGrndObj(this);
            return false;
        }
    }
    return true;
}

void AZkPickUp::Tick(FLOAT DeltaSeconds)
{
    MotionTime += DeltaSeconds;
    const FLOAT T = MotionTime;
    if (DropMode == DROP_Lying)
        return;
    FVector Point = Location;
    const bool bGoesOn =
        DropMode == DROP_ToActor ? TickToActor(T, Point) : TickFlight(DeltaSeconds, T, Point);
    if (!bGoesOn)
        return;
    // A full turn is 65536 units, so the item turns once in about 8 seconds.
    Rotation.Yaw += static_cast<INT>(DeltaSeconds * SpinRate);
    if (XLevel)
        XLevel->FarMoveActor(this, Point, 0, 1, 1);
    else
        Location = Point;
    if (AttachedActor)
        AttachedActor->Location = Point + FVector(0.f, 0.f, 5.f);
}

void AZkPickUp::PostRender(FLevelSceneNode* SceneNode, FRenderInterface*)
{
    if (!SceneNode)
        return;
    const FPlane Screen = SceneNode->Project(Location + FVector(0.f, 0.f, CollisionHeight));
    ScreenX = Screen.X;
    ScreenY = Screen.Y;
    ScreenZ = Screen.Z;
    UViewport* Viewport = SceneNode->Viewport;
    AActor* Viewer = Viewport ? static_cast<AActor*>(Viewport->Actor) : nullptr;
    // Without a viewer the distance is 0, so the item counts as near. The screen place and the
    // distance must be set before ShowInformation, which reads them.
    ViewDistance = Viewer ? (Viewer->Location - Location).Size() : 0.f;
    if (Viewport && Viewport->Canvas)
        ShowInformation(Viewport->Canvas);
}

void AZkPickUp::ShowInformation(UCanvas* Canvas)
{
    if (bHidden || !Canvas || !ZkGame::Root())
        return;
    const bool bNear = ZkGame::ShowNpcNames() && ViewDistance < LabelDistance;
    const bool bHovered = ZkGame::Hovered(this);
    if (!bNear && !bHovered)
        return;
    // The canvas is shared with other drawing, so what the label changes is kept here and put back
    // at the end.
    const FColor SavedColor = Canvas->DrawColor;
    const FLOAT SavedX = Canvas->CurX, SavedY = Canvas->CurY;
    const BYTE SavedStyle = Canvas->Style;
    UFont* SavedFont = Canvas->Font;
    FZkGUIDataMgr* GUIData = ZkGame::Ui();
    UFont* Font = Canvas->Font;
    // Measured once and kept; 0 means not measured yet.
    if (LabelWidth == 0.f && GUIData)
        LabelWidth = static_cast<FLOAT>(GUIData->GetTextWidth(Font, *LabelText));
    Canvas->DrawColor = LabelColor;
    Canvas->Font = Font;
    const FLOAT X = ScreenX - LabelWidth / 2.f, Y = ScreenY - 30.f;
    const FLOAT SavedZ = Canvas->Z;
    Canvas->Z = ScreenZ;
    Canvas->DrawTextJustified(*LabelText, 0, X, Y, X + LabelWidth, Y + 20.f);
    Canvas->Z = SavedZ;
    Canvas->DrawColor = SavedColor;
    Canvas->CurX = SavedX;
    Canvas->CurY = SavedY;
    Canvas->Style = SavedStyle;
    Canvas->Font = SavedFont;
}

// Answers just traces that ask for ground items by their flag, and leaves out hidden items, those
// without an ID and those already flying to the player.
INT AZkPickUp::ShouldTrace(AActor*, DWORD TraceFlags)
{
    if (bHidden || ItemID == 0 || DropMode == DROP_Collect)
        return 0;
    return (TraceFlags & TraceFlagPickUps) ? 1 : 0;
}
